/*
 * Exercises the editor's entry commands (select, add, modify, delete, move up and down, and the
 * key-case toggles) through the fixture's view, requesters and document table. Each test fills the
 * table with lettered entries whose values read like "f value". It then lists them all or narrows
 * the list with a search, sets the selection and field texts on the view, and runs one command.
 * Finally it compares the table order, the table's current entry, the listed items, the selection,
 * the fields, the listed/total counter, the window title and the posted status messages. init()
 * resets the editor before every test, so no state carries from one test to the next.
 */
#include "commandtest.h"
#include "testfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Put in the status bar before a command, to see whether the command rewrites it.
const QString staleStatus = QStringLiteral("stale");

// What runs before an Add in addLandsAfterTheTableCursor.
enum class Before {
    // Listing runs no further command; each other value runs one command, or a search, on the
    // five-entry table before the Add, as the switch in addLandsAfterTheTableCursor shows.
    Listing,
    DeleteThird,
    DeleteFirst,
    AddAfterDeleteThird,
    MoveLastUp,
    ModifySecond,
    SelectSecond,
    Search,
    DeleteAfterSearch,
};

} // namespace

class TestCommandsEntries : public Quillet::CommandTest
{
    Q_OBJECT

private:
    // Fills the table with `keys` and lists it all: the cursor ends on the last entry.
    void listTable(const QString &keys)
    {
        fillTable(state.documentTable, letteredEntries(keys));
        editor.listing().displayAll();
    }

    // Lists the entries whose key or value holds `text`.
    void search(const QString &text)
    {
        // The search command takes its text from this queued requester answer, so it must be set
        // before searchCommand() runs; matching ignores letter case, as the searches for "B" and
        // "HIT" below show.
        requesters.searchAnswers = {text};
        editor.listing().searchCommand();
    }

private slots:
    // Runs before every test function, so each one starts from a reset editor and needs no cleanup
    // of its own.
    void init() { resetEditor(); }

    void selectShowsTheEntryOfTheItem()
    {
        listTable(u"abcdefg"_s);
        search(u"f"_s); // the item at 0 refers to the table's sixth entry
        view.selected = 0;
        // Text is typed first so the checks below prove that Select overwrites both fields with
        // the entry's own key and value.
        view.key = u"typed"_s;
        view.value = u"typed too"_s;
        editor.selectEntry();
        QCOMPARE(view.key, u"f"_s);
        QCOMPARE(view.value, u"f value"_s);
        StringEntry *current = state.documentTable.currentEntry();

        // -1 stands for no selected item: Select then empties both fields and leaves the table's
        // cursor, the title and the table as they were.
        view.selected = -1;
        editor.selectEntry();
        QCOMPARE(view.key, QString());
        QCOMPARE(view.value, QString());
        QCOMPARE(state.documentTable.currentEntry(), current);
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(tableKeys(state.documentTable), u"abcdefg"_s);
    }

    void addWithAnEmptyKeyDoesNothing()
    {
        listTable(u"abc"_s);
        view.selected = 1;
        view.value = u"a value without a key"_s;
        view.statusText = staleStatus;
        StringEntry *current = state.documentTable.currentEntry();
        // The key field is never filled here, so Add refuses: no entry appears, the selection and
        // the stale status text stay, and only STATUS_NEED_KEY is posted.
        editor.addEntry();
        QCOMPARE(state.documentTable.currentEntry(), current);
        QCOMPARE(state.documentTable.size(), 3);
        QCOMPARE(view.entryCount(), 3);
        QCOMPARE(view.selected, 1);
        QCOMPARE(view.statusText, staleStatus);
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NEED_KEY"_s});
    }

    void addStoresTheFieldsAsTheyStand_data()
    {
        // fieldText is what the value field holds and value is what the stored entry must hold;
        // every row has the two equal, so Add stores the field exactly and does not trim the key
        // either.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("value");
        QTest::newRow("two lines a, b") << u"title"_s << u"a\nb"_s << u"a\nb"_s;
        QTest::newRow("key not trimmed") << u"  spaced  "_s << QString() << QString();
        // The value field hands over stored characters exactly, carriage returns included.
        QTest::newRow("carriage returns kept") << u"k"_s << u"\r\r\n\rx\r"_s << u"\r\r\n\rx\r"_s;
        QTest::newRow("awkward characters kept")
            << u"\u00a0key\t"_s << u"no\u00a0break\u2028sep\ttab  "_s
            << u"no\u00a0break\u2028sep\ttab  "_s;
    }

