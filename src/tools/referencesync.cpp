#include "referencesync.h"

#include "keyindex.h"
#include "normalizationpairs.h"
#include "table/stringtable.h"

#include <QHash>
#include <QSet>

namespace Quillet {

QList<StringEntry *> addMissingKeys(StringTable &table, const StringTable &reference,
                                    MissingValue value)
{
    QList<StringEntry *> added;
    const KeyIndex own(table);
    const KeyIndex theirs(reference);
    QSet<const StringEntry *> heldInOtherForm;
    for (const NormalizationPair &pair : keysInOtherNormalization(table, own, reference, theirs))
        heldInOtherForm.insert(pair.reference);
    for (const StringEntry &entry : reference.entries()) {
        // The index of the table stays valid: the entries appended carry keys it does not hold,
        // and no key of an indexed entry changes.
        if (!theirs.isFirst(entry) || own.contains(entry.key) || heldInOtherForm.contains(&entry))
            continue;
        table.setCurrent(added.isEmpty() ? table.lastEntry() : added.last());
        StringEntry *fresh = table.insertAfterCursor();
        fresh->key = entry.key;
        if (value == MissingValue::Reference)
            fresh->value = entry.value;
        added.append(fresh);
    }
    return added;
}

std::vector<std::unique_ptr<StringEntry>> takeObsoleteKeys(StringTable &table,
                                                           const StringTable &reference)
{
    const KeyIndex theirs(reference);
    QSet<const StringEntry *> kept;
    for (const NormalizationPair &pair :
         keysInOtherNormalization(table, KeyIndex(table), reference, theirs))
        kept.insert(pair.entry);
    std::vector<std::unique_ptr<StringEntry>> taken;
    table.rewind();
    while (StringEntry *entry = table.next()) {
        // The cursor steps back to the predecessor, so the next call of next() skips nothing.
        if (!theirs.contains(entry->key) && !kept.contains(entry))
            taken.push_back(table.detachCurrent());
    }
    return taken;
}

bool orderLikeReference(StringTable &table, const StringTable &reference)
{
    const KeyIndex theirs(reference);
    // The first entry of each key the reference has, writable, to be placed in its order.
    QHash<QStringView, StringEntry *> placed;
    placed.reserve(table.size());
    std::vector<StringEntry *> before;
    before.reserve(size_t(table.size()));
    std::vector<StringEntry *> rest;
    for (StringEntry *entry = table.firstEntry(); entry; entry = table.entryAfter(entry)) {
        before.push_back(entry);
        if (theirs.contains(entry->key) && !placed.contains(entry->key))
            placed.insert(entry->key, entry);
        else
            rest.push_back(entry);
    }
    std::vector<StringEntry *> order;
    order.reserve(before.size());
    for (const StringEntry &entry : reference.entries()) {
        if (StringEntry *ours = placed.value(entry.key); ours && theirs.isFirst(entry))
            order.push_back(ours);
    }
    order.insert(order.end(), rest.begin(), rest.end());
    if (order == before)
        return false;
    table.relink(order);
    return true;
}

} // namespace Quillet
