/*
 * Tests the document commands (New, Open, Save, Save As, Merge and Quit). Each one drives the
 * editor against a view whose requester answers are queued in advance, then checks the table, the
 * listed items, the window title and the files left in a temporary folder. A marked title stands
 * for unsaved work: the tests show which commands set it, which clear it and which keep it, and
 * that Quit asks only when it is there. The failure rows pair five save paths with four ways to
 * fail. Each checks that nothing on disk or in the document changes. init gives every test a new
 * folder and editor.
 */
#include "commandtest.h"
#include "faultinjection.h"
#include "formats/binaryformat.h"
#include "testfixtures.h"

#include <QBuffer>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Interface texts the commands look up; requester titles and warning lines are compared against
// these values, such as Error and Not saved:.
const EntryList catalogue{
    {u"FILE_STRINGS"_s, u"Tables"_s}, {u"WINDOW_OPEN"_s, u"Open"_s},
    {u"WINDOW_SAVE"_s, u"Save"_s},    {u"WINDOW_FUSION"_s, u"Merge"_s},
    {u"WINDOW_QUIT"_s, u"Quit"_s},    {u"TEXT_SAVE"_s, u"Save first?"_s},
    {u"WINDOW_ERROR"_s, u"Error"_s},  {u"TEXT_SAVE_ERROR"_s, u"Not saved:"_s}};

// The single filter each file requester in these tests offers, written as description|pattern;
// view.filePatterns() is compared against one copy per requester.
const QString binaryPattern = QStringLiteral("Tables (*.txt.strings.bin)|*.txt.strings.bin");

// Serialises the entries in memory with writeBinaryTable, so a file on disk can be compared byte
// for byte with what the expected entries produce.
QByteArray tableBytes(const EntryList &entries)
{
    StringTable table;
    fillTable(table, entries);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeBinaryTable(buffer, table);
    return buffer.data();
}

// Each value is turned into a real on-disk condition by prepareFailure.
enum class SaveFailure { ParentIsFile, FolderAtTarget, TooManyEntries, KeyTooLong };
// Each value is one way to reach a save; runSaveCommand carries it out.
enum class SaveCommand { Save, SaveAs, SaveUntitled, QuitYes, QuitYesUntitled };

} // namespace

class TestCommandsDocument : public Quillet::CommandTest
{
    Q_OBJECT

private:
    // Held by pointer so init can replace it. Replacing it destroys the previous QTemporaryDir,
    // which removes that test's files.
    std::unique_ptr<QTemporaryDir> folder;

    QString pathOf(const QString &name) const { return folder->filePath(name); }

