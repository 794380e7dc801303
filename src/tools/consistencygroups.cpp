#include "consistencygroups.h"

#include "keyindex.h"
#include "table/stringtable.h"

#include <QString>

#include <algorithm>

namespace Quillet {

namespace {

// The entries that share one text, and whether the text on the other side differs among them.
struct Bucket
{
    QString otherText; // the first entry's
    bool differs = false;
    ConsistencyGroup group;
};

// Buckets by text, kept in the order their first entries came.
struct Buckets
{
    QHash<QString, qsizetype> places;
    QList<Bucket> list;

    void add(const QString &text, const QString &otherText, const StringEntry *entry, int number,
             ConsistencyKind kind)
    {
        const auto place = places.constFind(text);
        if (place == places.cend()) {
            places.insert(text, list.size());
            list.append({otherText, false, {kind, {entry}, number}});
            return;
        }
        Bucket &bucket = list[*place];
        bucket.differs = bucket.differs || bucket.otherText != otherText;
        bucket.group.entries.append(entry);
    }
};

} // namespace

ConsistencyGroups::ConsistencyGroups(const KeyIndex &index, const KeyIndex &referenceIndex)
{
    Buckets byReference; // each reference text, with the translations it has
    Buckets byValue;     // each translation, with the reference texts it translates
    for (const KeyIndex::FirstEntry &first : index.keys()) {
        const StringEntry *theirs = referenceIndex.find(first.key);
        const StringEntry &entry = *first.entry;
        if (!theirs || entry.value.isEmpty() || entry.value == theirs->value)
            continue;
        const QString reference = theirs->value.simplified();
        const QString value = entry.value.simplified();
        byReference.add(reference, value, &entry, first.number,
                        ConsistencyKind::TranslatedDifferently);
        byValue.add(value, reference.toCaseFolded(), &entry, first.number,
                    ConsistencyKind::TranslatedAlike);
    }
    for (const Buckets *buckets : {&byReference, &byValue}) {
        for (const Bucket &bucket : buckets->list) {
            if (!bucket.differs)
                continue;
            found.append(bucket.group);
            for (const StringEntry *entry : bucket.group.entries)
                kindsOf[entry] |= int(bucket.group.kind);
        }
    }
    // Each half is in order already, so this merges them.
    std::stable_sort(found.begin(), found.end(),
                     [](const ConsistencyGroup &one, const ConsistencyGroup &other) {
                         return one.firstNumber < other.firstNumber;
                     });
}

} // namespace Quillet
