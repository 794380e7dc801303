/*
 * Drives the WindowFixture main window through the document commands and checks what the scripted
 * requesters were asked, what the window shows and what ended up on disk. The commands covered are
 * quitting by shortcut or close box, Merge, Save, Open, New and the start-up document. init
 * rebuilds the window state before each test and cleanup destroys the window after it, so nothing
 * carries from one test to the next. Each test scripts its answers before the action that asks:
 * pathAnswers for file requesters and promptAnswers for questions. Table files are written with
 * storeTable and read back with readBinaryTable to prove whether a save wrote anything.
 */
#include "faultinjection.h"
#include "formats/binaryformat.h"
#include "shell/entrylistview.h"
#include "testfixtures.h"
#include "windowfixture.h"
#include "workingfolderguard.h"

#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {} // namespace

// The document commands as a user meets them in the real window: the quit prompt behind the Quit
// item and the close box, saves that fail, and the start-up document.
class TestDocumentWindow : public WindowFixture
{
    Q_OBJECT

private:
    // Triggers the window's action for the command directly, as a menu click would, without going
    // through any key shortcut.
    void runMenuItem(MenuCommand command) { window->menuItem(command)->trigger(); }

    // Asks the window to end, through the Quit shortcut or the close box.
    void requestQuit(bool closeBox)
    {
        // close() delivers the same close event as the close box, while the key click goes through
        // the Quit shortcut. The data-driven tests run both routes so each must reach the same
        // prompt.
        if (closeBox)
            window->close();
        else
            QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    }

private slots:
    // A failed reset stops the test here instead of letting it run on a half-prepared window.
    void init() { QVERIFY(resetWindowTest()); }

    // Destroying the window after every test keeps one test's title, table or pending answers out
    // of the next.
    void cleanup() { window.reset(); }

