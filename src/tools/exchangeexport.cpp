/*
 * Maps an export choice's name to its value and builds the document sent to a translator. The
 * checks run once over the whole table, and their findings are folded into one set of checks and
 * notes per reference key. The reference's keys are then walked in order; each key's findings give
 * its status, and the request's choice decides whether its unit is sent.
 */
#include "exchangeexport.h"

#include "keyindex.h"
#include "table/stringtable.h"

#include <QHash>

namespace Quillet {

std::optional<ExportChoice> exportChoiceNamed(QStringView name)
{
    if (name == u"needs-work")
        return ExportChoice::NeedsWork;
    if (name == u"problems")
        return ExportChoice::Problems;
    if (name == u"all")
        return ExportChoice::All;
    return std::nullopt;
}

namespace {

// What the checks found of one reference key.
struct KeyFindings
{
    TranslationChecks found;
    QStringList notes;
};

// Needs-work checks win over all others: Empty together with Spelling gives NeedsWork, while
// Spelling alone leaves the key Done.
ExchangeStatus statusOf(TranslationChecks found)
{
    if (found.testAnyFlags(TranslationCheck::Untranslated | TranslationCheck::Empty |
                           TranslationCheck::Missing))
        return ExchangeStatus::NeedsWork;
    if (found & ~TranslationChecks(TranslationCheck::Spelling))
        return ExchangeStatus::Problem;
    return ExchangeStatus::Done;
}

// Problems also takes NeedsWork units, since it keeps everything that is not Done.
bool chosen(ExportChoice choice, ExchangeStatus status)
{
    switch (choice) {
    case ExportChoice::NeedsWork:
        return status == ExchangeStatus::NeedsWork;
    case ExportChoice::Problems:
        return status != ExchangeStatus::Done;
    case ExportChoice::All:
        break;
    }
    return true;
}

} // namespace

ExchangeDocument exchangeDocumentOf(const StringTable &table, const StringTable &reference,
                                    const CheckedFormats &formats, const ExportRequest &request)
{
    // Findings are gathered by the reference's key; those of the translation by itself (a repeated
    // key, the file formats) and of keys the reference lacks go with no unit, except a group of
    // different reference texts translated alike, which is about the translation's entry.
    const TranslationChecks wanted =
        allTranslationChecks & ~TranslationChecks(TranslationCheck::Obsolete);
    const QList<TranslationFinding> findings =
        checkTranslation(table, &reference, formats, wanted, nullptr, request.settings);
    QHash<QStringView, KeyFindings> byKey;
    for (const TranslationFinding &finding : findings) {
        const StringEntry *keyed = finding.reference;
        // A consistency finding with no reference entry is filed under the key of the
        // translation's own entry, so it still reaches a unit.
        if (!keyed && finding.check == TranslationCheck::Consistency)
            keyed = finding.entry;
        if (!keyed)
            continue;
        // The map's views point into the keys of entries of `table` or `reference`. Both are only
        // read while the map is in use.
        KeyFindings &of = byKey[keyed->key];
        of.found |= finding.check;
        if (request.note)
            of.notes.append(request.note(finding));
    }

    const KeyIndex translations(table);
    const KeyIndex references(reference);
    ExchangeDocument document{request.sourceLanguage, request.targetLanguage, {}};
    for (const KeyIndex::FirstEntry &first : references.keys()) {
        const StringEntry *translation = translations.find(first.key);
        // A key with no findings gets an empty KeyFindings here, so its status is Done and it has
        // no notes.
        const KeyFindings of = byKey.value(first.key);
        const ExchangeStatus status = statusOf(of.found);
        if (!chosen(request.choice, status))
            continue;
        document.units.append({first.entry->key, first.entry->value,
                               translation ? translation->value : QString(), status, of.notes});
    }
    return document;
}

} // namespace Quillet
