#include "commands/editorstate.h"
#include "formats/binaryformat.h"
#include "scriptedmainwindow.h"
#include "shell/keyfield.h"
#include "shell/menudefinitions.h"
#include "shell/valuefield.h"
#include "testfixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int displayAllMenuId = 9;

} // namespace

// Entry editing played through the real window: clicks on the list and the buttons, key presses in
// the fields, the tools menu opened with the mouse.
class TestMainWindowEntries : public QObject
{
    Q_OBJECT

private:
    EditorState state;
    std::unique_ptr<ScriptedMainWindow> window;

    // A fresh window over `entries`, listed, shown and active.
    void openWindow(const EntryList &entries)
    {
        window.reset();
        fillTable(state.documentTable, entries);
        window = std::make_unique<ScriptedMainWindow>(state);
        window->editor().displayAll();
        window->showActive();
    }

    QString listed() const { return window->listedKeys().join(QString()); }

private slots:
    void cleanup() { window.reset(); }

    void addWithAnEmptyKeyDoesNothing()
    {
        openWindow(letteredEntries(u"abc"_qs));
        window->typeInto(window->valueField(), u"a value without a key"_qs);
        window->clickButton(AddButtonId);
        QCOMPARE(listed(), u"abc"_qs);
        QCOMPARE(state.documentTable.size(), 3);
        QCOMPARE(window->statusText(), u"3/3"_qs);
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    void addStoresATwoLineValueWithLineFeeds()
    {
        openWindow(letteredEntries(u"abc"_qs));
        window->typeInto(window->keyField(), u"title"_qs);
        window->typeInto(window->valueField(), u"a\nb"_qs);
        window->clickButton(AddButtonId);
        const StringEntry *added = state.documentTable.lastEntry();
        QCOMPARE(added->key, u"title"_qs);
        QCOMPARE(added->value, u"a\nb"_qs); // three code units
        QCOMPARE(listed(), u"abctitle"_qs);
        QCOMPARE(window->selectedIndex(), 3);
        QCOMPARE(window->statusText(), u"4/4"_qs);
        QCOMPARE(window->windowTitle(), markedTitle);
    }

    void addAfterDeletingTheThirdOfFiveGoesThird()
    {
        openWindow(letteredEntries(u"abcde"_qs));
        window->clickItem(2);
        QCOMPARE(window->keyText(), u"c"_qs);
        window->clickButton(DeleteButtonId);
        window->retype(window->keyField(), u"x"_qs);
        window->clickButton(AddButtonId);
        QCOMPARE(listed(), u"abdex"_qs);
        QCOMPARE(window->selectedIndex(), 4);
        QCOMPARE(tableKeys(state.documentTable), u"abxde"_qs);
        window->chooseMenuItem(displayAllMenuId);
        QCOMPARE(listed(), u"abxde"_qs);
    }

    void deleteSelectsTheItemThatTookItsPlace_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<int>("selected");
        QTest::newRow("the last of 4") << u"abcd"_qs << 3 << u"abc"_qs << 2;
        QTest::newRow("the second of 4") << u"abcd"_qs << 1 << u"acd"_qs << 1;
        QTest::newRow("the only one") << u"a"_qs << 0 << QString() << -1;
    }

    void deleteSelectsTheItemThatTookItsPlace()
    {
        QFETCH(QString, keys);
        QFETCH(int, deleted);
        QFETCH(QString, remaining);
        QFETCH(int, selected);
        openWindow(letteredEntries(keys));
        window->clickItem(deleted);
        window->clickButton(DeleteButtonId);
        QCOMPARE(listed(), remaining);
        QCOMPARE(tableKeys(state.documentTable), remaining);
        QCOMPARE(window->selectedIndex(), selected);
        const QString shownKey = selected >= 0 ? QString(remaining[selected]) : QString();
        QCOMPARE(window->keyText(), shownKey);
        QCOMPARE(window->valueText(), selected >= 0 ? shownKey + u" value"_qs : QString());
        QCOMPARE(window->statusText(), u"%1/%1"_qs.arg(remaining.size()));
        QCOMPARE(window->windowTitle(), markedTitle);
    }

