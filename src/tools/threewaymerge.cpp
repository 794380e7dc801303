#include "threewaymerge.h"

#include "table/stringtable.h"

#include <QHash>
#include <QSet>
#include <QStringView>

#include <vector>

namespace Quillet {

namespace {

// How the three tables know an entry: its key and which entry of that key it is.
struct EntryId
{
    QStringView key;
    int occurrence = 1;

    bool operator==(const EntryId &other) const = default;
};

size_t qHash(const EntryId &id, size_t seed = 0)
{
    return qHashMulti(seed, id.key, id.occurrence);
}

// A table's entries in order, each with its id, and each found by its id. The ids' keys point
// into the table, which must not change while this lives.
class IdentifiedEntries
{
public:
    struct Item
    {
        const StringEntry *entry;
        EntryId id;
    };

    explicit IdentifiedEntries(const StringTable &table)
    {
        items.reserve(std::size_t(table.size()));
        byId.reserve(table.size());
        QHash<QStringView, int> seen;
        seen.reserve(table.size());
        for (const StringEntry &entry : table.entries()) {
            const EntryId id{entry.key, ++seen[QStringView(entry.key)]};
            items.push_back({&entry, id});
            byId.insert(id, &entry);
        }
    }

    const StringEntry *find(const EntryId &id) const { return byId.value(id); }

    std::vector<Item> items;

private:
    QHash<EntryId, const StringEntry *> byId;
};

std::optional<QString> valueOf(const StringEntry *entry)
{
    return entry ? std::optional<QString>(entry->value) : std::nullopt;
}

MergeConflict conflictOf(const EntryId &id, const StringEntry *base, const StringEntry *ours,
                         const StringEntry *theirs)
{
    return {id.key.toString(), id.occurrence, valueOf(base), valueOf(ours), valueOf(theirs)};
}

// Builds the merged table: OURS's entries that stay, then THEIRS's additions among them.
class Merge
{
public:
    Merge(const StringTable &base, const StringTable &ours, const StringTable &theirs,
          StringTable &merged)
        : base(base), ours(ours), theirs(theirs), merged(merged)
    {}

    QList<MergeConflict> run()
    {
        merged.clear();
        for (const IdentifiedEntries::Item &item : ours.items)
            takeOurs(item);
        StringEntry *anchor = nullptr;
        for (const IdentifiedEntries::Item &item : theirs.items) {
            if (StringEntry *placed = placedEntries.value(item.id))
                anchor = placed;
            else if (StringEntry *added = takeTheirs(item, anchor))
                anchor = added;
        }
        return conflicts;
    }

private:
    // Places OURS's entry with the value the merge gives it, unless THEIRS removed it untouched.
    void takeOurs(const IdentifiedEntries::Item &item)
    {
        const StringEntry *inBase = base.find(item.id);
        const StringEntry *inTheirs = theirs.find(item.id);
        const QString &value = item.entry->value;
        QString result = value;
        if (inBase && !inTheirs) {
            if (value == inBase->value)
                return;
            conflicts.append(conflictOf(item.id, inBase, item.entry, nullptr));
        } else if (inTheirs && inTheirs->value != value) {
            if (inBase && value == inBase->value)
                result = inTheirs->value;
            else if (!inBase || inTheirs->value != inBase->value)
                conflicts.append(conflictOf(item.id, inBase, item.entry, inTheirs));
        }
        StringEntry *entry = append(item.entry->key, result);
        placedEntries.insert(item.id, entry);
        if (!inBase && !inTheirs)
            addedByOurs.insert(entry);
    }

    // Places an entry that THEIRS holds and OURS lacks, when THEIRS added it, after `anchor`, the
    // entry placed last of those before it in THEIRS, and after what OURS added there; returns
    // it. One that OURS removed stays removed, a conflict when THEIRS changed it.
    StringEntry *takeTheirs(const IdentifiedEntries::Item &item, StringEntry *anchor)
    {
        if (const StringEntry *inBase = base.find(item.id)) {
            if (inBase->value != item.entry->value)
                conflicts.append(conflictOf(item.id, inBase, nullptr, item.entry));
            return nullptr;
        }
        StringEntry *place = anchor;
        for (StringEntry *next = place ? merged.entryAfter(place) : merged.firstEntry();
             next && addedByOurs.contains(next); next = merged.entryAfter(next))
            place = next;
        merged.setCurrent(place);
        StringEntry *entry = merged.insertAfterCursor();
        entry->key = item.entry->key;
        entry->value = item.entry->value;
        return entry;
    }

    StringEntry *append(const QString &key, const QString &value)
    {
        merged.setCurrent(merged.lastEntry());
        StringEntry *entry = merged.insertAfterCursor();
        entry->key = key;
        entry->value = value;
        return entry;
    }

    const IdentifiedEntries base;
    const IdentifiedEntries ours;
    const IdentifiedEntries theirs;
    StringTable &merged;
    QHash<EntryId, StringEntry *> placedEntries;
    QSet<const StringEntry *> addedByOurs;
    QList<MergeConflict> conflicts;
};

} // namespace

QList<MergeConflict> mergeThreeWay(const StringTable &base, const StringTable &ours,
                                   const StringTable &theirs, StringTable &merged)
{
    return Merge(base, ours, theirs, merged).run();
}

} // namespace Quillet
