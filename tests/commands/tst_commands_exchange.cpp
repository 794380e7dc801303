/*
 * Tests importing a text file as the document, exporting the document to one, and opening a
 * document named at start-up. Each test gets a fresh temporary folder, a catalogue table of
 * display texts keyed by name, and a two-entry document whose base is /documents/old. File
 * requesters take their answers from requesters.pathAnswers, and warnings are collected in
 * requesters.warnings for checking. showDocumentWithChanges() sets up a window with a selection,
 * typed fields and a marked title, and verifyWindowUntouched() proves a command left all of it
 * alone. Results are judged by the document table, documentBase, the files left in the folder and
 * the warning lines.
 */
#include "commandtest.h"
#include "faultinjection.h"
#include "testfixtures.h"
#include "workingfolderguard.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Texts the commands look up by key for titles, file filters and warnings; keys absent from it,
// such as TEXT_IMPORT_ERROR and the REASON_ keys, appear below as the bare key.
const EntryList catalogue{{u"WINDOW_IMPORT"_s, u"Import a text file"_s},
                          {u"WINDOW_EXPORT"_s, u"Export to a text file"_s},
                          {u"FILE_TEXT"_s, u"Text files"_s},
                          {u"WINDOW_ERROR"_s, u"Error"_s},
                          {u"TEXT_EXPORT_ERROR"_s, u"The file could not be exported:"_s}};

// The document open in the editor before each command.
const EntryList document{{u"old"_s, u"v\nw"_s}, {u"other"_s, QString()}};
// Every cancelled or failed command below must leave this base in place.
const QString documentBase = u"/documents/old"_s;
// Each entry becomes one line, a braced key followed by the value, with the value's line break
// written as backslash-n; an empty value leaves just the braced key. Export must write exactly
// these bytes.
const QByteArray documentAsText = textFileBytes({u"{old}v\\nw"_s, u"{other}"_s});

// What the import fixtures hold.
const EntryList stored{{u"a"_s, u"1"_s}, {u"b"_s, u"x\ny"_s}};
const QByteArray storedAsText = textFileBytes({u"{a}1"_s, u"{b}x\\ny"_s});

} // namespace

class TestCommandsExchange : public Quillet::CommandTest
{
    Q_OBJECT

private:
    // Replaced in each init(), so every test starts in a new, empty folder; the previous
    // QTemporaryDir removes its folder when it is released.
    std::unique_ptr<QTemporaryDir> folder;

    // Absolute path of a name inside the test folder.
    QString pathOf(const QString &name) const { return folder->filePath(name); }

    // The window as the user left it: the document listed, its second entry selected and shown
    // with an edit in progress, and unsaved changes.
    void showDocumentWithChanges()
    {
        editor.listing().displayAll();
        view.selectIndex(1);
        // Typed after the selection, so the fields no longer match the selected entry and any
        // rewrite shows.
        view.setKeyText(u"typed key"_s);
        view.setValueText(u"typed value"_s);
        // Set by hand, since no command has run to mark it.
        view.windowTitle = markedTitle;
    }

    // Fails the test unless the list, the fields, the status counter and the title are exactly
    // as showDocumentWithChanges() left them.
    void verifyWindowUntouched()
    {
        QCOMPARE(view.itemTexts(), (QStringList{u"old"_s, u"other"_s}));
        QCOMPARE(view.selected, 1);
        QCOMPARE(view.key, u"typed key"_s);
        QCOMPARE(view.value, u"typed value"_s);
        QCOMPARE(view.statusText, u"2/2"_s);
        QCOMPARE(view.windowTitle, markedTitle);
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        // Stops the test if the temporary folder could not be made.
        QVERIFY(folder->isValid());
        resetEditor();
        fillTable(state.catalogueTable, catalogue);
        fillTable(state.documentTable, document);
        state.documentBase = documentBase;
    }

