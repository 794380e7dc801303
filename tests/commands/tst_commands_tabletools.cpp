/*
 * Drives the editor's sort and duplicate-removal commands on the fixture's document table, then
 * compares the table, the listed item texts, the selection, the status counter, the title and the
 * history. Each test starts from resetEditor and fills state.documentTable with fillTable. Some
 * tests first list or search through editor.listing(), and only then call the command, so the
 * checks see how the command treats a view that already shows something.
 */
#include "commandtest.h"
#include "tabletoolcases.h"
#include "testfixtures.h"

#include <QTest>

using namespace Quillet;

class TestCommandsTableTools : public Quillet::CommandTest
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no table, selection or search listing
    // carries over.
    void init() { resetEditor(); }

    void sortListsTheSortedTable_data() { addSortCases(); }

    // Rows come from addSortCases; the table must hold the sorted entries and the view must list
    // their keys in that same order.
    void sortListsTheSortedTable()
    {
        QFETCH(EntryList, entries);
        QFETCH(int, direction);
        QFETCH(EntryList, sorted);
        fillTable(state.documentTable, entries);
        editor.sortTable(SortDirection(direction));
        QCOMPARE(entriesOf(state.documentTable), sorted);
        QCOMPARE(view.itemTexts(), keysOf(sorted));
    }

    void sortKeepsTheSelectedEntrySelected()
    {
        fillTable(state.documentTable,
                  entriesWithKeys({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
        editor.listing().displayAll();
        // Kept as a pointer so the check after sorting can prove the selection followed the entry
        // "a" itself, from row 1 to row 0, rather than staying on row 1.
        StringEntry *second = view.entryAt(1);
        view.selected = 1;
        // A typed key and value that were never applied, plus a counter; the sort must leave the
        // editing fields as they are.
        view.key = QStringLiteral("typed, not applied");
        view.value = QStringLiteral("a\nvalue");
        view.statusText = QStringLiteral("3/3");
        editor.sortTable(SortDirection::Ascending);
        QCOMPARE(view.itemTexts(),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(view.selected, 0);
        QCOMPARE(view.entryAt(0), second);
        QCOMPARE(view.key, QStringLiteral("typed, not applied"));
        QCOMPARE(view.value, QStringLiteral("a\nvalue"));
        // Sorting counts as a change to the document although no entry was added or removed, so
        // the title gains its mark.
        QCOMPARE(view.windowTitle, markedTitle);
        QCOMPARE(state.documentTable.currentEntry(), state.documentTable.lastEntry());
    }

    void sortWithoutSelectionSelectsNothing()
    {
        fillTable(state.documentTable, entriesWithKeys({QStringLiteral("b"), QStringLiteral("a")}));
        editor.listing().displayAll();
        editor.sortTable(SortDirection::Descending);
        // With no row selected before, the selection is still -1 after the descending sort of b,
        // a.
        QCOMPARE(view.selected, -1);
    }

    void sortAfterSearchListsAllButKeepsTheCounter()
    {
        // Keys run from k39 down to k00: field width 2 with '0' fill makes i = 31 give "k08". The
        // table therefore starts in descending order, and the search for "k3" matches exactly k39
        // to k30, ten of forty.
        QStringList keys;
        for (int i = 0; i < 40; ++i)
            keys.append(QStringLiteral("k%1").arg(39 - i, 2, 10, QLatin1Char('0')));
        fillTable(state.documentTable, entriesWithKeys(keys));
        requesters.searchAnswers = {QStringLiteral("k3")}; // k39 .. k30
        editor.listing().searchCommand();
        QCOMPARE(view.statusText, QStringLiteral("10/40"));
        // The sort replaces the search listing with all 40 entries, yet the counter still reads
        // 10/40 from the search.
        editor.sortTable(SortDirection::Ascending);
        QCOMPARE(view.entryCount(), 40);
        QCOMPARE(view.itemTexts().first(), QStringLiteral("k00"));
        QCOMPARE(view.statusText, QStringLiteral("10/40"));
    }

    // A table in order already is sorted again, as a step; an empty one has nothing to sort.
    void sortMarksAnOrderedTableButSaysAnEmptyOneHasNothing_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("A to Z") << int(SortDirection::Ascending);
        QTest::newRow("Z to A") << int(SortDirection::Descending);
    }

    void sortMarksAnOrderedTableButSaysAnEmptyOneHasNothing()
    {
        QFETCH(int, direction);
        // On the empty table from init the sort leaves the title plain, adds nothing to the
        // history and gives STATUS_NOTHING_TO_SORT as its only message.
        editor.sortTable(SortDirection(direction));
        QCOMPARE(view.windowTitle, plainTitle);
        QVERIFY(!view.history.canUndo);
        QCOMPARE(view.statusMessages, QStringList{QStringLiteral("STATUS_NOTHING_TO_SORT")});
        view.statusMessages.clear();
        // Two equal keys are in order either way, yet the sort still counts as a step: the title
        // is marked and undo becomes possible, with no message.
        fillTable(state.documentTable, entriesWithKeys({QStringLiteral("a"), QStringLiteral("a")}));
        editor.sortTable(SortDirection(direction));
        QCOMPARE(view.windowTitle, markedTitle);
        QVERIFY(view.history.canUndo);
        QCOMPARE(view.statusMessages, QStringList());
    }

    void removeDuplicates_data() { addDuplicateRemovalCases(); }

    void removeDuplicates()
    {
        QFETCH(EntryList, entries);
        QFETCH(EntryList, survivors);
        fillTable(state.documentTable, entries);
        // A search listing and typed text before: the full listing replaces them in every case.
        requesters.searchAnswers = {QStringLiteral("zzz")};
        editor.listing().searchCommand();
        view.key = QStringLiteral("typed");
        // Cleared so that the only message checked is the one removeDuplicates gives.
        view.statusMessages.clear();
        editor.removeDuplicates();
        QCOMPARE(entriesOf(state.documentTable), survivors);
        QCOMPARE(view.itemTexts(), keysOf(survivors));
        // The counter reads n/n for n survivors, e.g. 3/3, because the full listing is shown; the
        // typed key is cleared as well.
        QCOMPARE(view.statusText, QStringLiteral("%1/%1").arg(survivors.size()));
        QCOMPARE(view.key, QString());
        // Removing nothing leaves the title plain and says STATUS_NO_DUPLICATES; any removal marks
        // the title and gives no message.
        const bool removedAny = survivors.size() < entries.size();
        QCOMPARE(view.windowTitle, removedAny ? markedTitle : plainTitle);
        QCOMPARE(view.statusMessages,
                 removedAny ? QStringList() : QStringList{QStringLiteral("STATUS_NO_DUPLICATES")});
    }
};

QTEST_GUILESS_MAIN(TestCommandsTableTools)
#include "tst_commands_tabletools.moc"