    void buttonsWithNothingSelectedChangeNothing()
    {
        openWindow(letteredEntries(u"abc"_qs));
        window->typeInto(window->keyField(), u"typed"_qs);
        window->setStatusText(u"stale"_qs);
        for (const ControlId id : {ModifyButtonId, UpButtonId, DownButtonId})
            window->clickButton(id);
        QCOMPARE(window->statusText(), u"stale"_qs);
        window->clickButton(DeleteButtonId);
        QCOMPARE(window->statusText(), u"3/3"_qs); // Delete rewrites the counter in any case
        QCOMPARE(entriesOf(state.documentTable), letteredEntries(u"abc"_qs));
        QCOMPARE(listed(), u"abc"_qs);
        QCOMPARE(window->keyText(), u"typed"_qs);
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    void moveAfterASearchSwapsOnlyTheTwoEntries()
    {
        EntryList entries = letteredEntries(u"abcdefghij"_qs);
        entries[1].second = u"hit"_qs;
        entries[6].second = u"hit"_qs;
        openWindow(entries);
        window->searchAnswers = {u"HIT"_qs};
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(listed(), u"bg"_qs);
        window->clickItem(1);
        window->clickButton(UpButtonId);
        QCOMPARE(listed(), u"gb"_qs);
        QCOMPARE(window->selectedIndex(), 0);
        QCOMPARE(window->windowTitle(), markedTitle);
        QCOMPARE(tableKeys(state.documentTable), u"agcdefbhij"_qs);
        window->clickButton(DownButtonId);
        QCOMPARE(listed(), u"bg"_qs);
        QCOMPARE(window->selectedIndex(), 1);
        QCOMPARE(tableKeys(state.documentTable), u"abcdefghij"_qs);
    }

    void clickingTheSelectedItemBringsBackItsTexts()
    {
        openWindow(letteredEntries(u"abc"_qs));
        window->clickItem(1);
        window->retype(window->keyField(), u"changed"_qs);
        window->typeInto(window->valueField(), u"\nmore"_qs);
        QCOMPARE(window->valueText(), u"b value\nmore"_qs);
        window->clickItem(1);
        QCOMPARE(window->keyText(), u"b"_qs);
        QCOMPARE(window->valueText(), u"b value"_qs);
        QCOMPARE(entriesOf(state.documentTable), letteredEntries(u"abc"_qs));
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    void modifyStoresWhatTheFieldsShow()
    {
        openWindow(letteredEntries(u"abc"_qs));
        window->clickItem(2);
        window->retype(window->keyField(), QString()); // an empty key is accepted
        window->retype(window->valueField(), u"one\ntwo"_qs);
        window->clickButton(ModifyButtonId);
        QCOMPARE(window->listedKeys(), (QStringList{u"a"_qs, u"b"_qs, QString()}));
        QCOMPARE(window->selectedIndex(), 2);
        QCOMPARE(state.documentTable.lastEntry()->key, QString());
        QCOMPARE(state.documentTable.lastEntry()->value, u"one\ntwo"_qs);
        QCOMPARE(window->windowTitle(), markedTitle);
    }

    void selectAndModifyKeepTheTextsUnchanged_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("no-break space, U+2028, tab, trailing spaces")
            << u"\u00a0key\t "_qs << u"no\u00a0break\u2028line sep\ttab  \nnext  "_qs;
        QTest::newRow("paragraph separator U+2029") << u"k"_qs << u"one\u2029two"_qs;
        QTest::newRow("U+FDD0 and U+FDD1") << u"k"_qs << u"\ufdd0x\ufdd1"_qs;
        QTest::newRow("key longer than 32767 units")
            << QString(40000, u'k') << QString(40000, u'v');
    }

    void selectAndModifyKeepTheTextsUnchanged()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        openWindow({{key, value}, {u"other"_qs, QString()}});
        window->clickItem(0);
        window->clickButton(ModifyButtonId);
        QCOMPARE(state.documentTable.firstEntry()->key, key);
        QCOMPARE(state.documentTable.firstEntry()->value, value);
    }

    void keyCaseTogglesConvertWhatIsTypedFromThenOn()
    {
        openWindow(letteredEntries(u"abc"_qs));
        QAction *upper = window->menuItem(upperCaseMenuId);
        QAction *lower = window->menuItem(lowerCaseMenuId);
        window->chooseMenuItem(upperCaseMenuId);
        QVERIFY(upper->isChecked());
        window->typeInto(window->keyField(), u"abc"_qs);
        QCOMPARE(window->keyText(), u"ABC"_qs);

        window->chooseMenuItem(lowerCaseMenuId);
        QVERIFY(lower->isChecked());
        QVERIFY(!upper->isChecked());
        window->typeInto(window->keyField(), u"DeF"_qs);
        QCOMPARE(window->keyText(), u"ABCdef"_qs);

        window->chooseMenuItem(lowerCaseMenuId);
        QVERIFY(!lower->isChecked());
        QVERIFY(!upper->isChecked());
        window->typeInto(window->keyField(), u"GhI"_qs);
        QCOMPARE(window->keyText(), u"ABCdefGhI"_qs);
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    void editsSurviveSaveAndReopen()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(u"table.txt.strings.bin"_qs);
        StringTable stored;
        fillTable(stored, letteredEntries(u"abcde"_qs));
        QVERIFY(writeBinaryTableToPath(file, stored).ok);
        openWindow({});
        window->pathAnswers = {file};
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(listed(), u"abcde"_qs);

        window->clickItem(2);
        window->clickButton(DeleteButtonId); // c
        window->retype(window->keyField(), u"x"_qs);
        window->retype(window->valueField(), u"two\nlines"_qs);
        window->clickButton(AddButtonId); // where c stood
        window->clickItem(0);
        window->clickButton(DownButtonId); // a below b
        window->clickItem(2);
        window->retype(window->valueField(), u"changed"_qs);
        window->clickButton(ModifyButtonId); // d
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window->windowTitle(), plainTitle);
        QCOMPARE(window->requesters.size(), 1); // the open requester only: Save asked nothing

        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window->entryCount(), 0);
        window->pathAnswers = {file};
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        const EntryList expected{{u"b"_qs, u"b value"_qs},
                                 {u"a"_qs, u"a value"_qs},
                                 {u"x"_qs, u"two\nlines"_qs},
                                 {u"d"_qs, u"changed"_qs},
                                 {u"e"_qs, u"e value"_qs}};
        QCOMPARE(listed(), u"baxde"_qs);
        QCOMPARE(entriesOf(state.documentTable), expected);
    }

    void keyCaseLeavesShownKeysAlone()
    {
        openWindow(letteredEntries(u"abc"_qs));
        window->chooseMenuItem(upperCaseMenuId);
        window->clickItem(1);
        QCOMPARE(window->keyText(), u"b"_qs);
        window->typeInto(window->keyField(), u"d"_qs);
        QCOMPARE(window->keyText(), u"bD"_qs);
        window->clickButton(ModifyButtonId);
        QCOMPARE(window->listedKeys()[1], u"bD"_qs);
        QCOMPARE(entriesOf(state.documentTable)[1].first, u"bD"_qs);
    }
};

QTEST_MAIN(TestMainWindowEntries)
#include "tst_mainwindow_entries.moc"
