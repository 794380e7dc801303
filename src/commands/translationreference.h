#pragma once

#include "tools/keyindex.h"
#include "tools/referencetexts.h"
#include "tools/translationchecks.h"

#include <QStringView>

#include <memory>

namespace Quillet {

class StringEntry;
class StringTable;

// The table a translation is compared with while the user works on it: held for the run, never
// saved, and indexed by key once when it is set, so that looking up the entry the user selects
// costs a hash lookup and no walk of either table.
class TranslationReference
{
public:
    TranslationReference();
    ~TranslationReference();

    bool isSet() const { return table != nullptr; }
    // Takes `reference` as the reference, replacing any before it.
    void set(std::unique_ptr<StringTable> reference);
    void drop();

    // The reference table; only while one is set.
    const StringTable &referenceTable() const { return *table; }
    // The reference's first entry with `key`; nullptr when it lacks the key or none is set.
    const StringEntry *entryOf(QStringView key) const { return index.find(key); }
    bool hasKey(QStringView key) const { return index.contains(key); }
    // The reference's values as the suggestions search them; empty while none is set.
    const ReferenceTexts &searchedTexts() const { return texts; }
    // The reference's first entry of each key; of no table while none is set.
    const KeyIndex &keyIndex() const { return index; }

    // What the checks find in `entry`: as the first entry of its key, how it differs from the
    // reference's entry (or that the reference lacks its key); as a later one, that it repeats the
    // key; and either way whether a file format would lose something of it. The same findings as
    // checkTranslation() gives the entry with `settings`, but for those across the table.
    TranslationChecks findingsOf(const StringEntry &entry, bool firstOfKey = true,
                                 const CheckSettings &settings = {}) const;
    // The same for an entry's texts as they were when the list took them.
    TranslationChecks findingsOf(QStringView key, QStringView value, bool firstOfKey,
                                 const CheckSettings &settings = {}) const;

private:
    std::unique_ptr<StringTable> table;
    KeyIndex index;       // of `table`, whose keys never change while it is the reference
    ReferenceTexts texts; // of `table` too, built once as it is set
};

} // namespace Quillet
