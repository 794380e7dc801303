/*
 * Tests the document's save commands through a scripted editor. Each test sets the document's
 * table, base and window title, scripts the requesters' answers and runs a command. It then
 * compares the files in the test folder, the requesters asked, the warnings shown, the title and
 * the base. The private helpers tie the five ways a save starts to one check: runSaveCommand sets
 * up the state and answers for a command, requestersOf and baseBefore predict what it should ask
 * and leave behind, and verifyFailedSave compares both against what a failed run did.
 * addSaveCommandRows spreads each failure over all five commands as data rows, and init resets the
 * fixture before every test function.
 */
#include "documentcommandtest.h"
#include "faultinjection.h"
#include "formats/binaryformat.h"
#include "testfixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The ways a save starts: the two save commands, on a titled or an untitled document, and Yes to
// the quit prompt.
enum class SaveCommand { Save, SaveAs, SaveUntitled, QuitYes, QuitYesUntitled };

} // namespace

// Save, Save As and the save that Quit offers: where they write, what they ask, and that a save
// that fails is shown and loses no work.
class TestCommandsSave : public Quillet::DocumentCommandTest
{
    Q_OBJECT

private:
    // Runs `command` so that it writes to `base`; returns the save command's result, or for the
    // quit path whether the program ended.
    bool runSaveCommand(SaveCommand command, const QString &base)
    {
        // The base Save As starts from, so a failed Save As can be seen to leave the old name in
        // place rather than the chosen one.
        const QString oldBase = pathOf(u"old"_s);
        switch (command) {
        case SaveCommand::Save:
            // A titled Save writes straight to its base, so no path answer is scripted.
            state.documentBase = base;
            return editor.document().saveDocument();
        case SaveCommand::SaveAs:
            state.documentBase = oldBase;
            // The only path answer is the target; the base stays at oldBase until the save
            // succeeds.
            requesters.pathAnswers = {base};
            return editor.document().saveDocumentAs();
        case SaveCommand::SaveUntitled:
            // An empty base makes the document untitled, so Save must ask for a name with the file
            // requester.
            state.documentBase.clear();
            requesters.pathAnswers = {base};
            return editor.document().saveDocument();
        case SaveCommand::QuitYes:
            state.documentBase = base;
            // Yes answers the quit prompt's question whether to save first; the document is
            // titled, so no file requester follows.
            requesters.promptAnswers = {PromptAnswer::Yes};
            editor.document().quitProgram();
            // quitProgram returns nothing, so whether the view ended stands as the result; a
            // failed save must keep the program running.
            return view.ended;
        case SaveCommand::QuitYesUntitled:
            state.documentBase.clear();
            requesters.pathAnswers = {base};
            requesters.promptAnswers = {PromptAnswer::Yes};
            editor.document().quitProgram();
            return view.ended;
        }
        // Reached only for a value outside the enum; it keeps every path of the function
        // returning.
        return false;
    }

    // The document's base before `command` ran it.
    QString baseBefore(SaveCommand command, const QString &base) const
    {
        // Mirrors the base runSaveCommand sets for each command, since a failed save must leave
        // that base unchanged; for Save As it is the old name, not the chosen one.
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

    // The requesters `command` asks before it writes; a file requester is followed by the question
    // whether to replace what is already at the chosen name.
    static QList<RequesterKind> requestersOf(SaveCommand command, bool targetExists)
    {
        // Built before the switch because three of the commands that ask for a name share it.
        QList<RequesterKind> fileRequester{RequesterKind::Save};
        // An existing file at the chosen name adds the replace question after the file requester.
        if (targetExists)
            fileRequester.append(RequesterKind::YesNo);
        switch (command) {
        case SaveCommand::Save:
            // A titled Save writes without asking anything.
            return {};
        case SaveCommand::SaveAs:
        case SaveCommand::SaveUntitled:
            return fileRequester;
        case SaveCommand::QuitYes:
            return {RequesterKind::YesNoCancel};
        case SaveCommand::QuitYesUntitled:
            // The quit prompt comes first, then the file requester; with an existing target the
            // whole list is YesNoCancel, Save, YesNo.
            return QList{RequesterKind::YesNoCancel} + fileRequester;
        }
        return {};
    }

    // Runs `command` against a save to `base` that fails, and checks that the failure is shown
    // and the work kept: the folder as it was, the mark and the document's name as they were, so
    // no work is lost on the next Quit. The reason is the catalogue's text under `reasonKey`, which
    // the test catalogue leaves to show as the key.
    void verifyFailedSave(SaveCommand command, const QString &base, const QString &reasonKey)
    {
        // The mark in the title shows unsaved work; it is set here so the end of the check can see
        // that the failure did not clear it.
        view.windowTitle = markedTitle;
        // The snapshot holds names and contents, so any file created, removed or changed by the
        // failed save makes the later comparison fail.
        const QMap<QString, QByteArray> before = folderSnapshot(folder->path());
        // Read before the run, since the requesters expected depend on whether a file already
        // stood at the target.
        const bool targetExists = QFileInfo::exists(binaryFileFormat.fileName(base));

        // Each command's result is false on failure; for the quit paths false means the program
        // did not end.
        QVERIFY(!runSaveCommand(command, base));

        QCOMPARE(folderSnapshot(folder->path()), before);
        QCOMPARE(requesters.requesterKinds(), requestersOf(command, targetExists));
        QCOMPARE(requesters.warnings.size(), 1);
        QCOMPARE(requesters.warnings[0].title, u"Error"_s);
        // The warning is three lines: the heading from the catalogue, the file's native path, and
        // the reason.
        const QStringList lines = requesters.warnings[0].text.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"Not saved:"_s);
        // fileName turns the base into the file's full name; the tests below show it adds the
        // ".txt.strings.bin" ending.
        QCOMPARE(lines[1], QDir::toNativeSeparators(binaryFileFormat.fileName(base)));
        QCOMPARE(lines[2], reasonKey);
        QCOMPARE(view.windowTitle, markedTitle);
        // A failed save keeps the base it started with, so a failed Save As does not take on the
        // chosen name.
        QCOMPARE(state.documentBase, baseBefore(command, base));
        QVERIFY(!view.ended);
    }