    // Writes `entries` as a binary table to `name` in the test folder; returns its path.
    QString storeTable(const QString &name, const EntryList &entries)
    {
        const QString path = pathOf(name);
        // qFatal stops the whole run, since every later check would be meaningless without the
        // fixture.
        if (!writeWholeFile(path, tableBytes(entries)))
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    // The document `entries` listed in full, titled `base` and carrying `title`.
    void showDocument(const EntryList &entries, const QString &base, const QString &title)
    {
        fillTable(state.documentTable, entries);
        state.documentBase = base;
        editor.displayAll();
        // Set last, so the title is the one given, whatever displayAll did to it.
        view.windowTitle = title;
    }

    QList<StringEntry *> tableEntries()
    {
        // Walks the table from rewind with next until next returns null. The result is compared
        // with the view's pointers to prove the list shows the table's own entries.
        QList<StringEntry *> entries;
        state.documentTable.rewind();
        while (StringEntry *entry = state.documentTable.next())
            entries.append(entry);
        return entries;
    }

    // The entry pointers as the view lists them, for checks that a refused command left the very
    // same entries in place.
    QList<StringEntry *> listedEntries() const
    {
        QList<StringEntry *> entries;
        for (const FakeEditorView::Item &item : view.items)
            entries.append(item.entry);
        return entries;
    }

    // Sets up `failure` so that a save to the returned base path fails before touching anything.
    QString prepareFailure(SaveFailure failure)
    {
        switch (failure) {
        // The folder of the base is a regular file, so nothing can be created under it.
        case SaveFailure::ParentIsFile:
            writeWholeFile(pathOf(u"plain"_s), "not a folder");
            return pathOf(u"plain/menu"_s);
        // A folder holding another folder occupies the target file's name, so no file can take its
        // place.
        case SaveFailure::FolderAtTarget:
            QDir(folder->path()).mkpath(u"menu.txt.strings.bin/inside"_s);
            return pathOf(u"menu"_s);
        // One entry past binaryFormatMaxCount. The old two-entry file at the target lets the test
        // see it is left whole.
        case SaveFailure::TooManyEntries:
            storeTable(u"menu.txt.strings.bin"_s, numbered(u"old"_s, 2));
            fillTable(state.documentTable, numbered(u"k"_s, binaryFormatMaxCount + 1));
            return pathOf(u"menu"_s);
        // One key one character past binaryFormatMaxLength, after a valid first entry, so the
        // failure comes partway through the table.
        case SaveFailure::KeyTooLong:
            storeTable(u"menu.txt.strings.bin"_s, numbered(u"old"_s, 2));
            fillTable(state.documentTable,
                      {{u"a"_s, u"1"_s}, {QString(binaryFormatMaxLength + 1, u'k'), u"2"_s}});
            return pathOf(u"menu"_s);
        }
        // Reached only for a value outside the enum, since every case above returns.
        return {};
    }

    // Runs `command` so that it writes to `base`; returns the save command's result, or for the
    // quit path whether the program ended.
    bool runSaveCommand(SaveCommand command, const QString &base)
    {
        // Save As starts from this other base, so a failed Save As can be seen to keep it rather
        // than take the target.
        const QString oldBase = pathOf(u"old"_s);
        switch (command) {
        case SaveCommand::Save:
            state.documentBase = base;
            return editor.saveDocument();
        case SaveCommand::SaveAs:
            state.documentBase = oldBase;
            view.pathAnswers = {base};
            return editor.saveDocumentAs();
        case SaveCommand::SaveUntitled:
            state.documentBase.clear();
            view.pathAnswers = {base};
            return editor.saveDocument();
        // Quit has no result of its own, so success is read from view.ended. Answering Yes makes
        // it save first.
        case SaveCommand::QuitYes:
            state.documentBase = base;
            view.promptAnswers = {PromptAnswer::Yes};
            editor.quitProgram();
            return view.ended;
        // Untitled, so Yes leads to a save requester, which is answered with base.
        case SaveCommand::QuitYesUntitled:
            state.documentBase.clear();
            view.pathAnswers = {base};
            view.promptAnswers = {PromptAnswer::Yes};
            editor.quitProgram();
            return view.ended;
        }
        return false;
    }

    // The document's base before `command` ran it.
    QString baseBefore(SaveCommand command, const QString &base) const
    {
        switch (command) {
        case SaveCommand::Save:
        case SaveCommand::QuitYes:
            return base;
        case SaveCommand::SaveAs:
            return pathOf(u"old"_s);
        case SaveCommand::SaveUntitled:
        case SaveCommand::QuitYesUntitled:
            return QString();
        }
        return {};
    }

    // Checks the one warning box of a failed save of `base`.
    void verifySaveFailureShown(const QString &base)
    {
        // A failed save must show exactly one warning box, titled from the catalogue.
        QCOMPARE(view.warnings.size(), 1);
        QCOMPARE(view.warnings[0].title, u"Error"_s);
        // Three lines are expected: the heading, the target file with native separators, and a
        // reason whose wording is not fixed here.
        const QStringList lines = view.warnings[0].text.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"Not saved:"_s);
        QCOMPARE(lines[1], QDir::toNativeSeparators(binaryTableFileName(base)));
        QVERIFY2(!lines[2].isEmpty(), "the reason is missing");
    }