    void addStoresTheFieldsAsTheyStand()
    {
        QFETCH(QString, key);
        QFETCH(QString, fieldText);
        QFETCH(QString, value);
        listTable(u"abc"_s);
        view.key = key;
        view.value = fieldText;
        editor.addEntry();
        // The full listing left the cursor on "c", the last of three, so the new entry goes after
        // it and becomes both the cursor and the table's last entry.
        StringEntry *added = state.documentTable.currentEntry();
        QCOMPARE(added, state.documentTable.lastEntry());
        QCOMPARE(added->key, key);
        QCOMPARE(added->value, value);
        QCOMPARE(view.itemTexts().last(), key);
        QCOMPARE(view.entryAt(3), added);
        QCOMPARE(view.selected, 3);
        // The counter reads listed/total, so the appended fourth item gives 4/4.
        QCOMPARE(view.statusText, u"4/4"_s);
        QCOMPARE(view.windowTitle, markedTitle);
        // The fields keep what they held.
        QCOMPARE(view.key, key);
        QCOMPARE(view.value, fieldText);
        QCOMPARE(view.statusMessages, QStringList());
    }

    void addLandsAfterTheTableCursor_data()
    {
        QTest::addColumn<Before>("before");
        // tableOrder is the keys in table order after the Add of "x"; listOrder is the listed
        // items, and in every row the new item is appended at the end of the list.
        QTest::addColumn<QString>("tableOrder");
        QTest::addColumn<QString>("listOrder");
        QTest::newRow("after a listing: at the end")
            << Before::Listing << u"abcdex"_s << u"abcdex"_s;
        // Deleting "c" moves the cursor to the entry before it, "b", so "x" lands after "b" as
        // abxde, while the list reads abde plus x.
        QTest::newRow("after deleting the third: third")
            << Before::DeleteThird << u"abxde"_s << u"abdex"_s;
        // With the first entry deleted there is no cursor, so "x" goes to the front.
        QTest::newRow("after deleting the first: at the front")
            << Before::DeleteFirst << u"xbcde"_s << u"bcdex"_s;
        // The delete puts the cursor on "b", then "w" goes after it and becomes the cursor, and
        // "x" follows "w", giving abwxde.
        QTest::newRow("after an add: right after it")
            << Before::AddAfterDeleteThird << u"abwxde"_s << u"abdewx"_s;
        // Moving "e" up gives abced with the cursor still on "e", so "x" goes right after "e" and
        // before "d".
        QTest::newRow("after a move: after the same entry as before")
            << Before::MoveLastUp << u"abcexd"_s << u"abcedx"_s;
        QTest::newRow("after a modify: cursor untouched")
            << Before::ModifySecond << u"abcdex"_s << u"abcdex"_s;
        QTest::newRow("after a selection: cursor untouched")
            << Before::SelectSecond << u"abcdex"_s << u"abcdex"_s;
        // A search for "B" lists only "b" and leaves the cursor on "e", so the table gets "x" at
        // the end while the list reads bx.
        QTest::newRow("after a search: at the end") << Before::Search << u"abcdex"_s << u"bx"_s;
        // Deleting "d" from the search puts the cursor on "c", so "x" lands between "c" and "e",
        // and the emptied list then holds only "x".
        QTest::newRow("after a delete in a search: where it stood")
            << Before::DeleteAfterSearch << u"abcxe"_s << u"x"_s;
    }