    void requestersOfferTextFiles_data()
    {
        QTest::addColumn<bool>("importing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("proposed");
        // No file of the document's name exists: Import proposes its folder, Export its text file.
        QTest::newRow("import") << true << u"Import a text file"_s << u"/documents/"_s;
        QTest::newRow("export") << false << u"Export to a text file"_s << u"/documents/old.txt"_s;
    }

    void requestersOfferTextFiles()
    {
        QFETCH(bool, importing);
        QFETCH(QString, title);
        QFETCH(QString, proposed);
        // No path answer is queued; the test only reads what the requester was asked.
        importing ? editor.document().importDocument() : editor.document().exportDocument();
        QCOMPARE(requesters.requesterKinds(),
                 QList{importing ? RequesterKind::Open : RequesterKind::Save});
        // The title is the catalogue text for WINDOW_IMPORT or WINDOW_EXPORT.
        QCOMPARE(requesters.asked[0].title, title);
        QCOMPARE(requesters.asked[0].text, proposed);
        // The filter is the FILE_TEXT text, then " (*.txt)", a bar and the bare pattern.
        QCOMPARE(requesters.asked[0].pattern, u"Text files (*.txt)|*.txt"_s);
    }

    void requestersShowTheKeysWithoutCatalogue()
    {
        // With the catalogue emptied, every looked-up text falls back to its key.
        state.catalogueTable.clear();
        editor.document().importDocument();
        editor.document().exportDocument();
        QCOMPARE(requesters.asked.size(), 2);
        QCOMPARE(requesters.asked[0].title, u"WINDOW_IMPORT"_s);
        QCOMPARE(requesters.asked[1].title, u"WINDOW_EXPORT"_s);
        // Both requesters get the same filter, built on the bare key.
        QCOMPARE(requesters.filePatterns(), QStringList(2, u"FILE_TEXT (*.txt)|*.txt"_s));
    }

    void importReplacesTheDocument_data()
    {
        // base is what documentBase must hold afterwards: on import a ".txt" ending is cut in any
        // letter case, and any other name, even "notes_txt", is kept whole.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("base");
        QTest::newRow("ending in small letters") << u"words.txt"_s << u"words"_s;
        QTest::newRow("ending in capitals") << u"WORDS.TXT"_s << u"WORDS"_s;
        QTest::newRow("mixed-case ending") << u"Words.Txt"_s << u"Words"_s;
        QTest::newRow("other ending kept whole") << u"data.csv"_s << u"data.csv"_s;
        QTest::newRow("no ending kept whole") << u"glossary"_s << u"glossary"_s;
        QTest::newRow("ending without its dot kept whole") << u"notes_txt"_s << u"notes_txt"_s;
    }

    // Import takes the file's place as the document: a later Save writes base + ".txt.strings.bin"
    // beside it. Only a ".txt" ending is cut from the base.
    void importReplacesTheDocument()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, base);
        QVERIFY(writeWholeFile(pathOf(fileName), storedAsText));
        showDocumentWithChanges();
        requesters.pathAnswers = {pathOf(fileName)};
        editor.document().importDocument();

        // The table takes the file's entries, and the list shows them with nothing selected and
        // the typed fields cleared.
        QCOMPARE(entriesOf(state.documentTable), stored);
        QCOMPARE(state.documentBase, pathOf(base));
        QCOMPARE(view.itemTexts(), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(view.selected, -1);
        QCOMPARE(view.key, QString());
        QCOMPARE(view.value, QString());
        QCOMPARE(view.statusText, u"2/2"_s);
        QCOMPARE(view.windowTitle, plainTitle); // a fresh table, with a fresh history
        QVERIFY(requesters.warnings.isEmpty());
    }

    void importOfAFileWithoutEntriesEmptiesTheDocument()
    {
        // A file with no entry lines empties the table but still sets the base, cut to "empty".
        QVERIFY(writeWholeFile(pathOf(u"empty.txt"_s), textFileBytes({})));
        showDocumentWithChanges();
        requesters.pathAnswers = {pathOf(u"empty.txt"_s)};
        editor.document().importDocument();
        QCOMPARE(state.documentTable.size(), 0);
        QCOMPARE(state.documentBase, pathOf(u"empty"_s));
        QVERIFY(view.items.isEmpty());
        QCOMPARE(view.statusText, u"0/0"_s);
        QCOMPARE(view.windowTitle, plainTitle);
    }

