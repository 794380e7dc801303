/*
 * Runs the export and import of translations through exchange files for one window, working on the
 * editor state, view, requesters, reference, spelling, history and listing it is given. Export
 * lets the user pick a kind of entry, fills an ExportRequest from the reference, builds an
 * ExchangeDocument from the document and reference tables, then asks for a path and writes it.
 * Import reads a file and plans it up to three times: once with {true, true} options to see
 * whether anything could change, once with default options for the report, and again if the user
 * widens them. It then checks the binary format's entry limit, applies the plan and records one
 * history step. Every text shown comes from the catalogue table through text().
 */
#include "translationexchange.h"

#include "documentpath.h"
#include "editorstate.h"
#include "editorview.h"
#include "failurereport.h"
#include "failuretext.h"
#include "formats/binaryformat.h"
#include "formats/exchangeformat.h"
#include "formats/textformat.h"
#include "history.h"
#include "importreport.h"
#include "interfacetext.h"
#include "listing.h"
#include "reference.h"
#include "requesters.h"
#include "spelling.h"
#include "table/stringtable.h"
#include "tablesteps.h"
#include "titlemark.h"
#include "tools/exchangeexport.h"
#include "tools/languageset.h"

#include <QDir>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The choices of entries to export, in the order the question lists them, with their words.
constexpr std::array<std::pair<ExportChoice, QStringView>, 3> exportChoices{{
    {ExportChoice::NeedsWork, u"EXPORT_CHOICE_NEEDS_WORK"},
    {ExportChoice::Problems, u"EXPORT_CHOICE_PROBLEMS"},
    {ExportChoice::All, u"EXPORT_CHOICE_ALL"},
}};

// Why an exchange file was refused. One that does not hold what its ending says is no string
// table either, but saying so would send the user looking for the wrong thing.
QString exchangeReadFailureText(const StringTable &catalogue, const ReadResult &result)
{
    // Only a NotATable result with no system cause gets the exchange wording, meaning the file was
    // read but is not an exchange document; every other failure, including a NotATable that
    // carries a system error, keeps the general read-failure text.
    if (result.reason == ReadFailure::NotATable && result.cause == SystemCause::None)
        return interfaceText(catalogue, u"REASON_NOT_EXCHANGE_FILE");
    return readFailureText(catalogue, result);
}

} // namespace

// Holds references to every collaborator, so each must outlive this object; the replace questions
// are built over the catalogue table and the requesters.
TranslationExchange::TranslationExchange(EditorState &state, EditorView &view,
                                         Requesters &requesters, Reference &reference,
                                         Spelling &spelling, History &history, Listing &listing)
    : state(state), view(view), requesters(requesters), reference(reference), spelling(spelling),
      history(history), listing(listing), questions(state.catalogueTable, requesters)
{}

// Reads the catalogue table as it is at each call, so a changed catalogue shows on the next text
// asked for.
QString TranslationExchange::text(QStringView key) const
{
    return interfaceText(state.catalogueTable, key);
}

void TranslationExchange::exportForTranslation()
{
    // With no reference there are no source texts to export, so the command stops before asking
    // anything.
    if (!reference.isSet()) {
        view.showStatusMessage(text(u"STATUS_NO_REFERENCE"));
        return;
    }
    // One column headed by EXPORT_CHOICE_COLUMN, then one row per export choice in exportChoices
    // order, each with an empty tip.
    RowChoice choices{{text(u"EXPORT_CHOICE_COLUMN")}, {}, {}};
    for (const auto &[choice, key] : exportChoices) {
        choices.rows.append({text(key)});
        choices.rowTips.append(QString());
    }
    const int chosen =
        requesters.askRow(text(u"WINDOW_EXPORT_TRANSLATION"), text(u"TEXT_EXPORT_TRANSLATION"),
                          choices, text(u"BUTTON_EXPORT_TRANSLATION"));
    // askRow gives the index of the row picked, so 1 means ExportChoice::Problems; a negative
    // index or one past the three choices ends the command with nothing changed.
    if (chosen < 0 || chosen >= int(exportChoices.size()))
        return;
    // The translation's language as the checks read it from the names, else the one spelling
    // follows; the reference's from its own name, as a language set reads it. The findings go
    // out in the words the status bar gives them.
    ExportRequest request{exportChoices[chosen].first,
                          languageSetOf(reference.path(), {}).referenceLanguage,
                          reference.checkSettings().language, reference.checkSettings(),
                          [this](const TranslationFinding &finding) {
                              return reference.findingNote(finding);
                          }};
    // When the reference's check settings name no language, the spelling language becomes the
    // target.
    if (request.targetLanguage.isEmpty())
        request.targetLanguage = spelling.language();
    const ExchangeDocument document =
        exchangeDocumentOf(state.documentTable, reference.held().referenceTable(),
                           CheckedFormats{textFileFormat, binaryFileFormat}, request);
    // An empty document means no entry is of the kind chosen; no path is asked for and nothing is
    // written.
    if (document.units.isEmpty()) {
        view.showStatusMessage(text(u"STATUS_EXPORT_NOTHING"));
        return;
    }
    const QString path = askExportPath();
    ReplacePolicy policy;
    // `policy` starts at its default and goes through mayChangeFile before it reaches
    // writeExchangeFile; an empty path or a refusal ends the command quietly.
    if (path.isEmpty() || !questions.mayChangeFile(path, policy))
        return;
    // A failed write is reported with the path in native separators and the catalogue's wording of
    // the failure, and the status bar is left as it was.
    if (const WriteResult written = writeExchangeFile(path, document, policy); !written.ok) {
        reportFailure(requesters, state.catalogueTable, u"TEXT_EXPORT_ERROR",
                      QDir::toNativeSeparators(path),
                      writeFailureText(state.catalogueTable, written));
        return;
    }
    // %1 takes the number of units written; 12 units put "12" in the message.
    view.showStatusMessage(text(u"STATUS_EXPORTED_TRANSLATION")
                               .replace(u"%1"_s, QString::number(document.units.size())));
}