    void addLandsAfterTheTableCursor()
    {
        QFETCH(Before, before);
        QFETCH(QString, tableOrder);
        QFETCH(QString, listOrder);
        listTable(u"abcde"_s);
        switch (before) {
        case Before::Listing:
            break;
        case Before::DeleteThird:
            view.selected = 2;
            editor.deleteEntry();
            break;
        case Before::DeleteFirst:
            view.selected = 0;
            editor.deleteEntry();
            break;
        case Before::AddAfterDeleteThird:
            view.selected = 2;
            editor.deleteEntry();
            view.key = u"w"_s;
            editor.addEntry();
            break;
        case Before::MoveLastUp:
            view.selected = 4;
            editor.moveEntryUp();
            break;
        case Before::ModifySecond:
            view.selected = 1;
            // The key written back is "b" again, so the keys still spell the expected orders.
            view.key = u"b"_s;
            editor.modifyEntry();
            break;
        case Before::SelectSecond:
            view.selected = 1;
            editor.selectEntry();
            break;
        case Before::Search:
            search(u"B"_s);
            break;
        case Before::DeleteAfterSearch:
            search(u"D"_s);
            view.selected = 0;
            editor.deleteEntry();
            break;
        }
        // Set after the preparing commands because a delete fills the key field from the newly
        // selected entry.
        view.key = u"x"_s;
        editor.addEntry();
        QCOMPARE(state.documentTable.currentEntry()->key, u"x"_s);
        QCOMPARE(tableKeys(state.documentTable), tableOrder);
        QCOMPARE(view.itemTexts().join(QString()), listOrder);
        // Wherever the new entry went in the table, its item is the last one listed and is
        // selected.
        QCOMPARE(view.selected, view.entryCount() - 1);
        // The next full listing shows the table's order.
        editor.listing().displayAll();
        QCOMPARE(view.itemTexts().join(QString()), tableOrder);
    }

    void modifyWritesTheFieldsIntoTheSelectedEntry()
    {
        listTable(u"abcdefg"_s);
        search(u"f"_s); // the item at 0 refers to the table's sixth entry
        view.selected = 0;
        view.key = QString(); // accepted, unlike in Add
        view.value = u"one\ntwo"_s;
        view.statusText = staleStatus;
        StringEntry *current = state.documentTable.currentEntry();
        editor.modifyEntry();
        // Modify rewrites the item's text to the new, empty key and keeps the selection, but it
        // neither rewrites the status text nor moves the cursor.
        QCOMPARE(view.itemTexts(), QStringList{QString()});
        QCOMPARE(view.selected, 0);
        QCOMPARE(view.windowTitle, markedTitle);
        QCOMPARE(view.statusText, staleStatus);
        QCOMPARE(state.documentTable.currentEntry(), current);
        // Index 5 is "f", the entry the item refers to; its neighbours at 4 and 6 show that no
        // other entry changed.
        const EntryList entries = entriesOf(state.documentTable);
        QCOMPARE(entries[5], std::pair(QString(), u"one\ntwo"_s));
        QCOMPARE(entries[4], std::pair(u"e"_s, u"e value"_s));
        QCOMPARE(entries[6], std::pair(u"g"_s, u"g value"_s));
    }