    // Adds one row per save command for a given failure, with names such as "Save As: key too
    // long". The enums travel as int columns and are cast back in the test.
    static void addSaveCommandRows(const char *failureName, SaveFailure failure)
    {
        const QList<std::pair<const char *, SaveCommand>> commands{
            {"Save", SaveCommand::Save},
            {"Save As", SaveCommand::SaveAs},
            {"Save while untitled", SaveCommand::SaveUntitled},
            {"Quit, Yes", SaveCommand::QuitYes},
            {"Quit on untitled, Yes", SaveCommand::QuitYesUntitled}};
        for (const auto &[commandName, command] : commands)
            QTest::addRow("%s: %s", commandName, failureName) << int(command) << int(failure);
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        resetEditor();
        // Filled after resetEditor, so lookups return the texts above rather than the keys.
        fillTable(state.catalogueTable, catalogue);
    }

    void newDocumentEmptiesEverythingButTheMark_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("with the mark") << markedTitle;
        QTest::newRow("without the mark") << plainTitle;
    }

    void newDocumentEmptiesEverythingButTheMark()
    {
        QFETCH(QString, title);
        showDocument(numbered(u"k"_s, 3), pathOf(u"menu"_s), title);
        view.key = u"typed"_s;
        view.value = u"text"_s;
        state.chosenPath = u"earlier"_s;
        // Runs with typed fields, a base, three entries and a chosenPath, to show what New clears
        // and what it keeps.
        editor.newDocument();
        QCOMPARE(state.documentTable.size(), 0);
        QCOMPARE(state.documentTable.currentEntry(), nullptr);
        QVERIFY(view.items.isEmpty());
        QCOMPARE(view.key, QString());
        QCOMPARE(view.value, QString());
        QCOMPARE(view.statusText, u"0/0"_s);
        QCOMPARE(state.documentBase, QString());
        // chosenPath and the title are the two things New leaves as they were.
        QCOMPARE(state.chosenPath, u"earlier"_s);
        QCOMPARE(view.windowTitle, title);
        QVERIFY(view.requesters.isEmpty());

        // The mark survives, so Quit still asks about the now empty table.
        editor.quitProgram();
        // With the mark, Quit opens one prompt, and the program must not end; without the mark,
        // Quit ends at once and asks nothing.
        QCOMPARE(view.requesters.size(), title == markedTitle ? 1 : 0);
        QCOMPARE(view.ended, title != markedTitle);
    }

    void openTakesTheBaseFromTheChosenName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("savedName");
        QTest::newRow("ending") << u"glossary.txt.strings.bin"_s << u"glossary"_s
                                << u"glossary.txt.strings.bin"_s;
        // The ending is recognised in any case and removed, giving Glossary. The later save then
        // writes the lower-case ending.
        QTest::newRow("ending in capitals")
            << u"Glossary.TXT.Strings.BIN"_s << u"Glossary"_s << u"Glossary.txt.strings.bin"_s;
        // glossary.dat is not the ending, so the whole name becomes the base and the save appends
        // the ending to it.
        QTest::newRow("other ending keeps the whole name")
            << u"glossary.dat"_s << u"glossary.dat"_s << u"glossary.dat.txt.strings.bin"_s;
        // Without the dot before txt the ending does not match, so the name stays whole and gains
        // a second ending on save.
        QTest::newRow("ending without its dot")
            << u"glossarytxt.strings.bin"_s << u"glossarytxt.strings.bin"_s
            << u"glossarytxt.strings.bin.txt.strings.bin"_s;
    }

    void openTakesTheBaseFromTheChosenName()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QString, savedName);
        const EntryList stored = numbered(u"new"_s, 4);
        const QString path = storeTable(name, stored);
        // The previous document is marked, so the test can see that Open neither asks about it nor
        // clears the mark.
        showDocument(numbered(u"old"_s, 2), pathOf(u"previous"_s), markedTitle);
        view.key = u"typed"_s;
        view.pathAnswers = {path};
        editor.openDocument();

        QCOMPARE(view.requesters.size(), 1);
        QCOMPARE(view.requesters[0].title, u"Open"_s);
        // The requester starts at the current document's base.
        QCOMPARE(view.requesters[0].text, pathOf(u"previous"_s));
        QCOMPARE(view.filePatterns(), QStringList{binaryPattern});
        QCOMPARE(entriesOf(state.documentTable), stored);
        QCOMPARE(view.itemTexts(), keysOf(stored));
        QCOMPARE(view.key, QString());
        QCOMPARE(view.statusText, u"4/4"_s);
        // chosenPath keeps the full chosen name, while documentBase drops the ending.
        QCOMPARE(state.chosenPath, path);
        QCOMPARE(state.documentBase, pathOf(base));
        // Open neither asks about the replaced table (the one requester above was the only one)
        // nor clears its mark.
        QCOMPARE(view.windowTitle, markedTitle);

        // Save writes beside the chosen file, never over it and never in another folder.
        QMap<QString, QByteArray> expected = folderSnapshot(folder->path());
        // In the first row the saved name equals the chosen one, and the same bytes are written
        // back over it.
        expected.insert(savedName, tableBytes(stored));
        QVERIFY(editor.saveDocument());
        QCOMPARE(folderSnapshot(folder->path()), expected);
    }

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
        // A file with the table's ending whose bytes cannot be read as a table.
        writeWholeFile(pathOf(u"damaged.txt.strings.bin"_s),
                       leBytes({2, 2048, 0x8000, 0, 1, u"k"_s, 1, u"v"_s, 0}));
        // A folder with the table's ending must be refused like a missing file.
        QDir(folder->path()).mkdir(u"folder.txt.strings.bin"_s);
        const EntryList entries = numbered(u"k"_s, 3);
        showDocument(entries, pathOf(u"menu"_s), markedTitle);
        view.selected = 1;
        view.key = u"typed key"_s;
        view.value = u"typed value"_s;
        // The pointers are taken before Open, so the check at the end proves no entry was replaced
        // or copied.
        const QList<StringEntry *> listed = listedEntries();
        QCOMPARE(tableEntries(), listed);

        // An empty answer means the requester was cancelled.
        const QString path = chosen.isEmpty() ? QString() : pathOf(chosen);
        view.pathAnswers = {path};
        editor.openDocument();

        // chosenPath follows the answer even when the open is refused or cancelled; everything
        // else stays.
        QCOMPARE(state.chosenPath, path);
        QCOMPARE(entriesOf(state.documentTable), entries);
        QCOMPARE(listedEntries(), listed);
        QCOMPARE(view.itemTexts(), keysOf(entries));
        QCOMPARE(view.selected, 1);
        QCOMPARE(view.key, u"typed key"_s);
        QCOMPARE(view.value, u"typed value"_s);
        QCOMPARE(view.statusText, u"3/3"_s);
        QCOMPARE(state.documentBase, pathOf(u"menu"_s));
        QCOMPARE(view.windowTitle, markedTitle);
        QVERIFY(view.warnings.isEmpty());
        // The same entries, not copies: the list's items still point into the table.
        QCOMPARE(tableEntries(), listed);
    }

    void saveWhileUntitledAsksOnceThenSavesInPlace()
    {
        // Untitled and marked, so the first Save must ask for a name.
        showDocument(numbered(u"k"_s, 2), QString(), markedTitle);
        const QString base = pathOf(u"menu"_s);
        view.pathAnswers = {base};
        QVERIFY(editor.saveDocument());
        QCOMPARE(view.requesters.size(), 1);
        QCOMPARE(view.requesters[0].title, u"Save"_s);
        // Empty, since an untitled document has no base to start from.
        QCOMPARE(view.requesters[0].text, QString());
        QCOMPARE(view.filePatterns(), QStringList{binaryPattern});
        QCOMPARE(state.documentBase, base);
        // A successful save clears the mark.
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(readWholeFile(base + u".txt.strings.bin"_s), tableBytes(numbered(u"k"_s, 2)));

        // A second Save, with or without changes, writes the same file without a requester.
        state.documentTable.insertAfterCursor()->key = u"added"_s;
        QVERIFY(editor.saveDocument());
        QCOMPARE(view.requesters.size(), 1);
        QCOMPARE(readWholeFile(base + u".txt.strings.bin"_s),
                 tableBytes(numbered(u"k"_s, 2) + EntryList{{u"added"_s, QString()}}));
        QCOMPARE(view.windowTitle, plainTitle);
        QVERIFY(view.warnings.isEmpty());
    }

    void saveAsTakesTheEndingOffOnlyInExactCase_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("base");
        QTest::newRow("no ending") << u"menu"_s << u"menu"_s;
        // Save As removes only the exact lower-case ending, unlike Open. So menu.TXT.STRINGS.BIN
        // stays the base, and the file gets a second ending.
        QTest::newRow("exact ending") << u"menu.txt.strings.bin"_s << u"menu"_s;
        QTest::newRow("ending in capitals")
            << u"menu.TXT.STRINGS.BIN"_s << u"menu.TXT.STRINGS.BIN"_s;
        QTest::newRow("other ending") << u"menu.txt"_s << u"menu.txt"_s;
    }

    void saveAsTakesTheEndingOffOnlyInExactCase()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, base);
        const EntryList entries = numbered(u"k"_s, 3);
        showDocument(entries, pathOf(u"old"_s), markedTitle);
        view.pathAnswers = {pathOf(chosen)};
        QVERIFY(editor.saveDocumentAs());
        QCOMPARE(view.requesters[0].text, pathOf(u"old"_s));
        QCOMPARE(state.chosenPath, pathOf(base));
        QCOMPARE(state.documentBase, pathOf(base));
        QCOMPARE(view.windowTitle, plainTitle);
        // Exactly one file exists afterwards: nothing is written under the old base or under the
        // chosen name as given.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files),
                 QStringList{base + u".txt.strings.bin"_s});
        QCOMPARE(readWholeFile(pathOf(base + u".txt.strings.bin"_s)), tableBytes(entries));
    }

    void saveAsOverwritesAnExistingFile()
    {
        // A five-entry table under the same name, to show Save As replaces it without any prompt.
        const QString file = storeTable(u"menu.txt.strings.bin"_s, numbered(u"old"_s, 5));
        showDocument(numbered(u"new"_s, 1), QString(), markedTitle);
        view.pathAnswers = {file};
        QVERIFY(editor.saveDocumentAs());
        QCOMPARE(readWholeFile(file), tableBytes(numbered(u"new"_s, 1)));
        // The only requester is the file requester, so nothing asked about overwriting.
        QVERIFY(view.requesters.size() == 1 && view.warnings.isEmpty());
    }

    void cancelledSaveAsChangesNothing_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("titled") << u"menu"_s;
        QTest::newRow("untitled") << QString();
    }

    void cancelledSaveAsChangesNothing()
    {
        QFETCH(QString, base);
        const QString documentBase = base.isEmpty() ? QString() : pathOf(base);
        showDocument(numbered(u"k"_s, 2), documentBase, markedTitle);
        // An empty answer cancels, so Save As must return false and leave the base and the mark as
        // they were.
        view.pathAnswers = {QString()};
        QVERIFY(!editor.saveDocumentAs());
        QCOMPARE(state.documentBase, documentBase);
        QCOMPARE(view.windowTitle, markedTitle);
        // An empty snapshot shows nothing at all was written.
        QVERIFY(folderSnapshot(folder->path()).isEmpty());
        QVERIFY(view.warnings.isEmpty());
    }

    void failedSaveIsShownAndKeepsTheWork_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("failure");
        addSaveCommandRows("parent is a regular file", SaveFailure::ParentIsFile);
        addSaveCommandRows("folder at the file's name", SaveFailure::FolderAtTarget);
        addSaveCommandRows("too many entries", SaveFailure::TooManyEntries);
        addSaveCommandRows("key too long", SaveFailure::KeyTooLong);
    }

    // Real failures that stop root too: the old file stays whole, the failure is shown, and the
    // mark and the document's name stay as they were, so no work is lost on the next Quit.
    void failedSaveIsShownAndKeepsTheWork()
    {
        QFETCH(int, command);
        QFETCH(int, failure);
        // Two entries to save. prepareFailure may replace them with too many entries or with an
        // overlong key.
        fillTable(state.documentTable, numbered(u"k"_s, 2));
        const QString base = prepareFailure(SaveFailure(failure));
        view.windowTitle = markedTitle;
        // Taken after setup, so only what the command itself did to the folder is compared.
        const QMap<QString, QByteArray> before = folderSnapshot(folder->path());

        const bool done = runSaveCommand(SaveCommand(command), base);

        QVERIFY(!done);
        QCOMPARE(folderSnapshot(folder->path()), before);
        verifySaveFailureShown(base);
        QCOMPARE(view.windowTitle, markedTitle);
        QCOMPARE(state.documentBase, baseBefore(SaveCommand(command), base));
        QVERIFY(!view.ended);
    }

    void fullDiskIsShownAndKeepsTheWork_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("Save") << int(SaveCommand::Save);
        QTest::newRow("Save As") << int(SaveCommand::SaveAs);
        QTest::newRow("Quit, Yes") << int(SaveCommand::QuitYes);
    }

    // The disk fills up halfway through the new file, in a child process whose files may not grow
    // beyond 64 KiB.
    void fullDiskIsShownAndKeepsTheWork()
    {
        QFETCH(int, command);
        const QString base = pathOf(u"menu"_s);
        storeTable(u"menu.txt.strings.bin"_s, numbered(u"old"_s, 3));
        EntryList large;
        // 1000 entries with 100-character values make a table well beyond 64 KiB, so the write
        // must stop partway.
        for (int i = 0; i < 1000; ++i)
            large.append({QString::number(i), QString(100, u'v')});
        showDocument(large, QString(), markedTitle);
        const QMap<QString, QByteArray> before = folderSnapshot(folder->path());

        // The checks run inside the limited run and return their result as status; 0 is what the
        // test expects when all of them hold.
        const int status = runWithFileSizeLimit(64 * 1024, [&] {
            const bool done = runSaveCommand(SaveCommand(command), base);
            return !done && view.warnings.size() == 1 &&
                   view.warnings[0].text.split(u'\n').value(1) ==
                       QDir::toNativeSeparators(binaryTableFileName(base)) &&
                   view.windowTitle == markedTitle &&
                   state.documentBase == baseBefore(SaveCommand(command), base) && !view.ended;
        });

        QCOMPARE(status, 0);
        // Checked again outside the limited run: the three-entry old file must still be whole,
        // with no partial file left beside it.
        QCOMPARE(folderSnapshot(folder->path()), before);
    }

    void quitAsksOnlyWithTheMark_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<PromptAnswer>>("answers");
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("saves");
        const QList<PromptAnswer> yes{PromptAnswer::Yes};
        // Without the mark, Quit ends with no prompt and no save, even with a Yes queued.
        QTest::newRow("no mark") << true << plainTitle << yes << QString() << true << false;
        QTest::newRow("No") << true << markedTitle << QList<PromptAnswer>{PromptAnswer::No}
                            << QString() << true << false;
        // Cancel keeps the program running and saves nothing.
        QTest::newRow("Cancel") << true << markedTitle << QList<PromptAnswer>{PromptAnswer::Cancel}
                                << QString() << false << false;
        QTest::newRow("Yes") << true << markedTitle << yes << QString() << true << true;
        QTest::newRow("untitled, Yes, name chosen")
            << false << markedTitle << yes << u"menu"_s << true << true;
        // Yes on an untitled document leads to a save requester; cancelling it keeps the program
        // running and saves nothing.
        QTest::newRow("untitled, Yes, save requester cancelled")
            << false << markedTitle << yes << QString() << false << false;
    }

    void quitAsksOnlyWithTheMark()
    {
        QFETCH(bool, titled);
        QFETCH(QString, title);
        QFETCH(QList<PromptAnswer>, answers);
        QFETCH(QString, savePath);
        QFETCH(bool, ends);
        QFETCH(bool, saves);
        const EntryList entries = numbered(u"k"_s, 2);
        const QString base = titled ? pathOf(u"menu"_s) : QString();
        showDocument(entries, base, title);
        view.promptAnswers = answers;
        // One path answer, used only by the untitled Yes rows; an empty one stands for a cancelled
        // requester.
        view.pathAnswers = {savePath.isEmpty() ? QString() : pathOf(savePath)};

        editor.quitProgram();

        QCOMPARE(view.ended, ends);
        if (title == markedTitle) {
            // value(0) gives a default item when no requester was shown, so a missing prompt fails
            // the comparison instead of indexing out of range.
            QCOMPARE(view.requesters.value(0).title, u"Quit"_s);
            QCOMPARE(view.requesters.value(0).text, u"Save first?"_s);
        } else {
            QVERIFY(view.requesters.isEmpty());
        }
        // Only the Yes rows that end up saving leave a file, and it holds the document's entries.
        QCOMPARE(folderSnapshot(folder->path()).keys(),
                 saves ? QStringList{u"menu.txt.strings.bin"_s} : QStringList{});
        if (saves)
            QCOMPARE(readWholeFile(pathOf(u"menu.txt.strings.bin"_s)), tableBytes(entries));
        // A quit that does not end must leave the document, its base and its mark untouched.
        if (!ends) {
            QCOMPARE(entriesOf(state.documentTable), entries);
            QCOMPARE(state.documentBase, base);
            QCOMPARE(view.windowTitle, markedTitle);
        }
    }

    void mergeAddsAfterTheLastEntryAndSetsTheMark()
    {
        const QString opened = storeTable(u"ten.txt.strings.bin"_s, numbered(u"t"_s, 10));
        const QString merged = storeTable(u"three.txt.strings.bin"_s, numbered(u"m"_s, 3));
        view.pathAnswers = {opened, merged};
        editor.openDocument();
        QCOMPARE(view.windowTitle, plainTitle);
        // Merge runs right after Open, so the title is still plain and the cursor is left where
        // Open put it.
        editor.mergeDocument();

        QCOMPARE(view.requesters.size(), 2);
        QCOMPARE(view.requesters[1].title, u"Merge"_s);
        // The Merge requester starts in the folder of the base, traced from pathOf("ten") down to
        // the folder path with a trailing "/".
        QCOMPARE(view.requesters[1].text, folder->path() + u'/');
        QCOMPARE(view.filePatterns(), (QStringList{binaryPattern, binaryPattern}));
        const EntryList expected = numbered(u"t"_s, 10) + numbered(u"m"_s, 3);
        QCOMPARE(entriesOf(state.documentTable), expected);
        QCOMPARE(view.itemTexts(), keysOf(expected));
        // 10 + 3 entries are listed.
        QCOMPARE(view.statusText, u"13/13"_s);
        // Merge keeps the base and sets the mark.
        QCOMPARE(state.documentBase, pathOf(u"ten"_s));
        QCOMPARE(view.windowTitle, markedTitle);
    }

    void mergeInsertsAfterTheCursor()
    {
        showDocument(numbered(u"k"_s, 3), QString(), plainTitle);
        // With the cursor on k0, the merged m0 and m1 land straight after it.
        state.documentTable.setCurrent(state.documentTable.firstEntry());
        view.pathAnswers = {storeTable(u"two.txt.strings.bin"_s, numbered(u"m"_s, 2))};
        editor.mergeDocument();
        // Untitled, so the requester starts empty.
        QCOMPARE(view.requesters[0].text, QString());
        QCOMPARE(keysOf(entriesOf(state.documentTable)),
                 (QStringList{u"k0"_s, u"m0"_s, u"m1"_s, u"k1"_s, u"k2"_s}));
        QCOMPARE(view.itemTexts(), keysOf(entriesOf(state.documentTable)));
    }

    void mergeThatReadsNothingStillSetsTheMark_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("cancel") << u"menu"_s << QString();
        QTest::newRow("cancel while untitled") << QString() << QString();
        QTest::newRow("negative entry count") << u"menu"_s << u"damaged.txt.strings.bin"_s;
        QTest::newRow("missing file") << u"menu"_s << u"missing.txt.strings.bin"_s;
        // The literal comparison: a file named exactly like the base is not read.
        QTest::newRow("the base itself") << u"menu"_s << u"menu"_s;
    }

    void mergeThatReadsNothingStillSetsTheMark()
    {
        QFETCH(QString, base);
        QFETCH(QString, chosen);
        writeWholeFile(pathOf(u"damaged.txt.strings.bin"_s), leBytes({2, 2048, 0xffff, 0}));
        // A valid table under the bare name menu, with no ending, so it is the very path the base
        // names.
        storeTable(u"menu"_s, numbered(u"other"_s, 2));
        const EntryList entries = numbered(u"k"_s, 3);
        const QString documentBase = base.isEmpty() ? QString() : pathOf(base);
        showDocument(entries, documentBase, plainTitle);
        // The pointers are taken before Merge, to prove nothing was added, removed or replaced.
        const QList<StringEntry *> listed = listedEntries();
        view.pathAnswers = {chosen.isEmpty() ? QString() : pathOf(chosen)};
        editor.mergeDocument();
        QCOMPARE(entriesOf(state.documentTable), entries);
        QCOMPARE(listedEntries(), listed);
        QCOMPARE(state.documentBase, documentBase);
        // The mark is set even when Merge read nothing.
        QCOMPARE(view.windowTitle, markedTitle);
    }

    // The literal comparison does not recognise the document's own file, which is added again.
    void mergeOfTheDocumentsOwnFileAddsItAgain()
    {
        const EntryList entries = numbered(u"k"_s, 2);
        const QString file = storeTable(u"menu.txt.strings.bin"_s, entries);
        showDocument(entries, pathOf(u"menu"_s), plainTitle);
        view.pathAnswers = {file};
        editor.mergeDocument();
        // The same two entries are added after the cursor, giving four.
        QCOMPARE(entriesOf(state.documentTable), entries + entries);
        QCOMPARE(view.statusText, u"4/4"_s);
    }

    void saveWritesTheOrderOfTheLastTableTool_data()
    {
        QTest::addColumn<bool>("sort");
        QTest::addColumn<QStringList>("savedKeys");
        // Sorting ascending keeps both b entries. Removing duplicates keeps c, b, a in their
        // first-seen order.
        QTest::newRow("sort") << true << QStringList{u"a"_s, u"b"_s, u"b"_s, u"c"_s};
        QTest::newRow("duplicate removal") << false << QStringList{u"c"_s, u"b"_s, u"a"_s};
    }

    void saveWritesTheOrderOfTheLastTableTool()
    {
        QFETCH(bool, sort);
        QFETCH(QStringList, savedKeys);
        showDocument({{u"c"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"a"_s, u"3"_s}, {u"b"_s, u"4"_s}},
                     pathOf(u"menu"_s), plainTitle);
        if (sort)
            editor.sortTable(SortDirection::Ascending);
        else
            editor.removeDuplicates();
        // Either tool sets the mark; the save that follows clears it.
        QCOMPARE(view.windowTitle, markedTitle);
        QVERIFY(editor.saveDocument());
        StringTable saved;
        QVERIFY(readBinaryTable(pathOf(u"menu.txt.strings.bin"_s), saved, false));
        QCOMPARE(keysOf(entriesOf(saved)), savedKeys);
        QCOMPARE(view.windowTitle, plainTitle);
    }

    void saveLeavesTheCursorOnTheLastEntry_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("written") << false;
        QTest::newRow("not written") << true;
    }

    // A Merge or an Add after any save lands at the end of the table.
    void saveLeavesTheCursorOnTheLastEntry()
    {
        QFETCH(bool, fails);
        // plain is a regular file, so plain/menu cannot be written and the save fails.
        if (fails)
            writeWholeFile(pathOf(u"plain"_s), "file");
        showDocument(numbered(u"k"_s, 3), pathOf(fails ? u"plain/menu"_s : u"menu"_s), markedTitle);
        // The cursor starts on the first entry, so moving it to the last is the save's doing.
        state.documentTable.setCurrent(state.documentTable.firstEntry());
        QCOMPARE(editor.saveDocument(), !fails);
        // Whether or not the write succeeded, the cursor ends on the last entry.
        QCOMPARE(state.documentTable.currentEntry(), state.documentTable.lastEntry());
    }
};

// Builds a main that runs these slots under QCoreApplication, with no window.
QTEST_GUILESS_MAIN(TestCommandsDocument)
#include "tst_commands_document.moc"
