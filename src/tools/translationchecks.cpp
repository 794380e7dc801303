/*
 * Checks a translation table entry by entry, both against a reference table and against what the
 * text and binary formats can carry, and returns the findings in table order, followed by the
 * reference's missing keys. The checkNames table ties each check to its name and severity, and its
 * order is the order in which one entry's findings are added. compareWithReference decides the
 * text checks for one pair of values. checkTranslation builds the key indexes, normalization pairs
 * and consistency groups once, then walks the table once, comparing only the first entry of each
 * key with the reference. Every finding passes through the wanted set before it is stored.
 */
#include "translationchecks.h"

#include "consistencygroups.h"
#include "keyindex.h"
#include "normalizationpairs.h"
#include "referencechanges.h"
#include "spellingwords.h"
#include "table/carriedtexts.h"
#include "table/stringtable.h"
#include "textcomparisons.h"
#include "texttraits.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <bitset>
#include <iterator>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// Each check kind: its name and how much a finding of it weighs.
struct CheckName
{
    TranslationCheck check;
    QStringView name;
    Severity severity;
};

// The order of this table is the order translationCheckOrder returns and the order in which
// checkTranslation adds one entry's findings, so reordering it changes the output order. kindOf
// expects each TranslationCheck to appear here.
constexpr CheckName checkNames[] = {
    {TranslationCheck::Placeholders, u"placeholders", Severity::Error},
    {TranslationCheck::AccessKeys, u"access-keys", Severity::Error},
    {TranslationCheck::Lines, u"lines", Severity::Warning},
    {TranslationCheck::Spaces, u"spaces", Severity::Warning},
    {TranslationCheck::Ending, u"ending", Severity::Warning},
    {TranslationCheck::Empty, u"empty", Severity::Warning},
    {TranslationCheck::Untranslated, u"untranslated", Severity::Warning},
    {TranslationCheck::Missing, u"missing", Severity::Error},
    {TranslationCheck::Obsolete, u"obsolete", Severity::Warning},
    {TranslationCheck::RepeatedKey, u"repeated", Severity::Error},
    {TranslationCheck::TextFormat, u"text-format", Severity::Error},
    {TranslationCheck::BinaryFormat, u"binary-format", Severity::Error},
    {TranslationCheck::Normalization, u"normalization", Severity::Warning},
    {TranslationCheck::Outdated, u"outdated", Severity::Warning},
    {TranslationCheck::Numbers, u"numbers", Severity::Warning},
    {TranslationCheck::Urls, u"urls", Severity::Error},
    {TranslationCheck::Markup, u"markup", Severity::Error},
    {TranslationCheck::DoubleSpace, u"double-space", Severity::Warning},
    {TranslationCheck::RepeatedWord, u"repeated-word", Severity::Warning},
    {TranslationCheck::Brackets, u"brackets", Severity::Warning},
    {TranslationCheck::Length, u"length", Severity::Warning},
    {TranslationCheck::Consistency, u"consistency", Severity::Warning},
    {TranslationCheck::Spelling, u"spelling", Severity::Warning},
};

// The words of the entry's value that `speller` does not know, each once, in order.
QStringList unknownWordsOf(const StringEntry &entry, Speller &speller)
{
    // Each word is added only if the list does not already hold it, so a word repeated in the
    // value is listed once, at its first place.
    QStringList words;
    for (const WordSpan &span : unknownWordsIn(entry.value, entry.key, speller)) {
        const QString word = spelledWord(entry.value, span);
        if (!words.contains(word))
            words.append(word);
    }
    return words;
}

// Placeholders are compared as sorted lists, so a translation may reorder them ("%2 of %1" matches
// "%1 of %2"). It must still keep each one as often as the reference does: "%1 %1" against "%1"
// fails on the size.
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

// The first code units of the texts that the text or the binary format cannot carry in a key, or
// in a value. Most entries hold none of them and pass with one scan of each text, where asking
// each format about each text would take a scan per text it cannot carry.
struct TroubleStarts
{
    // One bit for each of the 65536 UTF-16 code units. An entry that holds none of the marked
    // units cannot hold any string that starts with one, so it needs no format test.
    std::bitset<65536> inKey;
    std::bitset<65536> inValue;

    explicit TroubleStarts(const CheckedFormats &formats)
    {
        // Both formats share one set per side, so a marked unit only tells that one of them may
        // lose the text; carries() decides which one.
        for (const CarriedTexts *format : {&formats.text, &formats.binary}) {
            for (const QStringView trouble : format->keyCannotHold)
                inKey.set(trouble.front().unicode());
            for (const QStringView trouble : format->valueCannotHold)
                inValue.set(trouble.front().unicode());
        }
    }
};

