/*
 * Holds the reference table together with a key index and search texts built from it, rebuilding
 * both whenever the table is replaced or dropped, and derives each entry's check findings from it.
 */
#include "translationreference.h"

#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"

namespace Quillet {

TranslationReference::TranslationReference() = default;
TranslationReference::~TranslationReference() = default;

void TranslationReference::set(std::unique_ptr<StringTable> reference)
{
    // The index points into the table's keys, so it goes before the table does.
    index = KeyIndex();
    texts = ReferenceTexts();
    table = std::move(reference);
    // Both are built from the new table only after it is held, so a lookup never reaches the old
    // one.
    index = KeyIndex(*table);
    texts = ReferenceTexts(*table);
}

void TranslationReference::drop()
{
    index = KeyIndex();
    texts = ReferenceTexts();
    table.reset();
}

TranslationChecks TranslationReference::findingsOf(const StringEntry &entry, bool firstOfKey,
                                                   const CheckSettings &settings) const
{
    return findingsOf(entry.key, entry.value, firstOfKey, settings);
}

TranslationChecks TranslationReference::findingsOf(QStringView key, QStringView value,
                                                   bool firstOfKey,
                                                   const CheckSettings &settings) const
{
    // A repeated key is judged only as a repeat. A first entry is compared with the reference's
    // entry of its key, marked Obsolete when a set reference lacks the key, and given no such
    // finding when none is set. Both format flags are set in every case.
    TranslationChecks found;
    if (!firstOfKey)
        found = TranslationCheck::RepeatedKey;
    else if (const StringEntry *theirs = entryOf(key))
        found = compareWithReference(value, theirs->value, settings);
    else if (isSet())
        found = TranslationCheck::Obsolete;
    found.setFlag(TranslationCheck::TextFormat, !textFileFormat.carries(key, value));
    found.setFlag(TranslationCheck::BinaryFormat, !binaryFileFormat.carries(key, value));
    return found;
}

} // namespace Quillet
