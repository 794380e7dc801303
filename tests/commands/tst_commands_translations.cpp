/*
 * Exercises the editor's export of translations for a translator and their import back, with the
 * document shown at app-fr and, in most tests, a reference table chosen through useReference. The
 * fixture's requesters object answers the dialogs. Tests queue answers in rowAnswers, pathAnswers,
 * promptAnswers and reportAnswers, then read back which requesters were asked and with what text
 * and pattern, along with the tables shown and any warnings. init fills the catalogue with short
 * English words so whole status lines and reports can be compared exactly. Exported files are read
 * back with readExchangeFile and the raw CSV status column. Imports are checked against the
 * document table, the view's items, the title and the undo history.
 */
#include "documentcommandtest.h"
#include "formats/exchangeformat.h"
#include "table/exchangedocument.h"
#include "testfixtures.h"
#include "tools/translationchecks.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A French translation against its English reference: "save" is untranslated and "empty" empty
// (both need work), "open" lost its placeholder (a problem), "new" is missing, the rest are done;
// "old" is a key the reference no longer has.
const EntryList french{{u"title"_s, u"Météo"_s},  {u"save"_s, u"Save"_s},  {u"open"_s, u"Ouvrir"_s},
                       {u"quit"_s, u"Quitter"_s}, {u"empty"_s, QString()}, {u"old"_s, u"Ancien"_s}};
// The reference in its own order, which export follows: it has "new" but not "old", and its "open"
// carries the %1 placeholder that the French lost.
const EntryList english{{u"title"_s, u"Weather"_s}, {u"save"_s, u"Save"_s},
                        {u"open"_s, u"Open %1"_s},  {u"quit"_s, u"Quit"_s},
                        {u"empty"_s, u"Nothing"_s}, {u"new"_s, u"New"_s}};

// Units as "key=source=translation", for comparing whole documents at once.
QStringList unitTexts(const ExchangeDocument &document)
{
    QStringList texts;
    for (const ExchangeUnit &unit : document.units)
        texts.append(unit.key + u'=' + unit.source + u'=' + unit.translation);
    return texts;
}

// The last column of each row of a CSV file without quoted cells, the header's left out: the
// status, which readers do not take back.
QStringList statusColumn(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty list, which differs from every status list the tests
    // expect.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList statuses;
    // Rows end in CRLF; SkipEmptyParts drops the empty piece after the final line break.
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // Starting at 1 skips the header; section(',', -1) keeps what follows the last comma, e.g.
    // needs-work from a row ending ",needs-work".
    for (qsizetype line = 1; line < lines.size(); ++line)
        statuses.append(lines[line].section(u',', -1));
    return statuses;
}

// An incoming unit written "key=source=translation".
ExchangeUnit unitOf(const QString &text)
{
    // Absent parts come out empty from value(), so "new=New=" and "new=New" both give an empty
    // translation; every unit starts as NeedsWork.
    const QStringList parts = text.split(u'=');
    return {parts.value(0), parts.value(1), parts.value(2), ExchangeStatus::NeedsWork, {}};
}

// The rows of a report as "key=reason".
QStringList rowTexts(const RowChoice &rows)
{
    QStringList texts;
    // Cells are joined with '=', so a one-cell row of the export choice stays as its label and a
    // skipped import row reads "open=changed".
    for (const QStringList &row : rows.rows)
        texts.append(row.join(u'='));
    return texts;
}

} // namespace

// File → Export for translation… and Import translations…: which entries go out and how, and
// what comes back, reported before anything changes and applied as one step of the history.
// The files are CSV, which every build reads and writes.
class TestCommandsTranslations : public Quillet::DocumentCommandTest
{
    Q_OBJECT

    void useReference(const EntryList &document, const EntryList &reference)
    {
        // The document's path is what export turns into its suggested name, app-fr.xlf.
        showDocument(document, pathOf(u"app-fr"_s), plainTitle);
        const QString referencePath = pathOf(u"app-en.txt.strings.bin"_s);
        QVERIFY(storeTable(referencePath, reference));
        // The stored table is the answer to the path requester that chooseReference opens.
        requesters.pathAnswers = {referencePath};
        editor.chooseReference();
        QVERIFY(view.referenceShown);
        // Clearing asked leaves only the requesters of the command under test for requesterKinds()
        // and asked[i] to see.
        requesters.asked.clear();
    }

