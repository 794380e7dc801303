#include "importplan.h"

#include "keyindex.h"
#include "table/stringtable.h"

#include <QSet>

#include <algorithm>

namespace Quillet {

int ImportPlan::count(ImportOutcome outcome) const
{
    return int(std::count_if(items.cbegin(), items.cend(), [outcome](const ImportItem &item) {
        return item.outcome == outcome;
    }));
}

bool ImportPlan::changesTable() const
{
    return std::any_of(items.cbegin(), items.cend(), [](const ImportItem &item) {
        return item.outcome == ImportOutcome::Applied || item.outcome == ImportOutcome::Added;
    });
}

namespace {

ImportOutcome outcomeOf(const ExchangeUnit &unit, const StringEntry *entry,
                        const StringEntry *referenceEntry, bool compareSources,
                        const ImportOptions &options)
{
    // A key the table lacks that comes back untranslated brings nothing to add: it is as empty
    // as a translation left empty, not a key the table should have. An entry that still needs
    // work (empty, or its source's text as it stands) and comes back empty, as PO sends such
    // entries out, stays as it was with nothing to say. Neither, nor a translation the table
    // already has, changes anything, so whether its source changed does not matter.
    if (unit.translation.isEmpty())
        return entry && (entry->value.isEmpty() || entry->value == unit.source)
                   ? ImportOutcome::Unchanged
                   : ImportOutcome::Empty;
    if (entry && unit.translation == entry->value)
        return ImportOutcome::Unchanged;
    if (compareSources && !options.acceptChangedSource) {
        if (!referenceEntry)
            return ImportOutcome::NotInReference;
        if (unit.source != referenceEntry->value)
            return ImportOutcome::SourceChanged;
    }
    if (!entry)
        return options.addMissing ? ImportOutcome::Added : ImportOutcome::NotInTable;
    return ImportOutcome::Applied;
}

} // namespace

ImportPlan planImport(const StringTable &table, const StringTable *reference,
                      const ExchangeDocument &incoming, const ImportOptions &options)
{
    const KeyIndex entries(table);
    const KeyIndex references = reference ? KeyIndex(*reference) : KeyIndex();
    ImportPlan plan;
    plan.sourcesCompared = reference != nullptr;
    QSet<QStringView> seen;
    for (const ExchangeUnit &unit : incoming.units) {
        const StringEntry *entry = entries.find(unit.key);
        const StringEntry *referenceEntry = references.find(unit.key);
        ImportItem item{ImportOutcome::RepeatedKey,
                        unit.key,
                        unit.translation,
                        unit.source,
                        referenceEntry ? referenceEntry->value : QString(),
                        entry ? entries.firstNumber(unit.key) - 1 : -1};
        if (!seen.contains(unit.key)) {
            seen.insert(unit.key);
            item.outcome = outcomeOf(unit, entry, referenceEntry, plan.sourcesCompared, options);
        }
        if (item.outcome == ImportOutcome::Added)
            item.entryIndex = -1;
        plan.items.append(std::move(item));
    }
    return plan;
}

void applyImport(StringTable &table, const ImportPlan &plan)
{
    std::vector<const ImportItem *> applied;
    for (const ImportItem &item : plan.items)
        if (item.outcome == ImportOutcome::Applied)
            applied.push_back(&item);
    std::sort(applied.begin(), applied.end(), [](const ImportItem *a, const ImportItem *b) {
        return a->entryIndex < b->entryIndex;
    });
    auto next = applied.cbegin();
    int index = 0;
    for (StringEntry *entry = table.firstEntry(); entry && next != applied.cend();
         entry = table.entryAfter(entry), ++index)
        for (; next != applied.cend() && (*next)->entryIndex == index; ++next)
            entry->value = (*next)->translation;

    table.setCurrent(table.lastEntry());
    for (const ImportItem &item : plan.items) {
        if (item.outcome != ImportOutcome::Added)
            continue;
        StringEntry *added = table.insertAfterCursor();
        added->key = item.key;
        added->value = item.translation;
    }
}

} // namespace Quillet
