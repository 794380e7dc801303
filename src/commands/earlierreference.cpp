/*
 * Holds the earlier reference table and its changes against the current one. set() and
 * compareWith() rework the changes and forget any remembered translation, so rememberTranslation()
 * must follow them.
 */
#include "earlierreference.h"

#include "table/stringtable.h"

namespace Quillet {

EarlierReference::EarlierReference() = default;
EarlierReference::~EarlierReference() = default;

void EarlierReference::set(std::unique_ptr<StringTable> earlier, const QString &fileName,
                           const StringTable &current)
{
    table = std::move(earlier);
    name = fileName;
    compareWith(current);
}

void EarlierReference::compareWith(const StringTable &current)
{
    // Without an earlier table, the changes stay as they were; after drop() they are empty.
    if (table)
        changed = ReferenceChanges(*table, current);
    remembered = -1;
}

void EarlierReference::rememberTranslation(const StringTable &translation, int documentNumber)
{
    changed.setEarlierTranslation(translation);
    remembered = documentNumber;
}

void EarlierReference::drop()
{
    table.reset();
    name.clear();
    changed = ReferenceChanges();
    remembered = -1;
}

} // namespace Quillet