bool holdsAny(QStringView text, const std::bitset<65536> &units)
{
    return std::any_of(text.begin(), text.end(),
                       [&units](QChar unit) { return units.test(unit.unicode()); });
}

// False when neither format can lose anything of the entry.
bool mayBeLost(const StringEntry &entry, const TroubleStarts &starts)
{
    return holdsAny(entry.key, starts.inKey) || holdsAny(entry.value, starts.inValue);
}

const CheckName &kindOf(TranslationCheck check)
{
    return *std::find_if(std::begin(checkNames), std::end(checkNames),
                         [check](const CheckName &entry) { return entry.check == check; });
}

// The finding of a group, at its first entry, naming the other entries' keys.
void addConsistency(QList<TranslationFinding> &findings, const ConsistencyGroup &group,
                    const StringEntry *reference)
{
    // The first entry bears the finding, so the listed names start at the second.
    QStringList others;
    for (auto other = group.entries.cbegin() + 1; other != group.entries.cend(); ++other)
        others.append((*other)->key);
    // A reference entry is given only for a group whose entries share one reference text; for the
    // other kinds it stays null.
    const bool oneReferenceText = group.kind == ConsistencyKind::TranslatedDifferently;
    findings.append({TranslationCheck::Consistency, group.entries.front(), group.firstNumber,
                     oneReferenceText ? reference : nullptr, 0, nullptr, others});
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
    return kindOf(check).name;
}

Severity severityOf(TranslationCheck check)
{
    return kindOf(check).severity;
}

QStringView severityName(Severity severity)
{
    return severity == Severity::Error ? u"error" : u"warning";
}

TranslationChecks translationCheckNamed(QStringView name)
{
    for (const CheckName &entry : checkNames) {
        if (entry.name == name)
            return entry.check;
    }
    // An unknown name yields an empty set of flags.
    return {};
}

TranslationChecks compareWithReference(QStringView value, QStringView reference,
                                       const CheckSettings &settings)
{
    // An empty value is reported only as Empty, and not at all when the reference is empty too; no
    // other check runs on it.
    if (value.isEmpty())
        return reference.isEmpty() ? TranslationChecks() : TranslationCheck::Empty;
    // An identical value is reported only as Untranslated, because every structural check would
    // pass on it anyway.
    if (value == reference)
        return TranslationCheck::Untranslated;
    // One counting pass over each text; the placeholder lists are built only when either text
    // holds a "%" or "{". Example: reference "&Open %1" against value "Ouvrir" gives a placeholder
    // count of one against none and an access key count of one against none, so both Placeholders
    // and AccessKeys are flagged.
    const TextCounts ours = countsOf(value);
    const TextCounts theirs = countsOf(reference);
    TranslationChecks found = compareTexts(value, reference, settings);
    found.setFlag(TranslationCheck::Placeholders,
                  (ours.mayHoldPlaceholders || theirs.mayHoldPlaceholders) &&
                      !samePlaceholders(value, reference));
    found.setFlag(TranslationCheck::AccessKeys, ours.accessKeys != theirs.accessKeys);
    found.setFlag(TranslationCheck::Lines, ours.lineFeeds != theirs.lineFeeds);
    // Leading and trailing white space must match unit for unit, not just in length, so a tab and
    // a space differ.
    found.setFlag(TranslationCheck::Spaces, leadingSpace(value) != leadingSpace(reference) ||
                                                trailingSpace(value) != trailingSpace(reference));
    found.setFlag(TranslationCheck::Ending, endingOf(value) != endingOf(reference));
    return found;
}