    void failedImportChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("reason"); // empty: nothing to report
        QTest::newRow("cancelled") << QString() << QString();
        // An empty answer is a cancel and produces no warning; each other row warns with the
        // reason key.
        QTest::newRow("missing file") << u"missing.txt"_s << u"REASON_MISSING"_s;
        QTest::newRow("folder") << u"folder.txt"_s << u"REASON_FOLDER"_s;
        // old.txt exists beside it, so this row shows that Import does not add the ending to a
        // name.
        QTest::newRow("the proposed base, which has no such file")
            << u"old"_s << u"REASON_MISSING"_s;
    }

    void failedImportChangesNothing()
    {
        QFETCH(QString, answer);
        QFETCH(QString, reason);
        // folder.txt is made a folder for the "folder" row, and old.txt is written for the "old"
        // row.
        QVERIFY(QDir(folder->path()).mkdir(u"folder.txt"_s));
        QVERIFY(writeWholeFile(pathOf(u"old.txt"_s), storedAsText));
        showDocumentWithChanges();
        // An empty answer stays empty, standing for a cancel; any other answer is made a path in
        // the test folder.
        requesters.pathAnswers = {answer.isEmpty() ? answer : pathOf(answer)};
        editor.document().importDocument();

        QCOMPARE(entriesOf(state.documentTable), document);
        QCOMPARE(state.documentBase, documentBase);
        verifyWindowUntouched();
        if (reason.isEmpty()) {
            QVERIFY(requesters.warnings.isEmpty());
            return;
        }
        QCOMPARE(requesters.warnings.size(), 1);
        // The warning has three lines: the TEXT_IMPORT_ERROR key, which is absent from the
        // catalogue, then the chosen path, then the reason.
        QCOMPARE(requesters.warnings[0].text.split(u'\n'),
                 (QStringList{u"TEXT_IMPORT_ERROR"_s, pathOf(answer), reason}));
    }

    void exportWritesTheTable_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("base");
        // On export, a name without the exact lower-case ".txt" gets it added, so "list" becomes
        // list.txt; a name that already ends so is written as given, and only that one ending is
        // dropped from the base.
        QTest::newRow("no ending") << u"list"_s << u"list.txt"_s << u"list"_s;
        QTest::newRow("exact ending removed") << u"list.txt"_s << u"list.txt"_s << u"list"_s;
        // Unlike import, a capital or mixed-case ending is not recognised: "LIST.TXT" is written
        // as LIST.TXT.txt and kept whole as the base.
        QTest::newRow("ending in capitals kept")
            << u"LIST.TXT"_s << u"LIST.TXT.txt"_s << u"LIST.TXT"_s;
        QTest::newRow("mixed-case ending kept")
            << u"list.Txt"_s << u"list.Txt.txt"_s << u"list.Txt"_s;
        QTest::newRow("one of two endings removed")
            << u"list.txt.txt"_s << u"list.txt.txt"_s << u"list.txt"_s;
        // old.txt already holds the stored entries and is overwritten with the document.
        QTest::newRow("existing file replaced") << u"old.txt"_s << u"old.txt"_s << u"old"_s;
    }

    void exportWritesTheTable()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QString, base);
        QVERIFY(writeWholeFile(pathOf(u"old.txt"_s), storedAsText));
        showDocumentWithChanges();
        requesters.pathAnswers = {pathOf(answer)};
        editor.document().exportDocument();

        // The file holds the document's own entries, not the stored ones, and the export changes
        // neither the table nor the window.
        QCOMPARE(readWholeFile(pathOf(written)), documentAsText);
        // Nothing else is left behind, such as a temporary file.
        QStringList expectedFiles{written, u"old.txt"_s};
        // The duplicate goes for the row that writes old.txt itself, and sorting matches the name
        // order asked of entryList.
        expectedFiles.removeDuplicates();
        expectedFiles.sort();
        // Hidden files are listed too, so a leftover hidden temporary file would also fail the
        // comparison.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 expectedFiles);
        QCOMPARE(state.documentBase, pathOf(base));
        QCOMPARE(entriesOf(state.documentTable), document);
        verifyWindowUntouched();
        QVERIFY(requesters.warnings.isEmpty());
    }

    void exportWithoutANameChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        // ".txt" alone leaves no name once the ending is dropped, and it gives the same result as
        // a cancel.
        QTest::newRow("only the ending") << u".txt"_s;
    }

    void exportWithoutANameChangesNothing()
    {
        QFETCH(QString, answer);
        // A relative name would be written to the working folder.
        WorkingFolderGuard workingFolder;
        QVERIFY(workingFolder.enter(folder->path()));
        showDocumentWithChanges();
        requesters.pathAnswers = {answer};
        editor.document().exportDocument();

        // No file or folder at all, hidden ones included, may appear in the working folder.
        QVERIFY(
            QDir(folder->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QCOMPARE(state.documentBase, documentBase);
        verifyWindowUntouched();
        QVERIFY(requesters.warnings.isEmpty());
    }

    // The document must not take the name of a file that was never written, and the user is told.
    void failedExportIsReportedAndKeepsTheDocumentName()
    {
        const QString file =
            prepareWriteFault(WriteFault::FolderAtTarget, folder->path(), u"list.txt"_s);
        QVERIFY(!file.isEmpty());
        showDocumentWithChanges();
        requesters.pathAnswers = {file};
        editor.document().exportDocument();

        QCOMPARE(requesters.warnings.size(), 1);
        // The title and first line are the catalogue texts for WINDOW_ERROR and TEXT_EXPORT_ERROR.
        QCOMPARE(requesters.warnings[0].title, u"Error"_s);
        const QStringList lines = requesters.warnings[0].text.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"The file could not be exported:"_s);
        QCOMPARE(lines[1], file);
        // The reason comes from the catalogue, which names it by this key.
        QCOMPARE(lines[2], u"REASON_FOLDER"_s);
        // The folder still stands, so the export did not replace it.
        QVERIFY(QFileInfo(file).isDir());
        QCOMPARE(state.documentBase, documentBase);
        verifyWindowUntouched();
    }

    void startupImport_data()
    {
        QTest::addColumn<QString>("fileName");
        // fileName is the file written in the folder and parameter the start-up argument; loads
        // and base give the expected table and documentBase.
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("base");
        // Only a name ending in ".txt", in any letter case, is opened; the base drops the ending
        // and keeps the rest, folder part included.
        QTest::newRow("ending in small letters")
            << u"menu.txt"_s << u"menu.txt"_s << true << u"menu"_s;
        QTest::newRow("ending in capitals") << u"MENU.TXT"_s << u"MENU.TXT"_s << true << u"MENU"_s;
        QTest::newRow("mixed case keeps the base's case")
            << u"Menu.Txt"_s << u"Menu.Txt"_s << true << u"Menu"_s;
        QTest::newRow("folder part kept")
            << u"sub/Menu.TXT"_s << u"sub/Menu.TXT"_s << true << u"sub/Menu"_s;
        // The named file does not exist, so nothing loads and the base stays empty.
        QTest::newRow("missing file") << u"menu.txt"_s << u"other.txt"_s << false << QString();
        QTest::newRow("other ending") << u"menu.csv"_s << u"menu.csv"_s << false << QString();
        QTest::newRow("ending without its dot")
            << u"menu_txt"_s << u"menu_txt"_s << false << QString();
        // "txt" is shorter than the four-character ".txt" ending, so it is not accepted.
        QTest::newRow("shorter than the ending") << u"txt"_s << u"txt"_s << false << QString();
    }

    // A relative parameter is read from the working folder, which start-up makes the program's;
    // the base stays relative, as given.
    void startupImport()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, parameter);
        QFETCH(bool, loads);
        QFETCH(QString, base);
        // Creates the "sub" folder for the folder-part row; for the other rows the path is the
        // test folder itself.
        QVERIFY(QDir(folder->path()).mkpath(QFileInfo(pathOf(fileName)).path()));
        QVERIFY(writeWholeFile(pathOf(fileName), storedAsText));
        // Cleared so that a row that does not load shows an empty table and an empty base.
        state.documentTable.clear();
        state.documentBase.clear();
        WorkingFolderGuard workingFolder;
        QVERIFY(workingFolder.enter(folder->path()));
        editor.document().openStartupDocument(parameter);

        QCOMPARE(state.documentBase, base);
        QCOMPARE(entriesOf(state.documentTable), loads ? stored : EntryList{});
        QCOMPARE(view.windowTitle, plainTitle);
        // A file that is not there, and a name of another ending, are reported.
        QCOMPARE(requesters.warnings.size(), loads ? 0 : 1);
    }

    void startupImportByAbsolutePath()
    {
        // An absolute parameter is opened without entering the folder, and the base stays absolute
        // with the ending cut.
        QVERIFY(writeWholeFile(pathOf(u"Menu.TXT"_s), storedAsText));
        state.documentTable.clear();
        state.documentBase.clear();
        editor.document().openStartupDocument(pathOf(u"Menu.TXT"_s));
        QCOMPARE(state.documentBase, pathOf(u"Menu"_s));
        QCOMPARE(entriesOf(state.documentTable), stored);
    }
};

// Builds main() with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCommandsExchange)
#include "tst_commands_exchange.moc"