    void modifyWithNothingSelectedDoesNothing()
    {
        listTable(u"ab"_s);
        view.key = u"new key"_s;
        // No item is selected after the listing, so Modify refuses with STATUS_NEED_SELECTION and
        // changes neither the table, the list nor the title.
        editor.modifyEntry();
        QCOMPARE(entriesOf(state.documentTable), letteredEntries(u"ab"_s));
        QCOMPARE(view.itemTexts(), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NEED_SELECTION"_s});
    }

    void deleteSelectsTheItemThatTookItsPlace_data()
    {
        QTest::addColumn<QString>("keys");
        // deleted is the index selected before Delete, and selected is the index selected after
        // it.
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("current"); // key of the table's current entry; empty for none
        // The selection keeps its index, or steps back one when the last item went, and the cursor
        // moves to the entry before the deleted one; deleting "d" of abcd selects 2, "c", which is
        // also the cursor.
        QTest::newRow("last of 4") << u"abcd"_s << 3 << u"abc"_s << 2 << u"c"_s;
        // Deleting "b" selects index 1, now "c", while the cursor goes to "a", the entry before
        // "b".
        QTest::newRow("second of 4") << u"abcd"_s << 1 << u"acd"_s << 1 << u"a"_s;
        // Nothing precedes "a", so no entry is current afterwards.
        QTest::newRow("first of 4") << u"abcd"_s << 0 << u"bcd"_s << 0 << QString();
        QTest::newRow("the only one") << u"a"_s << 0 << QString() << -1 << QString();
    }

    void deleteSelectsTheItemThatTookItsPlace()
    {
        QFETCH(QString, keys);
        QFETCH(int, deleted);
        QFETCH(QString, remaining);
        QFETCH(int, selected);
        QFETCH(QString, current);
        listTable(keys);
        view.selected = deleted;
        // Typed text shows that Delete refills the fields from the newly selected entry, or
        // empties them when none is left.
        view.key = u"typed"_s;
        editor.deleteEntry();
        const StringEntry *currentEntry = state.documentTable.currentEntry();
        QCOMPARE(currentEntry ? currentEntry->key : QString(), current);
        QCOMPARE(tableKeys(state.documentTable), remaining);
        QCOMPARE(view.itemTexts().join(QString()), remaining);
        QCOMPARE(view.selected, selected);
        // Keys are single letters, so the remaining string indexed by the selection gives the key
        // the fields must show.
        const QString shownKey = selected >= 0 ? QString(remaining[selected]) : QString();
        QCOMPARE(view.key, shownKey);
        QCOMPARE(view.value, selected >= 0 ? shownKey + u" value"_s : QString());
        // Everything stays listed, so the counter reads n/n, for example 3/3 after deleting from
        // four.
        QCOMPARE(view.statusText, u"%1/%1"_s.arg(remaining.size()));
        QCOMPARE(view.windowTitle, markedTitle);
    }

    void deleteWithNothingSelectedOnlyRewritesTheCounter()
    {
        listTable(u"abcde"_s);
        search(u"b"_s);
        view.key = u"typed"_s;
        view.statusText = staleStatus;
        // After the search nothing is selected, so Delete removes nothing and keeps the typed key,
        // yet it still rewrites the stale counter to one listed of five.
        editor.deleteEntry();
        QCOMPARE(view.statusText, u"1/5"_s);
        QCOMPARE(view.key, u"typed"_s);
        QCOMPARE(view.itemTexts(), QStringList{u"b"_s});
        QCOMPARE(state.documentTable.currentEntry(), state.documentTable.lastEntry());
        QCOMPARE(tableKeys(state.documentTable), u"abcde"_s);
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NEED_SELECTION"_s});
    }

    void deleteInASearchRemovesTheEntryOfTheItem()
    {
        listTable(u"abcdefg"_s);
        // Only "d" holds "d value", so the list holds that one item.
        search(u"d value"_s);
        view.selected = 0;
        editor.deleteEntry();
        // The table loses "d", the list is left empty with no selection, and the counter reads
        // none listed of six.
        QCOMPARE(tableKeys(state.documentTable), u"abcefg"_s);
        QCOMPARE(view.entryCount(), 0);
        QCOMPARE(view.selected, -1);
        QCOMPARE(view.statusText, u"0/6"_s);
    }

    void moveWithoutAPlaceToGoDoesNothing_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("message");
        // -1 means no selection and is refused in either direction; an item with no neighbour in
        // the move's direction gets STATUS_AT_TOP or STATUS_AT_BOTTOM instead, and nothing moves.
        QTest::newRow("up, nothing selected") << -1 << true << u"STATUS_NEED_SELECTION"_s;
        QTest::newRow("down, nothing selected") << -1 << false << u"STATUS_NEED_SELECTION"_s;
        QTest::newRow("up from the first") << 0 << true << u"STATUS_AT_TOP"_s;
        QTest::newRow("down from the last") << 2 << false << u"STATUS_AT_BOTTOM"_s;
    }

    void moveWithoutAPlaceToGoDoesNothing()
    {
        QFETCH(int, selected);
        QFETCH(bool, up);
        QFETCH(QString, message);
        listTable(u"abc"_s);
        view.selected = selected;
        up ? editor.moveEntryUp() : editor.moveEntryDown();
        QCOMPARE(tableKeys(state.documentTable), u"abc"_s);
        QCOMPARE(view.itemTexts().join(QString()), u"abc"_s);
        QCOMPARE(view.selected, selected);
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(view.statusMessages, QStringList{message});
    }

