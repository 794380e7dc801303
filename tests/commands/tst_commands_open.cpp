/*
 * Drives the New, Open and Merge commands and the file requesters through `editor.document()`,
 * with the requesters answering from queued lists (`pathAnswers`, `promptAnswers`) taken in turn
 * and recording each request in `asked` and each warning in `warnings`. Each slot first builds a
 * document with `showDocument` or by opening a stored table, sets the answers, runs one command,
 * and then compares the table, the view's items, fields, status and title, and
 * `state.documentBase`. The data-driven slots vary a file name, a command or a refused file. The
 * merge slots also check that a merge which reads nothing leaves the undo history and the mark
 * untouched.
 */
#include "documentcommandtest.h"
#include "testfixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

// New, Open and Merge: what they read, what they leave alone, and where a later Save writes.
class TestCommandsOpen : public Quillet::DocumentCommandTest
{
    Q_OBJECT

private slots:
    // Each slot starts from the state `resetDocumentTest` gives; a failed reset fails the slot
    // before any command runs.
    void init() { QVERIFY(resetDocumentTest()); }

    // The title decides whether New sees unsaved changes: `markedTitle` carries the mark and
    // `plainTitle` does not.
    void newDocumentEmptiesEverything_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("with the mark") << markedTitle;
        QTest::newRow("without the mark") << plainTitle;
    }

    // The queued Cancel after No is only reached if New or Quit ask a second question, and the
    // unchanged list of requester kinds after Quit shows that neither does.
    void newDocumentEmptiesEverything()
    {
        QFETCH(QString, title);
        showDocument(numbered(u"k"_s, 3), pathOf(u"menu"_s), title);
        // Text typed into the key and value fields but not yet applied must be cleared by New as
        // well.
        view.key = u"typed"_s;
        view.value = u"text"_s;
        // With the mark, New asks first; No discards the changes.
        requesters.promptAnswers = {PromptAnswer::No, PromptAnswer::Cancel};
        editor.document().newDocument();
        // A question is expected only for the marked row: one YesNoCancel, and nothing for the
        // plain one.
        const QList<RequesterKind> asked = title == markedTitle
                                               ? QList<RequesterKind>{RequesterKind::YesNoCancel}
                                               : QList<RequesterKind>{};
        QCOMPARE(requesters.requesterKinds(), asked);
        QCOMPARE(state.documentTable.size(), 0);
        QCOMPARE(state.documentTable.currentEntry(), nullptr);
        QVERIFY(view.items.isEmpty());
        QCOMPARE(view.key, QString());
        QCOMPARE(view.value, QString());
        // The status counter reads "0/0" for an empty table with no current entry.
        QCOMPARE(view.statusText, u"0/0"_s);
        QCOMPARE(state.documentBase, QString());
        // The changes were given up: the empty table starts clean.
        QCOMPARE(view.windowTitle, plainTitle);
        // Quit right after New must add no requester, because the emptied table counts as clean.
        editor.document().quitProgram();
        QCOMPARE(requesters.requesterKinds(), asked);
        QVERIFY(view.ended);
    }

    // The ending ".txt.strings.bin" is stripped without regard to case, and Save writes the base
    // with the lowercase ending: "Glossary.TXT.Strings.BIN" gives base "Glossary" and saves
    // "Glossary.txt.strings.bin". Any other name is kept whole as the base, so "glossary.dat"
    // saves as "glossary.dat.txt.strings.bin".
    void openTakesTheBaseFromTheChosenName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("savedName");
        QTest::newRow("ending") << u"glossary.txt.strings.bin"_s << u"glossary"_s
                                << u"glossary.txt.strings.bin"_s;
        QTest::newRow("ending in capitals")
            << u"Glossary.TXT.Strings.BIN"_s << u"Glossary"_s << u"Glossary.txt.strings.bin"_s;
        QTest::newRow("other ending keeps the whole name")
            << u"glossary.dat"_s << u"glossary.dat"_s << u"glossary.dat.txt.strings.bin"_s;
        // The dot belongs to the ending, so "glossarytxt.strings.bin" does not match and gets the
        // full ending appended.
        QTest::newRow("ending without its dot")
            << u"glossarytxt.strings.bin"_s << u"glossarytxt.strings.bin"_s
            << u"glossarytxt.strings.bin.txt.strings.bin"_s;
    }

    void openTakesTheBaseFromTheChosenName()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QString, savedName);
        // The file holds four entries while the shown document has two others under the mark, so
        // the table on screen after Open tells which one was read.
        const EntryList stored = numbered(u"new"_s, 4);
        const QString path = pathOf(name);
        QVERIFY(storeTable(path, stored));
        showDocument(numbered(u"old"_s, 2), pathOf(u"previous"_s), markedTitle);
        view.key = u"typed"_s;
        // The No answers the save question and discards the marked changes; the path answers the
        // Open requester that follows.
        requesters.pathAnswers = {path};
        requesters.promptAnswers = {PromptAnswer::No};
        editor.document().openDocument();

        // First the question about the unsaved changes, naming the document, then the requester.
        QCOMPARE(requesters.requesterKinds(),
                 (QList{RequesterKind::YesNoCancel, RequesterKind::Open}));
        QCOMPARE(requesters.asked[0].title, u"Open"_s);
        QCOMPARE(requesters.asked[0].text, u"Save first?"_s);
        QCOMPARE(requesters.asked[1].title, u"Open"_s);
        // The document's own file does not exist, so the requester opens in its folder.
        QCOMPARE(requesters.asked[1].text, folder->path() + u'/');
        // The Open requester filters by the binary table pattern.
        QCOMPARE(requesters.asked[1].pattern, binaryPattern);
        QCOMPARE(entriesOf(state.documentTable), stored);
        QCOMPARE(view.itemTexts(), keysOf(stored));
        // The typed key is dropped along with the old table.
        QCOMPARE(view.key, QString());
        QCOMPARE(view.statusText, u"4/4"_s);
        // `documentBase` holds the folder path plus the stripped base, not the chosen file's full
        // name.
        QCOMPARE(state.documentBase, pathOf(base));
        // The opened table is the file's: no mark.
        QCOMPARE(view.windowTitle, plainTitle);

        // Save writes beside the chosen file, never over it and never in another folder.
        QMap<QString, QByteArray> expected = folderSnapshot(folder->path());
        // Only `savedName` may appear or change in the folder; for rows whose chosen name differs
        // from it, the chosen file must keep its bytes.
        expected.insert(savedName, binaryTableBytes(stored));
        QVERIFY(editor.document().saveDocument());
        QCOMPARE(folderSnapshot(folder->path()), expected);
    }

    // Each requester proposes the document's file by its whole name, ending included, so that
    // Enter takes it: a requester adds no ending, and the document's name has none. An open
    // requester proposes only a file that exists, else the document's folder.
    void fileRequestersProposeTheDocumentsFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("base");      // the document's name; empty while untitled
        QTest::addColumn<QStringList>("files"); // the files that exist
        QTest::addColumn<QString>("proposed");  // in the folder; "/" for the folder itself
        // Both the table and the text file exist for base "menu". Open and Save As propose the
        // table, while Import and Export propose the text file.
        const QStringList both{u"menu.txt.strings.bin"_s, u"menu.txt"_s};
        const QStringList none;
        QTest::newRow("open") << u"open"_s << u"menu"_s << both << u"menu.txt.strings.bin"_s;
        QTest::newRow("open, no file yet") << u"open"_s << u"menu"_s << none << u"/"_s;
        QTest::newRow("open, untitled") << u"open"_s << QString() << both << QString();
        QTest::newRow("import") << u"import"_s << u"menu"_s << both << u"menu.txt"_s;
        QTest::newRow("import, only the table")
            << u"import"_s << u"menu"_s << QStringList{u"menu.txt.strings.bin"_s} << u"/"_s;
        QTest::newRow("import, untitled") << u"import"_s << QString() << both << QString();
        QTest::newRow("save as") << u"save as"_s << u"menu"_s << both << u"menu.txt.strings.bin"_s;
        // Save As proposes the table name even when no file exists yet, unlike Open.
        QTest::newRow("save as, no file yet")
            << u"save as"_s << u"menu"_s << none << u"menu.txt.strings.bin"_s;
        QTest::newRow("save as, untitled") << u"save as"_s << QString() << none << QString();
        QTest::newRow("export") << u"export"_s << u"menu"_s << none << u"menu.txt"_s;
        QTest::newRow("export, untitled") << u"export"_s << QString() << none << QString();
    }

    void fileRequestersProposeTheDocumentsFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, base);
        QFETCH(QStringList, files);
        QFETCH(QString, proposed);
        const EntryList stored = numbered(u"stored"_s, 2);
        // Names ending in ".bin" become stored tables. Any other name becomes a text file whose
        // single line gives key "stored0", which the import check below reads back.
        for (const QString &name : files) {
            QVERIFY(name.endsWith(u".bin"_s)
                        ? storeTable(pathOf(name), stored)
                        : writeWholeFile(pathOf(name), textFileBytes({u"{stored0}v"_s})));
        }
        // An empty base makes the document untitled, and every command then proposes an empty
        // name.
        showDocument(numbered(u"k"_s, 3), base.isEmpty() ? QString() : pathOf(base), plainTitle);
        // The proposal maps to a path: empty stays empty, "/" means the folder with a trailing
        // slash, and anything else is a file in the folder.
        const QString expected = proposed.isEmpty()   ? QString()
                                 : proposed == u"/"_s ? folder->path() + u'/'
                                                      : pathOf(proposed);
        // The proposal taken as it stands, as Enter takes it.
        requesters.pathAnswers = {expected};
        if (command == u"open")
            editor.document().openDocument();
        else if (command == u"import")
            editor.document().importDocument();
        else if (command == u"save as")
            editor.document().saveDocumentAs();
        else
            editor.document().exportDocument();
        // The plain title means no save question comes first, so the only request is the file
        // requester.
        QCOMPARE(requesters.asked.size(), 1);
        QCOMPARE(requesters.asked[0].text, expected);
        // For an Open that proposes the table, the stored entries must be loaded, which shows the
        // proposed path was read as given.
        if (command == u"open" && proposed.endsWith(u".bin"_s)) {
            QVERIFY(requesters.warnings.isEmpty());
            QCOMPARE(entriesOf(state.documentTable), stored);
        }
        if (command == u"import" && proposed.endsWith(u".txt"_s)) {
            QVERIFY(requesters.warnings.isEmpty());
            QCOMPARE(keysOf(entriesOf(state.documentTable)), QStringList{u"stored0"_s});
        }
        // Saved under the proposed name: the ending is not doubled.
        if ((command == u"save as" || command == u"export") && !proposed.isEmpty()) {
            QVERIFY(requesters.warnings.isEmpty());
            QVERIFY(QFileInfo(expected).isFile());
            QCOMPARE(state.documentBase, pathOf(base));
        }
    }

    // Each row ends in a refused Open: an empty answer for Cancel, a file that does not exist, a
    // damaged table, or a folder named like a table.
    void refusedOpenChangesNothing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("cancel") << QString();
        QTest::newRow("missing file") << u"missing.txt.strings.bin"_s;
        QTest::newRow("negative entry count") << u"damaged.txt.strings.bin"_s;
        QTest::newRow("a folder") << u"folder.txt.strings.bin"_s;
    }

    void refusedOpenChangesNothing()
    {
        QFETCH(QString, chosen);
        // The bytes written here are the damaged table that the "negative entry count" row
        // chooses.
        QVERIFY(writeWholeFile(pathOf(u"damaged.txt.strings.bin"_s),
                               leBytes({2, 2048, 0x8000, 0, 1, u"k"_s, 1, u"v"_s, 0})));
        // A folder carrying the table ending hands Open a path that is not a file.
        QVERIFY(QDir(folder->path()).mkdir(u"folder.txt.strings.bin"_s));
        const EntryList entries = numbered(u"k"_s, 3);
        showDocument(entries, pathOf(u"menu"_s), markedTitle);
        // The selection and the typed text are set before Open, and all of them must survive the
        // refusal.
        view.selected = 1;
        view.key = u"typed key"_s;
        view.value = u"typed value"_s;
        // The entry pointers of the list's items are captured so that identity, not only equal
        // contents, can be compared afterwards.
        const QList<StringEntry *> listed = listedEntries();
        QCOMPARE(tableEntries(state.documentTable), listed);

        // An empty chosen name becomes an empty path answer, which is how the requester reports
        // Cancel.
        const QString path = chosen.isEmpty() ? QString() : pathOf(chosen);
        requesters.pathAnswers = {path};
        editor.document().openDocument();

        QCOMPARE(entriesOf(state.documentTable), entries);
        QCOMPARE(listedEntries(), listed);
        QCOMPARE(view.itemTexts(), keysOf(entries));
        QCOMPARE(view.selected, 1);
        QCOMPARE(view.key, u"typed key"_s);
        QCOMPARE(view.value, u"typed value"_s);
        QCOMPARE(view.statusText, u"3/3"_s);
        QCOMPARE(state.documentBase, pathOf(u"menu"_s));
        QCOMPARE(view.windowTitle, markedTitle);
        // A cancel stays silent; every refusal is reported.
        QCOMPARE(requesters.warnings.size(), chosen.isEmpty() ? 0 : 1);
        // The same entries, not copies: the list's items still point into the table.
        QCOMPARE(tableEntries(state.documentTable), listed);
    }

    // Ten entries are opened and three are merged, so the result is t0…t9 followed by m0…m2, 13 in
    // all. The base stays that of the opened file, and the title takes the mark because the merged
    // entries are not in any file.
    void mergeAddsAfterTheLastEntryAndSetsTheMark()
    {
        const QString opened = pathOf(u"ten.txt.strings.bin"_s);
        const QString merged = pathOf(u"three.txt.strings.bin"_s);
        QVERIFY(storeTable(opened, numbered(u"t"_s, 10)));
        QVERIFY(storeTable(merged, numbered(u"m"_s, 3)));
        requesters.pathAnswers = {opened, merged};
        editor.document().openDocument();
        QCOMPARE(view.windowTitle, plainTitle);
        editor.document().mergeDocument();

        QCOMPARE(requesters.requesterKinds(), (QList{RequesterKind::Open, RequesterKind::Open}));
        QCOMPARE(requesters.asked[1].title, u"Merge"_s);
        // Merge proposes the document's folder even though ten.txt.strings.bin exists there;
        // unlike Open, it does not propose the document's own file.
        QCOMPARE(requesters.asked[1].text, folder->path() + u'/');
        // Both the Open and the Merge requester filter by the binary table pattern.
        QCOMPARE(requesters.filePatterns(), (QStringList{binaryPattern, binaryPattern}));
        const EntryList expected = numbered(u"t"_s, 10) + numbered(u"m"_s, 3);
        QCOMPARE(entriesOf(state.documentTable), expected);
        QCOMPARE(view.itemTexts(), keysOf(expected));
        QCOMPARE(view.statusText, u"13/13"_s);
        QCOMPARE(state.documentBase, pathOf(u"ten"_s));
        QCOMPARE(view.windowTitle, markedTitle);
    }

    void mergeInsertsAfterTheCursor()
    {
        // The document is untitled and its cursor is on the first entry.
        showDocument(numbered(u"k"_s, 3), QString(), plainTitle);
        state.documentTable.setCurrent(state.documentTable.firstEntry());
        const QString merged = pathOf(u"two.txt.strings.bin"_s);
        QVERIFY(storeTable(merged, numbered(u"m"_s, 2)));
        requesters.pathAnswers = {merged};
        editor.document().mergeDocument();
        // An untitled document gives the Merge requester an empty proposal.
        QCOMPARE(requesters.asked[0].text, QString());
        // The merged entries land right after the current entry k0 and before k1.
        QCOMPARE(keysOf(entriesOf(state.documentTable)),
                 (QStringList{u"k0"_s, u"m0"_s, u"m1"_s, u"k1"_s, u"k2"_s}));
        QCOMPARE(view.itemTexts(), keysOf(entriesOf(state.documentTable)));
    }

    // `reported` says whether a warning is expected. A cancel, the bare base path and a table
    // without entries raise none.
    void mergeThatReadsNothingChangesNothing_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("reported");
        QTest::newRow("cancel") << u"menu"_s << QString() << false;
        QTest::newRow("cancel while untitled") << QString() << QString() << false;
        QTest::newRow("negative entry count") << u"menu"_s << u"damaged.txt.strings.bin"_s << true;
        QTest::newRow("missing file") << u"menu"_s << u"missing.txt.strings.bin"_s << true;
        // The literal comparison: a file named exactly like the base is not read.
        QTest::newRow("the base itself") << u"menu"_s << u"menu"_s << false;
        QTest::newRow("a table without entries") << u"menu"_s << u"none.txt.strings.bin"_s << false;
        QTest::newRow("a header that ends early") << u"menu"_s << u"cut.txt.strings.bin"_s << true;
    }

    // A merge that adds nothing leaves even the mark as it was; a refused file is reported.
    void mergeThatReadsNothingChangesNothing()
    {
        QFETCH(QString, base);
        QFETCH(QString, chosen);
        QFETCH(bool, reported);
        // These bytes are the table the "negative entry count" row chooses.
        QVERIFY(
            writeWholeFile(pathOf(u"damaged.txt.strings.bin"_s), leBytes({2, 2048, 0xffff, 0})));
        QVERIFY(storeTable(pathOf(u"none.txt.strings.bin"_s), {}));
        // These bytes are the file the "a header that ends early" row chooses.
        QVERIFY(writeWholeFile(pathOf(u"cut.txt.strings.bin"_s), leBytes({2, 2048})));
        // A real table is stored at the bare base path, so reading that file would show up as
        // added entries.
        QVERIFY(storeTable(pathOf(u"menu"_s), numbered(u"other"_s, 2)));
        const EntryList entries = numbered(u"k"_s, 3);
        const QString documentBase = base.isEmpty() ? QString() : pathOf(base);
        showDocument(entries, documentBase, plainTitle);
        const QList<StringEntry *> listed = listedEntries();
        requesters.pathAnswers = {chosen.isEmpty() ? QString() : pathOf(chosen)};
        editor.document().mergeDocument();
        QCOMPARE(entriesOf(state.documentTable), entries);
        QCOMPARE(listedEntries(), listed);
        QCOMPARE(state.documentBase, documentBase);
        QCOMPARE(view.windowTitle, plainTitle);
        // No undo step may be recorded for a merge that added nothing.
        QVERIFY(!view.history.canUndo);
        QCOMPARE(requesters.warnings.size(), reported ? 1 : 0);
        // A table read whole that brings no entry is said in the status bar.
        const bool readEmpty = chosen.startsWith(u"none"_s) || chosen.startsWith(u"cut"_s);
        // The "cut" row gets both the warning and this status message, while "damaged" gets only
        // the warning.
        QCOMPARE(view.statusMessages,
                 readEmpty ? QStringList{u"STATUS_MERGED_NOTHING"_s} : QStringList());
    }

    // The literal comparison does not recognise the document's own file, which is added again.
    void mergeOfTheDocumentsOwnFileAddsItAgain()
    {
        // The same two entries are stored as menu.txt.strings.bin and shown under base "menu".
        const EntryList entries = numbered(u"k"_s, 2);
        const QString file = pathOf(u"menu.txt.strings.bin"_s);
        QVERIFY(storeTable(file, entries));
        showDocument(entries, pathOf(u"menu"_s), plainTitle);
        requesters.pathAnswers = {file};
        editor.document().mergeDocument();
        // Merging the document's own file appends a copy of its entries, 2 + 2 giving "4/4".
        QCOMPARE(entriesOf(state.documentTable), entries + entries);
        QCOMPARE(view.statusText, u"4/4"_s);
    }
};

// The test runs without a GUI application. The moc include is required because the Q_OBJECT class
// is defined in this .cpp.
QTEST_GUILESS_MAIN(TestCommandsOpen)
#include "tst_commands_open.moc"