    // Writes `units` to the exchange file `name` in the test's folder; its path.
    QString storeExchange(const QString &name, const QStringList &units)
    {
        ExchangeDocument document;
        for (const QString &unit : units)
            document.units.append(unitOf(unit));
        const QString path = pathOf(name);
        const WriteResult written = writeExchangeFile(path, document);
        // An empty path means the write failed; importReportsThenAppliesAsOneStep checks for it,
        // while other callers pass the result straight on as their path answer.
        return written.ok ? path : QString();
    }

    // The document's entries as "key=value", in table order.
    QStringList documentTexts()
    {
        QStringList texts;
        for (const auto &[key, value] : entriesOf(state.documentTable))
            texts.append(key + u'=' + value);
        return texts;
    }

    QString lastStatus() const
    {
        // Gives an empty string when no message was shown, so startsWith checks on it have
        // something to test.
        return view.statusMessages.isEmpty() ? QString() : view.statusMessages.last();
    }

private slots:
    void init()
    {
        QVERIFY(resetDocumentTest());
        // The words are short and distinct so each message can be matched exactly, e.g.
        // TEXT_IMPORT_REPORT with 3, 1 and 0 reads "Apply 3, same 1, skip 0"; keys not listed here
        // show as themselves.
        fillTable(state.catalogueTable,
                  catalogue + EntryList{{u"WINDOW_REFERENCE"_s, u"Reference"_s},
                                        {u"STATUS_NO_REFERENCE"_s, u"No reference"_s},
                                        {u"EXPORT_CHOICE_NEEDS_WORK"_s, u"Need work"_s},
                                        {u"EXPORT_CHOICE_PROBLEMS"_s, u"Problems"_s},
                                        {u"EXPORT_CHOICE_ALL"_s, u"All"_s},
                                        {u"FILE_EXCHANGE"_s, u"Translations"_s},
                                        {u"STATUS_EXPORT_NOTHING"_s, u"Nothing to export"_s},
                                        {u"STATUS_EXPORTED_TRANSLATION"_s, u"Exported: %1"_s},
                                        {u"TEXT_EXPORT_ERROR"_s, u"Not exported:"_s},
                                        {u"TEXT_IMPORT_ERROR"_s, u"Not imported:"_s},
                                        {u"REASON_MISSING"_s, u"Missing"_s},
                                        {u"REASON_NOT_EXCHANGE_FILE"_s, u"Not translations"_s},
                                        {u"TEXT_IMPORT_REPORT"_s, u"Apply %1, same %2, skip %3"_s},
                                        {u"TEXT_IMPORT_UNCOMPARED"_s, u"Uncompared"_s},
                                        {u"IMPORT_REASON_EMPTY"_s, u"empty"_s},
                                        {u"IMPORT_REASON_SOURCE_CHANGED"_s, u"changed"_s},
                                        {u"IMPORT_REASON_NOT_IN_REFERENCE"_s, u"gone"_s},
                                        {u"IMPORT_REASON_NOT_IN_TABLE"_s, u"lacking"_s},
                                        {u"IMPORT_REASON_REPEATED_KEY"_s, u"repeated"_s},
                                        {u"IMPORT_TIP_SOURCE_CHANGED"_s, u"%1 -> %2"_s},
                                        {u"OPTION_ACCEPT_CHANGED_SOURCE"_s, u"Changed too"_s},
                                        {u"OPTION_ADD_MISSING_KEYS"_s, u"Add keys"_s},
                                        {u"BUTTON_APPLY_IMPORT"_s, u"Apply"_s},
                                        {u"STATUS_IMPORT_NOTHING"_s, u"Nothing to import"_s},
                                        {u"STATUS_TRANSLATIONS_IMPORTED"_s, u"Imported: %1"_s},
                                        {u"STEP_IMPORT_TRANSLATIONS"_s, u"Import"_s},
                                        {u"MENU_UNDO"_s, u"Undo %1"_s},
                                        {u"MENU_REDO"_s, u"Redo %1"_s}});
        editor.document().newDocument();
    }

    void exportNeedsAReference()
    {
        // Without chooseReference the command stops at once: one status message and no requester
        // at all, not even the choice of entries.
        showDocument(french, pathOf(u"app-fr"_s), plainTitle);
        editor.translations().exportForTranslation();
        QCOMPARE(view.statusMessages, QStringList{u"No reference"_s});
        QVERIFY(requesters.asked.isEmpty());
    }

