/*
 * Drives the main window the way a user would: clicks on list items and buttons, typing into the
 * key and value fields, menu choices and keyboard shortcuts. After each action the tests check the
 * listing, the selection, the fields, the status counter, the title and the document table. Each
 * test opens a window over lettered entries through openWindow and acts only through the window's
 * helpers. The listing and the table can hold entries in different orders after adds and deletes,
 * so several tests check both. The title shows whether an action counted as a change: markedTitle
 * after edits to the table, plainTitle when nothing changed or after saving.
 */
#include "shell/keyfield.h"
#include "shell/menudefinitions.h"
#include "shell/valuefield.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {} // namespace

// Entry editing played through the real window: clicks on the list and the buttons, key presses in
// the fields, the tools menu opened with the mouse.
class TestMainWindowEntries : public WindowFixture
{
    Q_OBJECT

private:
    // Joins the listed keys into one string, so one-letter keys compare as a word such as "abc";
    // an empty key disappears from the result, which is why some tests compare listedKeys()
    // directly.
    QString listed() const { return window->listedKeys().join(QString()); }

private slots:
    // Drops the window after every test so the next openWindow starts from a fresh one.
    void cleanup() { window.reset(); }

    // Add with an empty key is ignored completely: the listing, the table, the counter and the
    // title all stay as they were.
    void addWithAnEmptyKeyDoesNothing()
    {
        openWindow(letteredEntries(u"abc"_s));
        window->typeInto(window->valueField(), u"a value without a key"_s);
        window->clickButton(Control::AddButton);
        QCOMPARE(listed(), u"abc"_s);
        QCOMPARE(state.documentTable.size(), 3);
        QCOMPARE(window->statusText(), u"3/3"_s);
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    // The line feed typed into the value field is stored as is, the new entry is appended and
    // selected at index 3, and the edit marks the title.
    void addStoresATwoLineValueWithLineFeeds()
    {
        openWindow(letteredEntries(u"abc"_s));
        window->typeInto(window->keyField(), u"title"_s);
        window->typeInto(window->valueField(), u"a\nb"_s);
        window->clickButton(Control::AddButton);
        const StringEntry *added = state.documentTable.lastEntry();
        QCOMPARE(added->key, u"title"_s);
        QCOMPARE(added->value, u"a\nb"_s); // three code units
        QCOMPARE(listed(), u"abctitle"_s);
        QCOMPARE(window->selectedIndex(), 3);
        QCOMPARE(window->statusText(), u"4/4"_s);
        QCOMPARE(window->windowTitle(), markedTitle);
    }

    // After deleting c from abcde, the listing is abde and Add appends x to it at index 4. In the
    // table, x takes the place c left, giving abxde. DisplayAll rebuilds the listing in table
    // order, which reveals that difference.
    void addAfterDeletingTheThirdOfFiveGoesThird()
    {
        openWindow(letteredEntries(u"abcde"_s));
        window->clickItem(2);
        QCOMPARE(window->keyText(), u"c"_s);
        window->clickButton(Control::DeleteButton);
        window->retype(window->keyField(), u"x"_s);
        window->clickButton(Control::AddButton);
        QCOMPARE(listed(), u"abdex"_s);
        QCOMPARE(window->selectedIndex(), 4);
        QCOMPARE(tableKeys(state.documentTable), u"abxde"_s);
        window->chooseMenuItem(MenuCommand::DisplayAll);
        QCOMPARE(listed(), u"abxde"_s);
    }

    // Rows give the keys, the deleted index, what remains and the index expected to be selected.
    // For the second of 4, c moves into index 1 and stays selected. Deleting the only entry leaves
    // nothing selected (-1).
    void deleteSelectsTheItemThatTookItsPlace_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<int>("selected");
        QTest::newRow("the last of 4") << u"abcd"_s << 3 << u"abc"_s << 2;
        QTest::newRow("the second of 4") << u"abcd"_s << 1 << u"acd"_s << 1;
        QTest::newRow("the only one") << u"a"_s << 0 << QString() << -1;
    }

    void deleteSelectsTheItemThatTookItsPlace()
    {
        QFETCH(QString, keys);
        QFETCH(int, deleted);
        QFETCH(QString, remaining);
        QFETCH(int, selected);
        openWindow(letteredEntries(keys));
        window->clickItem(deleted);
        window->clickButton(Control::DeleteButton);
        QCOMPARE(listed(), remaining);
        QCOMPARE(tableKeys(state.documentTable), remaining);
        QCOMPARE(window->selectedIndex(), selected);
        // The expected key is taken from the remaining keys: for "the second of 4", remaining
        // "acd" and selected 1 give "c", and the value field should show "c value".
        const QString shownKey = selected >= 0 ? QString(remaining[selected]) : QString();
        QCOMPARE(window->keyText(), shownKey);
        QCOMPARE(window->valueText(), selected >= 0 ? shownKey + u" value"_s : QString());
        // The counter shows the same count twice after a delete, for example "3/3" when one of
        // four is removed.
        QCOMPARE(window->statusText(), u"%1/%1"_s.arg(remaining.size()));
        QCOMPARE(window->windowTitle(), markedTitle);
    }