    void unchangedDocumentQuitsWithoutAsking_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Quit") << false;
        QTest::newRow("close box") << true;
    }

    // A table that was only opened counts as unchanged, so ending it hides the window without any
    // question: requesters.asked stays empty.
    void unchangedDocumentQuitsWithoutAsking()
    {
        QFETCH(bool, closeBox);
        const QString file = pathOf(u"menu.txt.strings.bin"_s);
        QVERIFY(storeTable(file, numbered(u"k"_s, 3)));
        startWindow(file);
        // 3/3 confirms the three stored entries were loaded before the quit is requested.
        QCOMPARE(window->statusText(), u"3/3"_s);
        requestQuit(closeBox);
        QVERIFY(!window->isVisible());
        QVERIFY(requesters.asked.isEmpty());
    }

    void quitPromptAnswers_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("saves");
        // Two ways times three answers gives six rows: Yes ends and saves, No ends without saving,
        // and Cancel keeps both the window and the file as they were.
        for (const bool closeBox : {false, true}) {
            const char *way = closeBox ? "close box" : "Quit";
            QTest::addRow("%s, Yes", way) << closeBox << PromptAnswer::Yes << true << true;
            QTest::addRow("%s, No", way) << closeBox << PromptAnswer::No << true << false;
            QTest::addRow("%s, Cancel", way) << closeBox << PromptAnswer::Cancel << false << false;
        }
    }

    // Merge marks the table changed; then the quit prompt decides, the same way for the Quit item
    // and the close box.
    void quitPromptAnswers()
    {
        QFETCH(bool, closeBox);
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, ends);
        QFETCH(bool, saves);
        // Catalogue words for the quit prompt, so its title and text can be compared as readable
        // strings.
        fillTable(state.catalogueTable,
                  {{u"WINDOW_QUIT"_s, u"Quit"_s}, {u"TEXT_SAVE"_s, u"Save first?"_s}});
        const QString file = pathOf(u"menu.txt.strings.bin"_s);
        QVERIFY(storeTable(file, numbered(u"k"_s, 3)));
        const QString more = pathOf(u"more.txt.strings.bin"_s);
        QVERIFY(storeTable(more, numbered(u"m"_s, 2)));
        // The raw bytes are kept so the No and Cancel rows can prove the file was not rewritten at
        // all, not merely that it reads back the same.
        const QByteArray original = readWholeFile(file);
        startWindow(file);
        // The Merge's Open requester takes this path; 3 stored plus 2 merged entries gives 5/5 and
        // marks the title as changed.
        requesters.pathAnswers = {more};
        runMenuItem(MenuCommand::Merge);
        QCOMPARE(window->windowTitle(), markedTitle);
        QCOMPARE(window->statusText(), u"5/5"_s);

        requesters.promptAnswers = {answer};
        requestQuit(closeBox);

        // Only the Merge's Open and the quit's YesNoCancel were asked, so asked[1] is the quit
        // prompt.
        QCOMPARE(requesters.requesterKinds(),
                 (QList{RequesterKind::Open, RequesterKind::YesNoCancel}));
        QCOMPARE(requesters.asked[1].title, u"Quit"_s);
        QCOMPARE(requesters.asked[1].text, u"Save first?"_s);
        QCOMPARE(window->isVisible(), !ends);
        StringTable saved;
        // Read back in every row: after Yes the file holds k0..k2 followed by m0, m1; otherwise it
        // still holds the three k entries.
        QVERIFY(readBinaryTable(file, saved, false).ok);
        QCOMPARE(entriesOf(saved),
                 saves ? numbered(u"k"_s, 3) + numbered(u"m"_s, 2) : numbered(u"k"_s, 3));
        if (!saves)
            QCOMPARE(readWholeFile(file), original);
        // After Cancel the title keeps its changed mark, so the merged entries are still pending.
        if (!ends)
            QCOMPARE(window->windowTitle(), markedTitle);
    }

    void failedSaveOnQuitKeepsTheWindowOpen_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("untitled");
        QTest::newRow("Quit") << false << false;
        QTest::newRow("close box") << true << false;
        // In the untitled row Yes leads to a Save requester, but the only scripted path is used up
        // by the Merge, so no name is chosen.
        QTest::newRow("close box, untitled, save requester cancelled") << true << true;
    }

    void failedSaveOnQuitKeepsTheWindowOpen()
    {
        QFETCH(bool, closeBox);
        QFETCH(bool, untitled);
        // ParentIsAFile yields a target path whose parent is a file, so writing there fails; an
        // empty result means the fault could not be set up.
        const QString unwritable =
            prepareWriteFault(WriteFault::ParentIsAFile, folder->path(), u"menu.txt.strings.bin"_s);
        QVERIFY(!unwritable.isEmpty());
        const QString more = pathOf(u"more.txt.strings.bin"_s);
        QVERIFY(storeTable(more, numbered(u"m"_s, 2)));
        startWindow(QString());
        // The window starts without a document; its base then points at the unwritable target, or
        // stays empty for the untitled row.
        state.documentBase = untitled ? QString() : tableBaseOf(unwritable);
        requesters.pathAnswers = {more};
        runMenuItem(MenuCommand::Merge);
        // The snapshot is taken after the Merge, so the comparison below proves the failed save
        // left nothing new or changed in the folder.
        const QMap<QString, QByteArray> before = folderSnapshot(folder->path());
        requesters.promptAnswers = {PromptAnswer::Yes};

        requestQuit(closeBox);

        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), markedTitle);
        // A named document gets one warning from the failed write; the untitled row writes nothing
        // and so gets none.
        QCOMPARE(requesters.warnings.size(), untitled ? 0 : 1);
        QCOMPARE(window->listedKeys(), (QStringList{u"m0"_s, u"m1"_s}));
        QCOMPARE(folderSnapshot(folder->path()), before);

        // The user can still save elsewhere and quit.
        requesters.promptAnswers = {PromptAnswer::Yes};
        // With the base cleared the save asks for a name again, and the read below shows that the
        // ending .txt.strings.bin is added to "elsewhere".
        requesters.pathAnswers = {pathOf(u"elsewhere"_s)};
        state.documentBase.clear();
        requestQuit(closeBox);
        QVERIFY(!window->isVisible());
        StringTable saved;
        QVERIFY(readBinaryTable(pathOf(u"elsewhere.txt.strings.bin"_s), saved, false).ok);
        // The two entries brought in by the Merge.
        QCOMPARE(saved.size(), 2);
    }

    void failedSaveShowsItsWarning()
    {
        fillTable(state.catalogueTable,
                  {{u"WINDOW_ERROR"_s, u"Error"_s}, {u"TEXT_SAVE_ERROR"_s, u"Not saved:"_s}});
        // FolderAtTarget puts a folder at the target path, so the save cannot replace it with a
        // file.
        const QString file = prepareWriteFault(WriteFault::FolderAtTarget, folder->path(),
                                               u"menu.txt.strings.bin"_s);
        QVERIFY(!file.isEmpty());
        startWindow(QString());
        // Marks the document as changed without editing it. With no base set, Ctrl+S has to ask
        // for a name first.
        window->setTitle(markedTitle);
        requesters.pathAnswers = {tableBaseOf(file)};
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        // Something is at the chosen name, so the replace question (the script's Yes) comes first.
        QCOMPARE(requesters.requesterKinds(), (QList{RequesterKind::Save, RequesterKind::YesNo}));
        QCOMPARE(requesters.warnings.size(), 1);
        QCOMPARE(requesters.warnings[0].title, u"Error"_s);
        // The warning opens with the catalogue's "Not saved:" line, then the path on a line of its
        // own, then whatever follows it.
        QVERIFY(requesters.warnings[0].text.startsWith(u"Not saved:\n"_s + file + u'\n'));
        QCOMPARE(window->windowTitle(), markedTitle);
        // The folder is still there, so the failed save replaced nothing.
        QVERIFY(QFileInfo(file).isDir());
    }

    void saveTwiceAsksOnce()
    {
        const QString more = pathOf(u"more.txt.strings.bin"_s);
        QVERIFY(storeTable(more, numbered(u"m"_s, 2)));
        startWindow(QString());
        // Answers are used in order: the more table for the Merge, then "menu" for the first Save,
        // which adds the ending.
        requesters.pathAnswers = {more, pathOf(u"menu"_s)};
        runMenuItem(MenuCommand::Merge);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window->windowTitle(), plainTitle);
        QVERIFY(QFileInfo::exists(pathOf(u"menu.txt.strings.bin"_s)));
        QVERIFY(QFile::remove(pathOf(u"menu.txt.strings.bin"_s)));
        // The title is already plain here, yet the second Ctrl+S still writes, reusing the
        // remembered base without asking.
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        // The Merge and the first Save asked; the second Save did not.
        QCOMPARE(requesters.requesterKinds(), (QList{RequesterKind::Open, RequesterKind::Save}));
        QVERIFY(QFileInfo::exists(pathOf(u"menu.txt.strings.bin"_s)));
    }

    void refusedOpenLeavesTheWindowAsItWas()
    {
        const QString file = pathOf(u"menu.txt.strings.bin"_s);
        QVERIFY(storeTable(file, numbered(u"k"_s, 3)));
        // Bytes that the binary reader refuses, so opening this file fails.
        QVERIFY(writeWholeFile(pathOf(u"damaged.txt.strings.bin"_s),
                               leBytes({2, 2048, 0x8001, 0, 1, u"x"_s, 0, 0})));
        startWindow(file);
        // The selection and the typed key and value are set up so the test can show that the
        // failed open disturbs none of them.
        window->selectIndex(2);
        window->setKeyText(u"typed"_s);
        window->setValueText(u"value"_s);
        requesters.pathAnswers = {pathOf(u"damaged.txt.strings.bin"_s)};
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window->listedKeys(), (QStringList{u"k0"_s, u"k1"_s, u"k2"_s}));
        // The selected row still matches the document table's last entry, so the list and the
        // table were not reloaded apart.
        QCOMPARE(window->entryAt(2), state.documentTable.lastEntry());
        QCOMPARE(window->selectedIndex(), 2);
        QCOMPARE(window->keyText(), u"typed"_s);
        QCOMPARE(window->valueText(), u"value"_s);
        QCOMPARE(window->statusText(), u"3/3"_s);
        QCOMPARE(state.documentBase, pathOf(u"menu"_s));
    }

    // After No to the question, the changes are given up: the new table starts clean, and the
    // window closes without asking again about a table nobody touched.
    void newAfterNoStartsCleanSoQuitDoesNotAsk()
    {
        const QString file = pathOf(u"menu.txt.strings.bin"_s);
        QVERIFY(storeTable(file, numbered(u"k"_s, 3)));
        startWindow(file);
        window->setTitle(markedTitle);
        requesters.promptAnswers = {PromptAnswer::No}; // New asks first; No discards
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        // The New leaves no rows, 0/0 and a plain title.
        QCOMPARE(window->entryList()->model()->rowCount(), 0);
        QCOMPARE(window->statusText(), u"0/0"_s);
        QCOMPARE(window->windowTitle(), plainTitle);
        // Cancel is scripted only to catch an unwanted question, because Cancel would keep the
        // window open; the requester list shows that only the New asked.
        requesters.promptAnswers = {PromptAnswer::Cancel};
        window->close();
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::YesNoCancel});
        QVERIFY(!window->isVisible());
    }

    void startupDocument_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("base");
        // Two files differ only in case. The upper-case parameter opens the two-entry table and
        // keeps MENU as its base; a missing file leaves an empty table and no base.
        QTest::newRow("upper-case ending") << u"MENU.TXT.STRINGS.BIN"_s << u"2/2"_s << u"MENU"_s;
        QTest::newRow("relative to the program's folder")
            << u"menu.txt.strings.bin"_s << u"1/1"_s << u"menu"_s;
        QTest::newRow("missing") << u"other.txt.strings.bin"_s << u"0/0"_s << QString();
    }

    // Start-up makes the program's folder the working folder before the document is opened.
    void startupDocument()
    {
        QFETCH(QString, parameter);
        QFETCH(QString, status);
        QFETCH(QString, base);
        QVERIFY(storeTable(pathOf(u"MENU.TXT.STRINGS.BIN"_s), numbered(u"upper"_s, 2)));
        QVERIFY(storeTable(pathOf(u"menu.txt.strings.bin"_s), numbered(u"lower"_s, 1)));
        // enter makes the temporary folder the current folder, so the relative names in the rows
        // resolve inside it.
        WorkingFolderGuard workingFolder;
        QVERIFY(workingFolder.enter(folder->path()));
        startWindow(parameter);
        QCOMPARE(window->statusText(), status);
        QCOMPARE(state.documentBase, base);
        QCOMPARE(window->windowTitle(), plainTitle);
    }
};

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDocumentWindow)
#include "tst_documentwindow.moc"