    void exportWritesTheChosenEntries_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QStringList>("statuses");
        const QString save = u"save=Save=Save"_s;
        const QString open = u"open=Open %1=Ouvrir"_s;
        const QString empty = u"empty=Nothing="_s;
        const QString missing = u"new=New="_s;
        const QString needsWork = u"needs-work"_s;
        // Choice 0 takes what needs work: save, whose translation equals its source; empty, with
        // no translation; and new, absent from the French. Each unit's source is the English
        // value.
        QTest::newRow("needs work") << 0 << QStringList{save, empty, missing}
                                    << QStringList{needsWork, needsWork, needsWork};
        // Choice 1 adds open, marked problem because "Ouvrir" dropped the %1 of "Open %1".
        QTest::newRow("needs work or a problem")
            << 1 << QStringList{save, open, empty, missing}
            << QStringList{needsWork, u"problem"_s, needsWork, needsWork};
        // Choice 2 writes all six reference keys in the reference's order, with title and quit as
        // done; old is never written.
        QTest::newRow("all, in the reference's order")
            << 2 << QStringList{u"title=Weather=Météo"_s, save,  open,
                                u"quit=Quit=Quitter"_s,   empty, missing}
            << QStringList{u"done"_s, needsWork, u"problem"_s, u"done"_s, needsWork, needsWork};
    }

    // One unit per reference key of the kind chosen, the reference's value as the source; the
    // key only the translation has stays home.
    void exportWritesTheChosenEntries()
    {
        QFETCH(int, choice);
        QFETCH(QStringList, units);
        QFETCH(QStringList, statuses);
        useReference(french, english);
        const QString path = pathOf(u"out.csv"_s);
        requesters.rowAnswers = {choice};
        requesters.pathAnswers = {path};
        editor.translations().exportForTranslation();
        // A Row requester picks the kind, then the Save requester the path, suggesting the
        // document path with .xlf added and filtering with the translations pattern.
        QCOMPARE(requesters.requesterKinds(),
                 (QList<RequesterKind>{RequesterKind::Row, RequesterKind::Save}));
        QCOMPARE(rowTexts(requesters.tablesShown.last()),
                 (QStringList{u"Need work"_s, u"Problems"_s, u"All"_s}));
        QCOMPARE(requesters.asked.last().text, pathOf(u"app-fr.xlf"_s));
        QCOMPARE(requesters.asked.last().pattern, exchangeRequesterPattern(u"Translations"_s));
        // On failure the first warning's text is printed; value(0) gives an empty warning when
        // there is none.
        QVERIFY2(requesters.warnings.isEmpty(), qPrintable(requesters.warnings.value(0).text));
        ExchangeDocument written;
        // Reading the file back checks what readers see; statusColumn reads the raw status that
        // readers drop.
        QVERIFY(readExchangeFile(path, written).ok);
        QCOMPARE(unitTexts(written), units);
        QCOMPARE(statusColumn(path), statuses);
        // The count follows the units written, e.g. "Exported: 3" for the needs-work choice.
        QCOMPARE(lastStatus(), u"Exported: "_s + QString::number(units.size()));
        // Exporting changes nothing of the document.
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(entriesOf(state.documentTable), french);
    }

    void exportStopsWithoutWriting_data()
    {
        QTest::addColumn<EntryList>("document");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QList<RequesterKind>>("asked");
        QTest::addColumn<QStringList>("status");
        // An empty rowAnswers leaves the Row requester without an answer, so the command stops
        // before the Save requester and says nothing.
        QTest::newRow("closed question")
            << french << QList<int>{} << QStringList{} << QList<RequesterKind>{RequesterKind::Row}
            << QStringList{};
        // Choice 1 is made, but the Save requester has no path to give, so nothing is written and
        // no status appears.
        QTest::newRow("cancelled requester")
            << french << QList<int>{1} << QStringList{}
            << QList<RequesterKind>{RequesterKind::Row, RequesterKind::Save} << QStringList{};
        // Every reference key is translated with its placeholders kept. Choice 0 finds nothing, so
        // the command says so without asking for a path, even though one is queued.
        QTest::newRow("nothing of the kind chosen")
            << EntryList{{u"title"_s, u"Météo"_s},    {u"save"_s, u"Enregistrer"_s},
                         {u"open"_s, u"Ouvrir %1"_s}, {u"quit"_s, u"Quitter"_s},
                         {u"empty"_s, u"Rien"_s},     {u"new"_s, u"Nouveau"_s}}
            << QList<int>{0} << QStringList{pathOf(u"out.csv"_s)}
            << QList<RequesterKind>{RequesterKind::Row} << QStringList{u"Nothing to export"_s};
    }

    void exportStopsWithoutWriting()
    {
        QFETCH(EntryList, document);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, paths);
        QFETCH(QList<RequesterKind>, asked);
        QFETCH(QStringList, status);
        useReference(document, english);
        view.statusMessages.clear();
        requesters.rowAnswers = rows;
        requesters.pathAnswers = paths;
        editor.translations().exportForTranslation();
        QCOMPARE(requesters.requesterKinds(), asked);
        QCOMPARE(view.statusMessages, status);
        // In all three rows the folder afterwards holds only the reference file, so no export file
        // was written.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files),
                 QStringList{u"app-en.txt.strings.bin"_s});
    }

    // The ending chooses the format; a name without a known one is given ".xlf", and the question
    // about replacing a file names the file that would be written.
    void exportGivesANameWithoutEndingXliffs()
    {
        useReference(french, english);
        QFile existing(pathOf(u"out.xlf"_s));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        requesters.rowAnswers = {2};
        // "out" has no known ending, so the command asks about out.xlf, which exists. Answering No
        // reopens the Save requester, and with no path left the export ends.
        requesters.pathAnswers = {pathOf(u"out"_s)};
        requesters.promptAnswers = {PromptAnswer::No};
        editor.translations().exportForTranslation();
        QCOMPARE(requesters.requesterKinds(),
                 (QList<RequesterKind>{RequesterKind::Row, RequesterKind::Save,
                                       RequesterKind::YesNo, RequesterKind::Save}));
        QCOMPARE(requesters.asked[2].text, u"Replace out.xlf?"_s);
        // The empty out.xlf keeps its size of 0, so it was not replaced.
        QCOMPARE(QFileInfo(existing).size(), 0);
    }

    void exportFailureIsReported()
    {
        useReference(french, english);
        // The folder "missing" does not exist, so the write fails. The warning is flagged as an
        // error and starts with the TEXT_EXPORT_ERROR words and the native form of the path, each
        // on its own line.
        const QString path = pathOf(u"missing/out.csv"_s);
        requesters.rowAnswers = {2};
        requesters.pathAnswers = {path};
        editor.translations().exportForTranslation();
        QCOMPARE(requesters.warnings.size(), 1);
        QVERIFY(requesters.warnings[0].error);
        QVERIFY2(requesters.warnings[0].text.startsWith(u"Not exported:\n"_s +
                                                        QDir::toNativeSeparators(path) + u'\n'),
                 qPrintable(requesters.warnings[0].text));
        QVERIFY(!lastStatus().startsWith(u"Exported"_s));
    }

    // A finding goes out in the words the status bar gives it; those no entry of the list shows
    // have words of their own.
    void findingsAreWordedForTheTranslator_data()
    {
        // Each row names a check and whether the finding points to a document entry; the expected
        // words are catalogue keys, which this test's catalogue lacks.
        QTest::addColumn<int>("check");
        QTest::addColumn<bool>("withReference");
        QTest::addColumn<QString>("words");
        QTest::newRow("placeholders")
            << int(TranslationCheck::Placeholders) << true << u"FINDING_PLACEHOLDERS"_s;
        QTest::newRow("missing") << int(TranslationCheck::Missing) << true << u"FINDING_MISSING"_s;
        QTest::newRow("another Unicode form")
            << int(TranslationCheck::Normalization) << true << u"FINDING_NORMALIZATION"_s;
        QTest::newRow("one text translated differently")
            << int(TranslationCheck::Consistency) << true << u"FINDING_CONSISTENCY"_s;
        // The same Consistency check gets other words when the finding has no reference entry:
        // FINDING_TRANSLATED_ALIKE instead of FINDING_CONSISTENCY.
        QTest::newRow("texts translated alike")
            << int(TranslationCheck::Consistency) << false << u"FINDING_TRANSLATED_ALIKE"_s;
    }

    void findingsAreWordedForTheTranslator()
    {
        QFETCH(int, check);
        QFETCH(bool, withReference);
        QFETCH(QString, words);
        fillTable(state.documentTable, french);
        // The braces value-initialize the finding; only check and reference are set afterwards.
        TranslationFinding finding{};
        finding.check = TranslationCheck(check);
        finding.reference = withReference ? state.documentTable.firstEntry() : nullptr;
        // The catalogue of this test lacks these keys, so each shows as its key.
        QCOMPARE(editor.reference().findingNote(finding), words);
    }

    void importReportsThenAppliesAsOneStep_data()
    {
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<bool>>("ticked");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("status");
        // Against the French table, title's Temps and save's Enregistrer differ, empty gets Rien
        // where it had nothing, and quit's Quitter is unchanged. That gives 3 to apply and 1 the
        // same, while old, absent from the file, stays.
        const QStringList translated{u"title=Weather=Temps"_s, u"save=Save=Enregistrer"_s,
                                     u"quit=Quit=Quitter"_s, u"empty=Nothing=Rien"_s};
        const QStringList translatedTable{u"title=Temps"_s, u"save=Enregistrer"_s,
                                          u"open=Ouvrir"_s, u"quit=Quitter"_s,
                                          u"empty=Rien"_s,  u"old=Ancien"_s};
        QTest::newRow("matching sources")
            << translated << QStringList{} << QList<bool>{} << u"Apply 3, same 1, skip 0"_s
            << QStringList{} << translatedTable << u"Imported: 3"_s;
        // The first save applies. open's source "Open" is not the reference's "Open %1" (changed),
        // new is in the reference but not the table (lacking), and title has no translation
        // (empty). The second save repeats a key and gone is not in the reference. So the report
        // reads Apply 1, skip 5, with the skipped rows in file order.
        const QStringList mixed{u"save=Save=Enregistrer"_s, u"open=Open=Ouvrir %1"_s,
                                u"new=New=Nouveau"_s,       u"title=Weather="_s,
                                u"save=Save=Sauver"_s,      u"gone=Gone=Parti"_s};
        const QStringList skipped{u"open=changed"_s, u"new=lacking"_s, u"title=empty"_s,
                                  u"save=repeated"_s, u"gone=gone"_s};
        // The report's options in this order; the ticks answer them one to one.
        const QStringList options{u"Changed too"_s, u"Add keys"_s};
        QTest::newRow("passed over, nothing more allowed")
            << mixed << options << QList<bool>{false, false} << u"Apply 1, same 0, skip 5"_s
            << skipped << QStringList{u"title=Météo"_s,  u"save=Enregistrer"_s, u"open=Ouvrir"_s,
                                      u"quit=Quitter"_s, u"empty="_s,           u"old=Ancien"_s}
            << u"Imported: 1"_s;
        // Ticking the first option also takes open with its changed source, so 2 entries change.
        QTest::newRow("changed sources accepted")
            << mixed << options << QList<bool>{true, false} << u"Apply 1, same 0, skip 5"_s
            << skipped << QStringList{u"title=Météo"_s,  u"save=Enregistrer"_s, u"open=Ouvrir %1"_s,
                                      u"quit=Quitter"_s, u"empty="_s,           u"old=Ancien"_s}
            << u"Imported: 2"_s;
        // Ticking the second appends new after old, at the table's end.
        QTest::newRow("missing keys added at the end")
            << mixed << options << QList<bool>{false, true} << u"Apply 1, same 0, skip 5"_s
            << skipped << QStringList{u"title=Météo"_s,  u"save=Enregistrer"_s, u"open=Ouvrir"_s,
                                      u"quit=Quitter"_s, u"empty="_s,           u"old=Ancien"_s,
                                      u"new=Nouveau"_s}
            << u"Imported: 2"_s;
        // With both ticked, open comes in and gone is appended after new, giving 4; with only the
        // second ticked, gone stays out.
        QTest::newRow("both") << mixed << options << QList<bool>{true, true}
                              << u"Apply 1, same 0, skip 5"_s << skipped
                              << QStringList{u"title=Météo"_s,    u"save=Enregistrer"_s,
                                             u"open=Ouvrir %1"_s, u"quit=Quitter"_s,
                                             u"empty="_s,         u"old=Ancien"_s,
                                             u"new=Nouveau"_s,    u"gone=Parti"_s}
                              << u"Imported: 4"_s;
        // With no changed source only "Add keys" is offered, and the report is shown although
        // nothing applies outright.
        QTest::newRow("only a missing key, offered alone")
            << QStringList{u"new=New=Nouveau"_s} << QStringList{u"Add keys"_s} << QList<bool>{true}
            << u"Apply 0, same 0, skip 1"_s << QStringList{u"new=lacking"_s}
            << QStringList{u"title=Météo"_s, u"save=Save"_s,  u"open=Ouvrir"_s, u"quit=Quitter"_s,
                           u"empty="_s,      u"old=Ancien"_s, u"new=Nouveau"_s}
            << u"Imported: 1"_s;
    }

    // The report comes before anything changes; what the user accepts is one step, which undo
    // takes back whole and redo makes again.
    void importReportsThenAppliesAsOneStep()
    {
        QFETCH(QStringList, units);
        QFETCH(QStringList, options);
        QFETCH(QList<bool>, ticked);
        QFETCH(QString, report);
        QFETCH(QStringList, skipped);
        QFETCH(QStringList, after);
        QFETCH(QString, status);
        useReference(french, english);
        const QStringList before = documentTexts();
        const QString path = storeExchange(u"back.csv"_s, units);
        QVERIFY(!path.isEmpty());
        requesters.pathAnswers = {path};
        // A list answer accepts the report, and its ticks are the options' answers; a nullopt
        // answer cancels it instead.
        requesters.reportAnswers = {ticked};
        editor.translations().importTranslations();
        QVERIFY2(requesters.warnings.isEmpty(), qPrintable(requesters.warnings.value(0).text));
        QCOMPARE(requesters.requesterKinds(),
                 (QList<RequesterKind>{RequesterKind::Open, RequesterKind::Report}));
        QCOMPARE(requesters.asked[0].pattern, exchangeRequesterPattern(u"Translations"_s));
        QCOMPARE(requesters.asked[1].text, report);
        // The pattern is the button label followed by the options, joined by '|', e.g.
        // "Apply|Changed too|Add keys".
        QCOMPARE(requesters.asked[1].pattern, (QStringList{u"Apply"_s} + options).join(u'|'));
        QCOMPARE(rowTexts(requesters.tablesShown.last()), skipped);
        QVERIFY(requesters.warnings.isEmpty());
        QCOMPARE(documentTexts(), after);
        QCOMPARE(lastStatus(), status);
        QCOMPARE(view.windowTitle, markedTitle);
        // view.items follows the table, so appended keys show as new rows.
        QCOMPARE(view.items.size(), after.size());
        // MENU_UNDO's %1 is filled with the step's name, Import.
        QCOMPARE(view.history.undoText, u"Undo Import"_s);

        // A single undo restores the whole earlier table and the plain title and leaves nothing
        // more to undo, so the import was one step. Redo brings every accepted change back at
        // once.
        editor.history().undo();
        QCOMPARE(documentTexts(), before);
        QCOMPARE(view.items.size(), before.size());
        QCOMPARE(view.windowTitle, plainTitle);
        QVERIFY(!view.history.canUndo);
        editor.history().redo();
        QCOMPARE(documentTexts(), after);
        QCOMPARE(view.items.size(), after.size());
    }

    // A changed source shows what changed where the user points at its row.
    void importShowsWhatChangedInASource()
    {
        useReference(french, english);
        requesters.pathAnswers = {storeExchange(u"back.csv"_s, {u"open=Open=Ouvrir %1"_s})};
        editor.translations().importTranslations();
        QCOMPARE(requesters.tablesShown.size(), 1);
        // The tip gives the file's source first and the reference's value second.
        QCOMPARE(requesters.tablesShown[0].rowTips, QStringList{u"Open -> Open %1"_s});
    }

    void importChangesNothingUnlessApplied_data()
    {
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QList<std::optional<QList<bool>>>>("answers");
        QTest::addColumn<QList<RequesterKind>>("asked");
        QTest::addColumn<QStringList>("status");
        const QList<RequesterKind> reported{RequesterKind::Open, RequesterKind::Report};
        // nullopt cancels the Report requester: it was asked, but no status follows.
        QTest::newRow("cancelled report")
            << QStringList{u"save=Save=Enregistrer"_s}
            << QList<std::optional<QList<bool>>>{std::nullopt} << reported << QStringList{};
        // title's translation matches and empty's is empty, so nothing can apply: the report is
        // never shown, only "Nothing to import".
        QTest::newRow("every translation there already")
            << QStringList{u"title=Weather=Météo"_s, u"empty=Nothing="_s}
            << QList<std::optional<QList<bool>>>{} << QList<RequesterKind>{RequesterKind::Open}
            << QStringList{u"Nothing to import"_s};
        // save has no translation, the first title matches and the second title repeats a key, so
        // again no report appears.
        QTest::newRow("only empty translations and repeated keys")
            << QStringList{u"save=Save="_s, u"title=Weather=Météo"_s, u"title=Weather=Temps"_s}
            << QList<std::optional<QList<bool>>>{} << QList<RequesterKind>{RequesterKind::Open}
            << QStringList{u"Nothing to import"_s};
        // open could come in with its changed source, so the report is shown; leaving its one
        // option unticked leads to "Nothing to import".
        QTest::newRow("what could come in left unticked")
            << QStringList{u"open=Open=Ouvrir %1"_s}
            << QList<std::optional<QList<bool>>>{QList<bool>{false}} << reported
            << QStringList{u"Nothing to import"_s};
    }

    void importChangesNothingUnlessApplied()
    {
        QFETCH(QStringList, units);
        QFETCH(QList<std::optional<QList<bool>>>, answers);
        QFETCH(QList<RequesterKind>, asked);
        QFETCH(QStringList, status);
        useReference(french, english);
        view.statusMessages.clear();
        requesters.pathAnswers = {storeExchange(u"back.csv"_s, units)};
        requesters.reportAnswers = answers;
        editor.translations().importTranslations();
        QCOMPARE(requesters.requesterKinds(), asked);
        QCOMPARE(view.statusMessages, status);
        // In every row the table, the title and the history stay as useReference left them.
        QCOMPARE(entriesOf(state.documentTable), french);
        QCOMPARE(view.windowTitle, plainTitle);
        QVERIFY(!view.history.canUndo);
    }

    // Without a reference the sources are not compared, and the report says so.
    void importWithoutReferenceTakesEverySource()
    {
        // With no reference chosen, the source "Whatever" is not compared and the unit applies as
        // it is.
        showDocument(french, pathOf(u"app-fr"_s), plainTitle);
        requesters.pathAnswers = {storeExchange(u"back.csv"_s, {u"open=Whatever=Ouvrir %1"_s})};
        requesters.reportAnswers = {QList<bool>{}};
        editor.translations().importTranslations();
        // The TEXT_IMPORT_UNCOMPARED words follow the counts on a line of their own.
        QCOMPARE(requesters.asked.last().text, u"Apply 1, same 0, skip 0\nUncompared"_s);
        QVERIFY(documentTexts().contains(u"open=Ouvrir %1"_s));
    }

    void importReadFailureIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // With no bytes no file is written, so the path does not exist.
        QTest::newRow("missing file") << u"gone.csv"_s << QByteArray() << u"Missing"_s;
        // A CSV header followed by a row of raw bytes, which the reader turns away as not a
        // translations file.
        QTest::newRow("not what its ending says")
            << u"bad.csv"_s << QByteArray("key,reference,translation\n\xff,\xfe,\xfd")
            << u"Not translations"_s;
    }

    void importReadFailureIsReported()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        useReference(french, english);
        const QString path = pathOf(name);
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        requesters.pathAnswers = {path};
        editor.translations().importTranslations();
        // A read failure stops after the Open requester, before any report.
        QCOMPARE(requesters.requesterKinds(), QList<RequesterKind>{RequesterKind::Open});
        QCOMPARE(requesters.warnings.size(), 1);
        QVERIFY(requesters.warnings[0].error);
        // The error text is the TEXT_IMPORT_ERROR words, the native path and the reason, each on
        // its own line.
        QCOMPARE(requesters.warnings[0].text,
                 u"Not imported:\n"_s + QDir::toNativeSeparators(path) + u'\n' + reason);
        QCOMPARE(entriesOf(state.documentTable), french);
    }
};

QTEST_GUILESS_MAIN(TestCommandsTranslations)
#include "tst_commands_translations.moc"