    // With no item selected, Modify, Up and Down leave even a deliberately stale status untouched.
    // Delete still rewrites the counter, but the table, the listing, the typed key and the title
    // do not change.
    void buttonsWithNothingSelectedChangeNothing()
    {
        openWindow(letteredEntries(u"abc"_s));
        window->typeInto(window->keyField(), u"typed"_s);
        window->setStatusText(u"stale"_s, u"stale"_s);
        for (const Control id : {Control::ModifyButton, Control::UpButton, Control::DownButton})
            window->clickButton(id);
        QCOMPARE(window->statusText(), u"stale"_s);
        window->clickButton(Control::DeleteButton);
        QCOMPARE(window->statusText(), u"3/3"_s); // Delete rewrites the counter in any case
        QCOMPARE(entriesOf(state.documentTable), letteredEntries(u"abc"_s));
        QCOMPARE(listed(), u"abc"_s);
        QCOMPARE(window->keyText(), u"typed"_s);
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    // The search answer "HIT" finds the values "hit", so the search ignores case and lists only b
    // and g. Moving g up in that filtered listing swaps table positions 1 and 6 and nothing else.
    // Down swaps them back.
    void moveAfterASearchSwapsOnlyTheTwoEntries()
    {
        EntryList entries = letteredEntries(u"abcdefghij"_s);
        entries[1].second = u"hit"_s;
        entries[6].second = u"hit"_s;
        openWindow(entries);
        requesters.searchAnswers = {u"HIT"_s};
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(listed(), u"bg"_s);
        window->clickItem(1);
        window->clickButton(Control::UpButton);
        QCOMPARE(listed(), u"gb"_s);
        QCOMPARE(window->selectedIndex(), 0);
        QCOMPARE(window->windowTitle(), markedTitle);
        QCOMPARE(tableKeys(state.documentTable), u"agcdefbhij"_s);
        window->clickButton(Control::DownButton);
        QCOMPARE(listed(), u"bg"_s);
        QCOMPARE(window->selectedIndex(), 1);
        QCOMPARE(tableKeys(state.documentTable), u"abcdefghij"_s);
    }

    // Clicking the item that is already selected reloads its key and value from the table,
    // throwing away edits that were never applied. Because nothing is stored, the table and title
    // stay unchanged.
    void clickingTheSelectedItemBringsBackItsTexts()
    {
        openWindow(letteredEntries(u"abc"_s));
        window->clickItem(1);
        window->retype(window->keyField(), u"changed"_s);
        window->typeInto(window->valueField(), u"\nmore"_s);
        QCOMPARE(window->valueText(), u"b value\nmore"_s);
        window->clickItem(1);
        QCOMPARE(window->keyText(), u"b"_s);
        QCOMPARE(window->valueText(), u"b value"_s);
        QCOMPARE(entriesOf(state.documentTable), letteredEntries(u"abc"_s));
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    // Modify applies both fields, and an empty key is accepted. The keys are compared as a list
    // because listed() would hide the empty key.
    void modifyStoresWhatTheFieldsShow()
    {
        openWindow(letteredEntries(u"abc"_s));
        window->clickItem(2);
        window->retype(window->keyField(), QString()); // an empty key is accepted
        window->retype(window->valueField(), u"one\ntwo"_s);
        window->clickButton(Control::ModifyButton);
        QCOMPARE(window->listedKeys(), (QStringList{u"a"_s, u"b"_s, QString()}));
        QCOMPARE(window->selectedIndex(), 2);
        QCOMPARE(state.documentTable.lastEntry()->key, QString());
        QCOMPARE(state.documentTable.lastEntry()->value, u"one\ntwo"_s);
        QCOMPARE(window->windowTitle(), markedTitle);
    }

    // Each row holds text with separators, noncharacters, tabs, trailing spaces, or a length
    // beyond 32767 code units. Selecting the entry and applying Modify must store every one of
    // them unchanged.
    void selectAndModifyKeepTheTextsUnchanged_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("no-break space, U+2028, tab, trailing spaces")
            << u"\u00a0key\t "_s << u"no\u00a0break\u2028line sep\ttab  \nnext  "_s;
        QTest::newRow("paragraph separator U+2029") << u"k"_s << u"one\u2029two"_s;
        QTest::newRow("U+FDD0 and U+FDD1") << u"k"_s << u"\ufdd0x\ufdd1"_s;
        QTest::newRow("key longer than 32767 units")
            << QString(40000, u'k') << QString(40000, u'v');
    }

    void selectAndModifyKeepTheTextsUnchanged()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        openWindow({{key, value}, {u"other"_s, QString()}});
        window->clickItem(0);
        window->clickButton(Control::ModifyButton);
        QCOMPARE(state.documentTable.firstEntry()->key, key);
        QCOMPARE(state.documentTable.firstEntry()->value, value);
    }