QList<TranslationFinding> checkTranslation(const StringTable &table, const StringTable *reference,
                                           const CheckedFormats &formats, TranslationChecks wanted,
                                           const ReferenceChanges *changes,
                                           const CheckSettings &settings)
{
    const TroubleStarts troubleStarts(formats);
    QList<TranslationFinding> findings;
    const KeyIndex ownIndex(table);
    const KeyIndex referenceIndex = reference ? KeyIndex(*reference) : KeyIndex();
    // Each key of the table that the reference holds in another form, with the reference's entry.
    QHash<const StringEntry *, const StringEntry *> otherForm;
    if (reference) {
        for (const NormalizationPair &pair :
             keysInOtherNormalization(table, ownIndex, *reference, referenceIndex))
            otherForm.insert(pair.entry, pair.reference);
    }
    const bool formatsWanted =
        wanted & (TranslationCheck::TextFormat | TranslationCheck::BinaryFormat);
    const ConsistencyGroups consistency =
        reference && wanted.testFlag(TranslationCheck::Consistency)
            ? ConsistencyGroups(ownIndex, referenceIndex)
            : ConsistencyGroups();
    // The groups are walked alongside the table. Each is emitted when the loop reaches its first
    // entry, so the groups must come ordered by the position of their first entries.
    auto nextGroup = consistency.groups().cbegin();
    // The 1-based position of the entry in the table, carried by each of its findings.
    int number = 0;
    qsizetype keysBothHave = 0;
    for (const StringEntry &entry : table.entries()) {
        ++number;
        // add drops unwanted checks, so callers can report freely. An Outdated finding also gets
        // the reference's earlier value, which needs changes to be set; it is set whenever
        // Outdated is flagged.
        const auto add = [&](TranslationCheck check, const StringEntry *referenceEntry,
                             int firstNumber = 0) {
            if (!wanted.testFlag(check))
                return;
            findings.append({check, &entry, number, referenceEntry, firstNumber, nullptr, {}});
            if (check == TranslationCheck::Outdated)
                findings.last().earlierReference = changes->earlierValue(entry.key);
        };
        const StringEntry *first = ownIndex.find(entry.key);
        bool untranslated = false;
        // Only the first entry of a key is compared with the reference; later ones are reported as
        // repeated, with the number of that first entry.
        if (first == &entry) {
            if (reference) {
                if (const StringEntry *theirs = referenceIndex.find(entry.key)) {
                    // This counts keys rather than entries, since only first entries get here; the
                    // Missing shortcut below relies on that.
                    ++keysBothHave;
                    TranslationChecks found =
                        compareWithReference(entry.value, theirs->value, settings);
                    untranslated = found.testFlag(TranslationCheck::Untranslated);
                    // Outdated needs a translated, non-empty value; an untranslated value is
                    // already reported as Untranslated.
                    found.setFlag(TranslationCheck::Outdated,
                                  changes && wanted.testFlag(TranslationCheck::Outdated) &&
                                      !entry.value.isEmpty() &&
                                      !found.testFlag(TranslationCheck::Untranslated) &&
                                      changes->isOutdated(entry.key, entry.value));
                    // Walking checkNames rather than the flags puts one entry's findings in that
                    // table's order.
                    for (const CheckName &kind : checkNames) {
                        if (found.testFlag(kind.check))
                            add(kind.check, theirs);
                    }
                    for (; nextGroup != consistency.groups().cend() &&
                           nextGroup->entries.front() == &entry;
                         ++nextGroup)
                        addConsistency(findings, *nextGroup, theirs);
                } else if (const StringEntry *paired = otherForm.value(&entry)) {
                    // The reference holds the key only in another normalization form; the finding
                    // names the reference's entry.
                    add(TranslationCheck::Normalization, paired);
                } else {
                    // The reference lacks the key in every form.
                    add(TranslationCheck::Obsolete, nullptr);
                }
            }
        } else {
            add(TranslationCheck::RepeatedKey, nullptr, ownIndex.firstNumber(entry.key));
        }
        // The cheap scan comes first; carries() runs only when a unit of the entry could start
        // something a format loses.
        if (formatsWanted && mayBeLost(entry, troubleStarts)) {
            if (!formats.text.carries(entry))
                add(TranslationCheck::TextFormat, nullptr);
            if (!formats.binary.carries(entry))
                add(TranslationCheck::BinaryFormat, nullptr);
        }
        // An untranslated value is the reference text itself, so it is not spell-checked. Repeated
        // entries are still checked, since untranslated is set only for first entries.
        if (settings.speller && wanted.testFlag(TranslationCheck::Spelling) && !untranslated) {
            QStringList unknown = unknownWordsOf(entry, *settings.speller);
            if (!unknown.isEmpty()) {
                add(TranslationCheck::Spelling, nullptr);
                // Spelling is wanted here, so add has appended the finding and last() is that
                // finding.
                findings.last().names = std::move(unknown);
            }
        }
    }
    // A translation that has every key of the reference needs no walk of the reference.
    if (reference && wanted.testFlag(TranslationCheck::Missing) &&
        keysBothHave + otherForm.size() < referenceIndex.keyCount()) {
        // Reference entries already matched in another normalization form are not missing.
        // Example: 10 reference keys, with 8 shared and 2 paired, add up to 10 and skip this walk.
        QSet<const StringEntry *> paired;
        for (const StringEntry *theirs : std::as_const(otherForm))
            paired.insert(theirs);
        // Only the first entry of each reference key can be missing. A Missing finding has no
        // table entry and number 0.
        for (const StringEntry &theirs : reference->entries()) {
            if (referenceIndex.isFirst(theirs) && !ownIndex.contains(theirs.key) &&
                !paired.contains(&theirs))
                findings.append({TranslationCheck::Missing, nullptr, 0, &theirs, 0, nullptr, {}});
        }
    }
    return findings;
}

} // namespace Quillet
