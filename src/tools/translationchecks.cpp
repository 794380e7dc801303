#include "translationchecks.h"

#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "keyindex.h"
#include "table/stringtable.h"
#include "texttraits.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

struct CheckName
{
    TranslationCheck check;
    QStringView name;
};

constexpr CheckName checkNames[] = {
    {TranslationCheck::Placeholders, u"placeholders"},
    {TranslationCheck::AccessKeys, u"access-keys"},
    {TranslationCheck::Lines, u"lines"},
    {TranslationCheck::Spaces, u"spaces"},
    {TranslationCheck::Ending, u"ending"},
    {TranslationCheck::Empty, u"empty"},
    {TranslationCheck::Untranslated, u"untranslated"},
    {TranslationCheck::Missing, u"missing"},
    {TranslationCheck::Obsolete, u"obsolete"},
    {TranslationCheck::RepeatedKey, u"repeated"},
    {TranslationCheck::TextFormat, u"text-format"},
    {TranslationCheck::BinaryFormat, u"binary-format"},
};

bool samePlaceholders(QStringView value, QStringView reference)
{
    QList<QStringView> ours = placeholdersIn(value);
    QList<QStringView> theirs = placeholdersIn(reference);
    if (ours.size() != theirs.size())
        return false;
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    return ours == theirs;
}

} // namespace

QList<TranslationCheck> translationCheckOrder()
{
    QList<TranslationCheck> order;
    for (const CheckName &entry : checkNames)
        order.append(entry.check);
    return order;
}

QStringView translationCheckName(TranslationCheck check)
{
    const auto found =
        std::find_if(std::begin(checkNames), std::end(checkNames),
                     [check](const CheckName &entry) { return entry.check == check; });
    return found->name;
}

TranslationChecks translationCheckNamed(QStringView name)
{
    for (const CheckName &entry : checkNames) {
        if (entry.name == name)
            return entry.check;
    }
    return {};
}

TranslationChecks compareWithReference(QStringView value, QStringView reference)
{
    if (value.isEmpty())
        return reference.isEmpty() ? TranslationChecks() : TranslationCheck::Empty;
    if (value == reference)
        return TranslationCheck::Untranslated;
    TranslationChecks found;
    found.setFlag(TranslationCheck::Placeholders, !samePlaceholders(value, reference));
    found.setFlag(TranslationCheck::AccessKeys, accessKeyCount(value) != accessKeyCount(reference));
    found.setFlag(TranslationCheck::Lines, lineFeedCount(value) != lineFeedCount(reference));
    found.setFlag(TranslationCheck::Spaces, leadingSpace(value) != leadingSpace(reference) ||
                                                trailingSpace(value) != trailingSpace(reference));
    found.setFlag(TranslationCheck::Ending, endingOf(value) != endingOf(reference));
    return found;
}

QList<TranslationFinding> checkTranslation(const StringTable &table, const StringTable *reference,
                                           TranslationChecks wanted)
{
    QList<TranslationFinding> findings;
    const KeyIndex ownIndex(table);
    const KeyIndex referenceIndex = reference ? KeyIndex(*reference) : KeyIndex();
    // Positions are needed only to name the entry a repeated key first stood at.
    QHash<const StringEntry *, int> numberOfFirst;
    if (wanted.testFlag(TranslationCheck::RepeatedKey))
        numberOfFirst.reserve(table.size());
    int number = 0;
    for (const StringEntry &entry : table.entries()) {
        ++number;
        const auto add = [&](TranslationCheck check, const StringEntry *referenceEntry,
                             int firstNumber = 0) {
            if (wanted.testFlag(check))
                findings.append({check, &entry, number, referenceEntry, firstNumber});
        };
        const StringEntry *first = ownIndex.find(entry.key);
        if (first == &entry) {
            if (wanted.testFlag(TranslationCheck::RepeatedKey))
                numberOfFirst.insert(&entry, number);
            if (reference) {
                if (const StringEntry *theirs = referenceIndex.find(entry.key)) {
                    const TranslationChecks found =
                        compareWithReference(entry.value, theirs->value);
                    for (const CheckName &kind : checkNames) {
                        if (found.testFlag(kind.check))
                            add(kind.check, theirs);
                    }
                } else {
                    add(TranslationCheck::Obsolete, nullptr);
                }
            }
        } else {
            add(TranslationCheck::RepeatedKey, nullptr, numberOfFirst.value(first));
        }
        if (wanted.testFlag(TranslationCheck::TextFormat) && !textFileFormat.carries(entry))
            add(TranslationCheck::TextFormat, nullptr);
        if (wanted.testFlag(TranslationCheck::BinaryFormat) && !binaryFileFormat.carries(entry))
            add(TranslationCheck::BinaryFormat, nullptr);
    }
    if (reference && wanted.testFlag(TranslationCheck::Missing)) {
        for (const StringEntry &theirs : reference->entries()) {
            if (referenceIndex.isFirst(theirs) && !ownIndex.contains(theirs.key))
                findings.append({TranslationCheck::Missing, nullptr, 0, &theirs, 0});
        }
    }
    return findings;
}

} // namespace Quillet