    // The two case items exclude each other: choosing lower unchecks upper, and choosing a checked
    // item again unchecks it. Conversion applies only to text typed afterwards, so "ABC" then
    // "DeF" gives "ABCdef", and with both items off "GhI" is kept as typed. Toggling does not mark
    // the title.
    void keyCaseTogglesConvertWhatIsTypedFromThenOn()
    {
        openWindow(letteredEntries(u"abc"_s));
        QAction *upper = window->menuItem(MenuCommand::UpperCaseKeys);
        QAction *lower = window->menuItem(MenuCommand::LowerCaseKeys);
        window->chooseMenuItem(MenuCommand::UpperCaseKeys);
        QVERIFY(upper->isChecked());
        window->typeInto(window->keyField(), u"abc"_s);
        QCOMPARE(window->keyText(), u"ABC"_s);

        window->chooseMenuItem(MenuCommand::LowerCaseKeys);
        QVERIFY(lower->isChecked());
        QVERIFY(!upper->isChecked());
        window->typeInto(window->keyField(), u"DeF"_s);
        QCOMPARE(window->keyText(), u"ABCdef"_s);

        window->chooseMenuItem(MenuCommand::LowerCaseKeys);
        QVERIFY(!lower->isChecked());
        QVERIFY(!upper->isChecked());
        window->typeInto(window->keyField(), u"GhI"_s);
        QCOMPARE(window->keyText(), u"ABCdefGhI"_s);
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    // Trace of the edits: deleting c and adding x gives table abxde, while the listing is abdex.
    // Moving a down turns the listing into badex and the table into baxde, so listing index 2 is
    // d. Saving then writes the opened file.
    void editsSurviveSaveAndReopen()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(u"table.txt.strings.bin"_s);
        QVERIFY(storeTable(file, letteredEntries(u"abcde"_s)));
        openWindow({});
        requesters.pathAnswers = {file};
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(listed(), u"abcde"_s);

        window->clickItem(2);
        window->clickButton(Control::DeleteButton); // c
        window->retype(window->keyField(), u"x"_s);
        window->retype(window->valueField(), u"two\nlines"_s);
        window->clickButton(Control::AddButton); // where c stood
        window->clickItem(0);
        window->clickButton(Control::DownButton); // a below b
        window->clickItem(2);
        window->retype(window->valueField(), u"changed"_s);
        window->clickButton(Control::ModifyButton); // d
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window->windowTitle(), plainTitle);
        // Only the Open dialog was shown, so Save wrote to the file that was opened without asking
        // for a path.
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::Open}); // Save asked nothing

        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window->entryCount(), 0);
        requesters.pathAnswers = {file};
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        const EntryList expected{{u"b"_s, u"b value"_s},
                                 {u"a"_s, u"a value"_s},
                                 {u"x"_s, u"two\nlines"_s},
                                 {u"d"_s, u"changed"_s},
                                 {u"e"_s, u"e value"_s}};
        QCOMPARE(listed(), u"baxde"_s);
        QCOMPARE(entriesOf(state.documentTable), expected);
    }

    // Upper case affects typing only: the key b loaded from the table stays lowercase, the typed d
    // becomes D, and Modify stores "bD" exactly as the field shows it.
    void keyCaseLeavesShownKeysAlone()
    {
        openWindow(letteredEntries(u"abc"_s));
        window->chooseMenuItem(MenuCommand::UpperCaseKeys);
        window->clickItem(1);
        QCOMPARE(window->keyText(), u"b"_s);
        window->typeInto(window->keyField(), u"d"_s);
        QCOMPARE(window->keyText(), u"bD"_s);
        window->clickButton(Control::ModifyButton);
        QCOMPARE(window->listedKeys()[1], u"bD"_s);
        QCOMPARE(entriesOf(state.documentTable)[1].first, u"bD"_s);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestMainWindowEntries)
#include "tst_mainwindow_entries.moc"