    // One row for each save command, for the data tables below.
    template <typename Failure>
    static void addSaveCommandRows(const char *failureName, Failure failure)
    {
        // The names open each row's title, so a row reads for example "Save As: too many entries".
        const QList<std::pair<const char *, SaveCommand>> commands{
            {"Save", SaveCommand::Save},
            {"Save As", SaveCommand::SaveAs},
            {"Save while untitled", SaveCommand::SaveUntitled},
            {"Quit, Yes", SaveCommand::QuitYes},
            {"Quit on untitled, Yes", SaveCommand::QuitYesUntitled}};
        // Each failure gets all five commands, with the failure's value in the second column.
        for (const auto &[commandName, command] : commands)
            QTest::addRow("%s: %s", commandName, failureName) << command << failure;
    }

private slots:
    // Each test function starts from a fresh document fixture; a failed reset stops the test here.
    void init() { QVERIFY(resetDocumentTest()); }

    void saveWhileUntitledAsksOnceThenSavesInPlace()
    {
        // An empty base makes the document untitled, so Save must ask for a name.
        showDocument(numbered(u"k"_s, 2), QString(), markedTitle);
        const QString base = pathOf(u"menu"_s);
        requesters.pathAnswers = {base};
        QVERIFY(editor.document().saveDocument());
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::Save});
        QCOMPARE(requesters.asked[0].title, u"Save"_s);
        // An untitled document starts the requester with no name, unlike Save As on a titled one,
        // which starts at the current file.
        QCOMPARE(requesters.asked[0].text, QString());
        QCOMPARE(requesters.asked[0].pattern, binaryPattern);
        QCOMPARE(state.documentBase, base);
        QCOMPARE(view.windowTitle, plainTitle);
        // The chosen name "menu" becomes the base, and the file on disk carries the format's
        // ending.
        QCOMPARE(readWholeFile(base + u".txt.strings.bin"_s),
                 binaryTableBytes(numbered(u"k"_s, 2)));

        // A second Save, with or without changes, writes the same file without a requester.
        state.documentTable.insertAfterCursor()->key = u"added"_s;
        // Only one requester in total: the base chosen before is used as it stands.
        QVERIFY(editor.document().saveDocument());
        QCOMPARE(requesters.asked.size(), 1);
        QCOMPARE(readWholeFile(base + u".txt.strings.bin"_s),
                 binaryTableBytes(numbered(u"k"_s, 2) + EntryList{{u"added"_s, QString()}}));
        QCOMPARE(view.windowTitle, plainTitle);
        QVERIFY(requesters.warnings.isEmpty());
    }

    void saveAsTakesTheEndingOffOnlyInExactCase_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("base");
        // Only the exact lowercase ending is taken off a chosen name; in any other case the whole
        // name is the base and the ending is added again, for example "menu.txt" gives
        // "menu.txt.txt.strings.bin".
        QTest::newRow("no ending") << u"menu"_s << u"menu"_s;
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
        requesters.pathAnswers = {pathOf(chosen)};
        QVERIFY(editor.document().saveDocumentAs());
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::Save});
        // The requester starts at the document's current file name.
        QCOMPARE(requesters.asked[0].text, pathOf(u"old.txt.strings.bin"_s));
        QCOMPARE(state.documentBase, pathOf(base));
        QCOMPARE(view.windowTitle, plainTitle);
        // Exactly one file in the folder: the old file never existed, and the save leaves nothing
        // else behind.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files),
                 QStringList{base + u".txt.strings.bin"_s});
        QCOMPARE(readWholeFile(pathOf(base + u".txt.strings.bin"_s)), binaryTableBytes(entries));
    }

    void saveAsOverwritesAnExistingFile()
    {
        const QString file = pathOf(u"menu.txt.strings.bin"_s);
        // An existing file at the target brings the replace question after each file requester.
        QVERIFY(storeTable(file, numbered(u"old"_s, 5)));
        showDocument(numbered(u"new"_s, 1), QString(), markedTitle);
        // The first No to replacing goes back to the requester; Yes replaces.
        requesters.pathAnswers = {file, file};
        // Two scripted rounds of file requester and replace question; the second path answer is
        // used only because the first No sent the user back.
        requesters.promptAnswers = {PromptAnswer::No, PromptAnswer::Yes};
        QVERIFY(editor.document().saveDocumentAs());
        QCOMPARE(readWholeFile(file), binaryTableBytes(numbered(u"new"_s, 1)));
        QCOMPARE(requesters.requesterKinds(), (QList{RequesterKind::Save, RequesterKind::YesNo,
                                                     RequesterKind::Save, RequesterKind::YesNo}));
        // The question names the file without its folder.
        QCOMPARE(requesters.asked[1].text, u"Replace menu.txt.strings.bin?"_s);
        QVERIFY(requesters.warnings.isEmpty());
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
        // An empty path answer cancels the file requester.
        requesters.pathAnswers = {QString()};
        QVERIFY(!editor.document().saveDocumentAs());
        QCOMPARE(state.documentBase, documentBase);
        QCOMPARE(view.windowTitle, markedTitle);
        // Nothing existed before, so any file written would show in the snapshot.
        QVERIFY(folderSnapshot(folder->path()).isEmpty());
        QVERIFY(requesters.warnings.isEmpty());
    }

    void failedSaveIsShownAndKeepsTheWork_data()
    {
        QTest::addColumn<SaveCommand>("command");
        QTest::addColumn<WriteFault>("fault");
        // Three faults across five commands give fifteen rows.
        for (const WriteFault fault :
             {WriteFault::ParentIsAFile, WriteFault::FolderAtTarget, WriteFault::MissingFolder})
            addSaveCommandRows(writeFaultName(fault), fault);
    }

    // Real failures of the file system that stop root too.
    void failedSaveIsShownAndKeepsTheWork()
    {
        QFETCH(SaveCommand, command);
        QFETCH(WriteFault, fault);
        fillTable(state.documentTable, numbered(u"k"_s, 2));
        // prepareWriteFault sets up the fault in the folder and returns the file a save should
        // fail at, or an empty string if the setup failed; tableBaseOf takes the ending off to
        // give the base the commands expect.
        const QString file = prepareWriteFault(fault, folder->path(), u"menu.txt.strings.bin"_s);
        QVERIFY(!file.isEmpty());
        // A file where a folder should be makes the path's folder missing.
        verifyFailedSave(command, tableBaseOf(file),
                         fault == WriteFault::FolderAtTarget ? u"REASON_FOLDER"_s
                                                             : u"REASON_MISSING"_s);
    }

    // A save that would not keep the file what it was asks, naming why; No keeps the document
    // unsaved and the file as it was.
    void saveThatWouldChangeTheFileAsks_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<QString>("reasons");
        // Each setup is tried with both answers, giving four rows.
        for (const auto &[name, answer] :
             {std::pair{"save anyway", PromptAnswer::Yes}, std::pair{"keep", PromptAnswer::No}}) {
            // The reasons are catalogue keys, one per line; with both conditions, read-only comes
            // before hard links.
            QTest::addRow("hard link, %s", name)
                << u"hard link"_s << answer << u"CONCERN_HARD_LINKS"_s;
            QTest::addRow("read-only and hard link, %s", name)
                << u"read-only and hard link"_s << answer
                << u"CONCERN_READ_ONLY\nCONCERN_HARD_LINKS"_s;
        }
    }

    void saveThatWouldChangeTheFileAsks()
    {
        QFETCH(QString, setup);
        QFETCH(PromptAnswer, answer);
        QFETCH(QString, reasons);
        // The added text lets the question be compared: %1 takes the file name, %2 the reasons.
        fillTable(state.catalogueTable,
                  catalogue + EntryList{{u"TEXT_CHANGES_FILE"_s, u"%1 would change:\n%2"_s}});
        const QString file = pathOf(u"menu.txt.strings.bin"_s);
        const QString other = pathOf(u"other name"_s);
        QVERIFY(storeTable(file, numbered(u"old"_s, 1)));
        // A second hard link gives the same file a second name, which is the condition the save
        // must ask about.
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()),
                 0);
        // Read permission alone for owner and group leaves the file read-only.
        if (setup.startsWith(u"read-only"_s))
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));
        fillTable(state.documentTable, numbered(u"new"_s, 2));
        view.windowTitle = markedTitle;
        requesters.promptAnswers = {answer};

        // The save succeeds only when Yes lets it write.
        QCOMPARE(runSaveCommand(SaveCommand::Save, pathOf(u"menu"_s)), answer == PromptAnswer::Yes);

        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::YesNo});
        QCOMPARE(requesters.asked[0].text, u"menu.txt.strings.bin would change:\n"_s + reasons);
        QVERIFY(requesters.warnings.isEmpty());
        // Yes writes the two new entries; No leaves the one old entry.
        QCOMPARE(readWholeFile(file),
                 binaryTableBytes(numbered(answer == PromptAnswer::Yes ? u"new"_s : u"old"_s,
                                           answer == PromptAnswer::Yes ? 2 : 1)));
        // The other name keeps the old contents even after Yes, so the save put a new file under
        // the table's name and did not write into the file both names shared.
        QCOMPARE(readWholeFile(other), binaryTableBytes(numbered(u"old"_s, 1)));
        // Only a save that wrote clears the mark.
        QCOMPARE(view.windowTitle, answer == PromptAnswer::Yes ? plainTitle : markedTitle);
    }

    void tableBeyondTheFormatsLimitsIsShownAndKeepsTheWork_data()
    {
        QTest::addColumn<SaveCommand>("command");
        QTest::addColumn<EntryList>("document");
        // One entry more than the format allows.
        addSaveCommandRows("too many entries", numbered(u"k"_s, binaryFormatMaxCount + 1));
        // The first entry is within the limits; the second key is one character longer than the
        // format allows, so only the length is at fault.
        addSaveCommandRows(
            "key too long",
            EntryList{{u"a"_s, u"1"_s}, {QString(binaryFormatMaxLength + 1, u'k'), u"2"_s}});
    }

    // The binary writer refuses such a table before it opens the file, which stays as it was.
    void tableBeyondTheFormatsLimitsIsShownAndKeepsTheWork()
    {
        QFETCH(SaveCommand, command);
        QFETCH(EntryList, document);
        // An existing file at the target, so the check can see it stays unchanged.
        QVERIFY(storeTable(pathOf(u"menu.txt.strings.bin"_s), numbered(u"old"_s, 2)));
        fillTable(state.documentTable, document);
        // The expected reason follows from which limit the row breaks.
        verifyFailedSave(command, pathOf(u"menu"_s),
                         document.size() > binaryFormatMaxCount ? u"REASON_TOO_MANY_ENTRIES"_s
                                                                : u"REASON_TEXT_TOO_LONG"_s);
    }

    void fullDiskIsShownAndKeepsTheWork_data()
    {
        QTest::addColumn<SaveCommand>("command");
        QTest::newRow("Save") << SaveCommand::Save;
        QTest::newRow("Save As") << SaveCommand::SaveAs;
        QTest::newRow("Quit, Yes") << SaveCommand::QuitYes;
    }

    // The disk fills up halfway through the new file, in a child process whose files may not grow
    // beyond 64 KiB.
    void fullDiskIsShownAndKeepsTheWork()
    {
        QFETCH(SaveCommand, command);
        // The fault setup gives the file the full-disk failure is to hit.
        const QString file =
            prepareWriteFault(WriteFault::FullDisk, folder->path(), u"menu.txt.strings.bin"_s);
        // Old contents at the target, which the failed write must not touch.
        QVERIFY(storeTable(file, numbered(u"old"_s, 3)));
        const QString base = tableBaseOf(file);
        EntryList large;
        // A thousand entries, each with a hundred-character value.
        for (int i = 0; i < 1000; ++i)
            large.append({QString::number(i), QString(100, u'v')});
        // More than twice the 64 KiB limit, so the write cannot finish within it.
        QVERIFY(binaryTableBytes(large).size() > 2 * 64 * 1024);
        showDocument(large, QString(), markedTitle);
        const QMap<QString, QByteArray> before = folderSnapshot(folder->path());

        // The command runs in the limited child, so its checks are folded into the lambda's
        // result; status 0 is what the test takes as all of them holding.
        const int status = runWithFileSizeLimit(64 * 1024, [&] {
            const bool done = runSaveCommand(command, base);
            // value(1) gives an empty string if the warning has fewer lines, so a short warning
            // fails the check rather than indexing out of range.
            return !done && requesters.warnings.size() == 1 &&
                   requesters.warnings[0].text.split(u'\n').value(1) ==
                       QDir::toNativeSeparators(file) &&
                   view.windowTitle == markedTitle &&
                   state.documentBase == baseBefore(command, base) && !view.ended;
        });

        QCOMPARE(status, 0);
        // Checked in the parent after the child: the old file is intact and no partial file is
        // left.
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
        // Without the mark Quit ends at once and asks nothing; No ends without saving; Cancel
        // keeps the program running.
        QTest::newRow("no mark") << true << plainTitle << yes << QString() << true << false;
        QTest::newRow("No") << true << markedTitle << QList<PromptAnswer>{PromptAnswer::No}
                            << QString() << true << false;
        QTest::newRow("Cancel") << true << markedTitle << QList<PromptAnswer>{PromptAnswer::Cancel}
                                << QString() << false << false;
        QTest::newRow("Yes") << true << markedTitle << yes << QString() << true << true;
        QTest::newRow("untitled, Yes, name chosen")
            << false << markedTitle << yes << u"menu"_s << true << true;
        // Yes on an untitled document with the file requester cancelled neither saves nor ends.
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
        requesters.promptAnswers = answers;
        // An empty savePath scripts a cancelled file requester.
        requesters.pathAnswers = {savePath.isEmpty() ? QString() : pathOf(savePath)};

        editor.document().quitProgram();

        QCOMPARE(view.ended, ends);
        if (title == markedTitle) {
            // value(0) gives a default if nothing was asked, so the check fails instead of reading
            // out of range.
            QCOMPARE(requesters.requesterKinds().value(0), RequesterKind::YesNoCancel);
            QCOMPARE(requesters.asked.value(0).title, u"Quit"_s);
            QCOMPARE(requesters.asked.value(0).text, u"Save first?"_s);
        } else {
            QVERIFY(requesters.asked.isEmpty());
        }
        // Only the saving rows leave a file, and then only the table's file.
        QCOMPARE(folderSnapshot(folder->path()).keys(),
                 saves ? QStringList{u"menu.txt.strings.bin"_s} : QStringList{});
        if (saves)
            QCOMPARE(readWholeFile(pathOf(u"menu.txt.strings.bin"_s)), binaryTableBytes(entries));
        // When the program stays, the document must be as it was and still marked unsaved.
        if (!ends) {
            QCOMPARE(entriesOf(state.documentTable), entries);
            QCOMPARE(state.documentBase, base);
            QCOMPARE(view.windowTitle, markedTitle);
        }
    }

    void saveWritesTheOrderOfTheLastTableTool_data()
    {
        QTest::addColumn<bool>("sort");
        QTest::addColumn<QStringList>("savedKeys");
        // Sorting keeps both "b" entries; removing duplicates keeps the first "b" and leaves the
        // order c, b, a as it was.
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
        // Either tool changes the table and so marks the document.
        QCOMPARE(view.windowTitle, markedTitle);
        QVERIFY(editor.document().saveDocument());
        StringTable saved;
        QVERIFY(readBinaryTable(pathOf(u"menu.txt.strings.bin"_s), saved, false).ok);
        // The saved file holds the keys in the order the tool left them.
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
        const QString name = u"menu.txt.strings.bin"_s;
        // ParentIsAFile makes the save fail in the "not written" row.
        const QString file =
            fails ? prepareWriteFault(WriteFault::ParentIsAFile, folder->path(), name)
                  : pathOf(name);
        QVERIFY(!file.isEmpty());
        showDocument(numbered(u"k"_s, 3), tableBaseOf(file), markedTitle);
        // The cursor starts on the first entry, so the check can see the save moved it.
        state.documentTable.setCurrent(state.documentTable.firstEntry());
        QCOMPARE(editor.document().saveDocument(), !fails);
        // Written or not, the cursor ends on the last entry.
        QCOMPARE(state.documentTable.currentEntry(), state.documentTable.lastEntry());
    }
};

// A test main that needs no windowing system.
QTEST_GUILESS_MAIN(TestCommandsSave)
#include "tst_commands_save.moc"
