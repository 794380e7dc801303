#pragma once

#include <QHash>
#include <QList>

namespace Quillet {

class KeyIndex;
class StringEntry;

// How the entries of a group disagree: one reference text translated in different ways, or
// different reference texts translated the same way.
enum class ConsistencyKind { TranslatedDifferently = 0x1, TranslatedAlike = 0x2 };

struct ConsistencyGroup
{
    ConsistencyKind kind;
    // Two or more entries, in table order, and the first one's position counting from 1.
    QList<const StringEntry *> entries;
    int firstNumber = 0;
};

// The translated entries of a table that disagree with one another. Only the first entry of each
// key whose value is neither empty nor the reference's own value takes part. Texts are compared
// without the white space at their ends, which the per-entry checks judge, so a translation that
// follows its reference's spacing is no other translation; inside, they are compared as they
// stand (making runs of white space one space would take a second pass over every text, and a
// doubled space or a line break that only one translation has is worth the look anyway). Case
// counts in translations, since "Ouvrir" and "ouvrir" are meant for different places; reference
// texts that differ only in case are one text for the second kind, since a reference changes
// case for the same reason. One walk of the table with hashed texts, each read once, so it takes
// linear time.
class ConsistencyGroups
{
public:
    ConsistencyGroups() = default; // of no table: no groups
    // Of the table that `index` indexes, against the reference that `referenceIndex` indexes.
    ConsistencyGroups(const KeyIndex &index, const KeyIndex &referenceIndex);

    // In the order of their first entries; of two groups starting at one entry, the one of
    // different translations first.
    const QList<ConsistencyGroup> &groups() const { return found; }
    // Whether `entry` is in a group of `kind`; the entry is only compared, never read.
    bool contains(const StringEntry *entry, ConsistencyKind kind) const
    {
        return kindsOf.value(entry) & int(kind);
    }
    bool contains(const StringEntry *entry) const { return kindsOf.contains(entry); }

private:
    QList<ConsistencyGroup> found;
    QHash<const StringEntry *, int> kindsOf; // the kinds of group each entry in one is in
};

} // namespace Quillet
