#pragma once

#include <QHash>
#include <QStringView>

namespace Quillet {

class StringEntry;
class StringTable;

// The first entry of each key of a table, found by hashing the key: what "the entry of a key"
// means wherever two tables are compared. The views point into the table's keys, so the index
// serves only while the table's keys stay as they were when it was built.
class KeyIndex
{
public:
    KeyIndex() = default; // of no table: finds nothing
    explicit KeyIndex(const StringTable &table);

    // The table's first entry with `key`; nullptr when no entry has it.
    const StringEntry *find(QStringView key) const { return firstOfKey.value(key).entry; }
    // The position of that entry, counting from 1; 0 when no entry has the key.
    int firstNumber(QStringView key) const { return firstOfKey.value(key).number; }
    bool contains(QStringView key) const { return firstOfKey.contains(key); }
    // How many different keys the table has.
    qsizetype keyCount() const { return firstOfKey.size(); }
    // True when `entry` is the first of its key in the indexed table.
    bool isFirst(const StringEntry &entry) const;

private:
    struct Place
    {
        const StringEntry *entry = nullptr;
        int number = 0;
    };
    QHash<QStringView, Place> firstOfKey;
};

} // namespace Quillet