QString TranslationExchange::askExportPath()
{
    // Proposes the document's base with ".xlf" added; with no base the requester gets an empty
    // proposal.
    const QString proposed =
        state.documentBase.isEmpty() ? QString() : state.documentBase + u".xlf"_s;
    const QString pattern = exchangeRequesterPattern(text(u"FILE_EXCHANGE"));
    // No to replacing a file goes back to the requester.
    QString path;
    // A name for which exchangeFormatOf finds no format gets ".xlf", so "strings" becomes
    // "strings.xlf". The replace question is asked of that final name, and a No opens the
    // requester again.
    do {
        path = requesters.askSavePath(text(u"WINDOW_EXPORT_TRANSLATION"), proposed, pattern);
        // An empty path returns at once, with no ending added.
        if (path.isEmpty())
            return path;
        if (!exchangeFormatOf(path))
            path += u".xlf"_s;
    } while (!questions.mayReplace(path, QString()));
    return path;
}

void TranslationExchange::importTranslations()
{
    // The open requester starts in the folder part of the document's base.
    const QString path =
        requesters.askOpenPath(text(u"WINDOW_IMPORT_TRANSLATIONS"), folderPart(state.documentBase),
                               exchangeRequesterPattern(text(u"FILE_EXCHANGE")));
    if (path.isEmpty())
        return;
    ExchangeDocument incoming;
    // Nothing in the table is touched before the file has been read whole.
    if (const ReadResult read = readExchangeFile(path, incoming); !read.ok) {
        reportFailure(requesters, state.catalogueTable, u"TEXT_IMPORT_ERROR",
                      QDir::toNativeSeparators(path),
                      exchangeReadFailureText(state.catalogueTable, read));
        return;
    }
    StringTable &table = state.documentTable;
    // Import also works without a reference; planImport then gets nullptr.
    const StringTable *referenceTable =
        reference.isSet() ? &reference.held().referenceTable() : nullptr;
    // Nothing to ask when not even the options would let a translation in.
    if (!planImport(table, referenceTable, incoming, {true, true}).changesTable()) {
        view.showStatusMessage(text(u"STATUS_IMPORT_NOTHING"));
        return;
    }
    // Default options, so the report shows what applies as things stand, and its options let the
    // user widen it.
    const ImportPlan offered = planImport(table, referenceTable, incoming, {});
    const ImportReport report = importReportOf(state.catalogueTable, offered);
    const std::optional<QList<bool>> ticked =
        requesters.askToProceedWith(text(u"WINDOW_IMPORT_TRANSLATIONS"), report.text,
                                    report.skipped, report.options, text(u"BUTTON_APPLY_IMPORT"));
    // No answer means the user declined; nothing has changed yet.
    if (!ticked)
        return;
    const ImportOptions options = report.chosenOptions(*ticked);
    // The plan is built again only when an option widens it; with neither option ticked, the
    // offered plan is reused as it is.
    const ImportPlan plan = options.acceptChangedSource || options.addMissing
                                ? planImport(table, referenceTable, incoming, options)
                                : offered;
    // The offered plan can still change nothing when only the widening options would let
    // translations in and the user ticked neither.
    if (!plan.changesTable()) {
        view.showStatusMessage(text(u"STATUS_IMPORT_NOTHING"));
        return;
    }
    // Like Merge, never past what Save can write.
    const int added = plan.count(ImportOutcome::Added);
    // Added entries are counted before applying, so an import that would pass the limit is refused
    // whole. A table two entries short of binaryFormatMaxCount with 3 added is refused, and the
    // warning shows 3 and the limit.
    if (table.size() + added > binaryFormatMaxCount) {
        requesters.showWarning(text(u"WINDOW_IMPORT_TRANSLATIONS"),
                               text(u"TEXT_ADD_MISSING_TOO_MANY")
                                   .replace(u"%1"_s, QString::number(added))
                                   .replace(u"%2"_s, QString::number(binaryFormatMaxCount)));
        return;
    }
    // The entry order and the old value of each entry the plan replaces are taken before
    // applyImport, for the history step; item.entryIndex indexes this order from before the
    // import.
    QList<StringEntry *> before = entriesInOrder(table);
    QList<TableValuesStep::ReplacedValue> replaced;
    for (const ImportItem &item : plan.items) {
        if (item.outcome == ImportOutcome::Applied)
            replaced.append({before[item.entryIndex], before[item.entryIndex]->value});
    }
    applyImport(table, plan);
    // The first entry changed, else the first added, which the table's end holds.
    StringEntry *focus = !replaced.isEmpty() ? replaced.first().entry
                         : before.isEmpty()  ? table.firstEntry()
                                             : table.entryAfter(before.last());
    // The step is given the before list and the replaced values by move, so neither is used after
    // this call.
    history.record(std::make_unique<TableValuesStep>(
        table, text(u"STEP_IMPORT_TRANSLATIONS"), std::move(before), std::move(replaced), focus));
    // With no entry replaced and an empty table before, the table's first entry is an added one;
    // otherwise the entry after the old last one is the first added, so a table of 5 with 2 added
    // shows the sixth.
    listing.showWholeTable(focus);
    // The count is applied entries plus added ones, so 4 applied and 2 added report 6.
    setTitleMark(view);
    view.showStatusMessage(
        text(u"STATUS_TRANSLATIONS_IMPORTED")
            .replace(u"%1"_s, QString::number(plan.count(ImportOutcome::Applied) + added)));
}

} // namespace Quillet