    void moveSwapsTheTwoEntriesAndTheSelectionFollows_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("selectedAfter");
        // Up and down swap the selected entry with its neighbour in the table and the list alike,
        // and the selection follows it; "second up" and "first down" both give bacd.
        QTest::newRow("second up") << 1 << true << u"bacd"_s << 0;
        QTest::newRow("second down") << 1 << false << u"acbd"_s << 2;
        QTest::newRow("last up") << 3 << true << u"abdc"_s << 2;
        QTest::newRow("first down") << 0 << false << u"bacd"_s << 1;
    }

    void moveSwapsTheTwoEntriesAndTheSelectionFollows()
    {
        QFETCH(int, selected);
        QFETCH(bool, up);
        QFETCH(QString, order);
        QFETCH(int, selectedAfter);
        listTable(u"abcd"_s);
        // Taken before the move so the entry can be found again at its new index.
        StringEntry *moved = view.entryAt(selected);
        view.selected = selected;
        view.key = u"typed"_s;
        view.statusText = staleStatus;
        // After the full listing the cursor is on "d"; in "last up" "d" moves to index 2 and stays
        // current, so the cursor follows the entry, not its position.
        up ? editor.moveEntryUp() : editor.moveEntryDown();
        QCOMPARE(state.documentTable.currentEntry()->key, u"d"_s); // still the same entry
        QCOMPARE(tableKeys(state.documentTable), order);
        QCOMPARE(view.itemTexts().join(QString()), order);
        QCOMPARE(view.selected, selectedAfter);
        QCOMPARE(view.entryAt(selectedAfter), moved);
        // The move leaves the fields and the status text as they were but marks the title.
        QCOMPARE(view.key, u"typed"_s);
        QCOMPARE(view.statusText, staleStatus);
        QCOMPARE(view.windowTitle, markedTitle);
    }

    void moveInASearchSwapsOnlyTheTwoEntries_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("selected");
        QTest::newRow("seventh up") << true << 1;
        QTest::newRow("second down") << false << 0;
    }

    void moveInASearchSwapsOnlyTheTwoEntries()
    {
        QFETCH(bool, up);
        QFETCH(int, selected);
        // Only "b" and "g" get the value "hit", so the search lists just those two, which are five
        // places apart in the table.
        EntryList entries = letteredEntries(u"abcdefghij"_s);
        entries[1].second = u"hit"_s;
        entries[6].second = u"hit"_s;
        fillTable(state.documentTable, entries);
        search(u"HIT"_s); // the table's 2nd and 7th entries
        QCOMPARE(view.itemTexts(), (QStringList{u"b"_s, u"g"_s}));
        view.selected = selected;
        up ? editor.moveEntryUp() : editor.moveEntryDown();
        QCOMPARE(state.documentTable.currentEntry(), state.documentTable.lastEntry());
        // Moving either item swaps just "b" and "g" in the table, with "c" to "f" left in place,
        // and the selection, 0 or 1, becomes 1 minus itself.
        QCOMPARE(tableKeys(state.documentTable), u"agcdefbhij"_s);
        QCOMPARE(view.itemTexts(), (QStringList{u"g"_s, u"b"_s}));
        QCOMPARE(view.selected, 1 - selected);
    }

    void keyCaseTogglesKeepOneMarkAtMost_data()
    {
        // chosen is the sequence of toggles, and mode is the key case expected after them.
        QTest::addColumn<QList<KeyCase>>("chosen");
        QTest::addColumn<KeyCase>("mode");
        const KeyCase upper = KeyCase::Upper;
        const KeyCase lower = KeyCase::Lower;
        // Choosing a mark sets it and clears the other; choosing the one already set clears it, so
        // upper, lower, lower ends with none.
        QTest::newRow("upper") << QList{upper} << upper;
        QTest::newRow("upper twice") << QList{upper, upper} << KeyCase::None;
        QTest::newRow("upper then lower") << QList{upper, lower} << lower;
        QTest::newRow("upper, lower, lower") << QList{upper, lower, lower} << KeyCase::None;
        QTest::newRow("lower then upper") << QList{lower, upper} << upper;
    }

    void keyCaseTogglesKeepOneMarkAtMost()
    {
        QFETCH(QList<KeyCase>, chosen);
        QFETCH(KeyCase, mode);
        listTable(u"ab"_s);
        view.key = u"MiXed"_s;
        for (const KeyCase mark : chosen)
            editor.toggleKeyCase(mark);
        // In every row both check marks agree with the mode, at most one is set, and the toggles
        // leave the key text, the title and the table alone.
        QCOMPARE(view.keyCase, mode);
        QCOMPARE(view.upperChecked, mode == KeyCase::Upper);
        QCOMPARE(view.lowerChecked, mode == KeyCase::Lower);
        QCOMPARE(view.key, u"MiXed"_s);
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(tableKeys(state.documentTable), u"ab"_s);
    }
};

// Builds main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCommandsEntries)
#include "tst_commands_entries.moc"
