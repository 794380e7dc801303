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
    table = std::move(reference);
    index = KeyIndex(*table);
}

void TranslationReference::drop()
{
    index = KeyIndex();
    table.reset();
}

TranslationChecks TranslationReference::findingsOf(const StringEntry &entry, bool firstOfKey) const
{
    TranslationChecks found;
    if (!firstOfKey)
        found = TranslationCheck::RepeatedKey;
    else if (const StringEntry *theirs = entryOf(entry.key))
        found = compareWithReference(entry.value, theirs->value);
    else if (isSet())
        found = TranslationCheck::Obsolete;
    found.setFlag(TranslationCheck::TextFormat, !textFileFormat.carries(entry));
    found.setFlag(TranslationCheck::BinaryFormat, !binaryFileFormat.carries(entry));
    return found;
}

} // namespace Quillet
