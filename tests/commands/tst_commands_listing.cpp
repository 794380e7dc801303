/*
 * Tests the listing commands. displayAll lists every entry of the document table in table order.
 * searchCommand asks for text through a Search requester and lists only entries whose key or value
 * contains it, folding A–Z case only. findNext moves the selection within whatever listing is
 * shown. Each test starts from resetEditor and fills state.documentTable. It then checks the
 * view's items, which refer to entries by address, and the "listed/total" status text. It also
 * checks that the fields and selection are cleared and where the table's cursor is left. A search
 * with no match, or an empty answer, posts a catalogue message or changes nothing.
 */
#include "commandtest.h"
#include "testfixtures.h"

#include <QTest>

using namespace Quillet;

class TestCommandsListing : public Quillet::CommandTest
{
    Q_OBJECT

private slots:
    void init() { resetEditor(); }

    void displayAllListsTheTableInOrder()
    {
        // Typed fields and a selection are set first to show that displayAll clears them.
        fillTable(state.documentTable, numbered(QStringLiteral("key"), 40));
        view.key = QStringLiteral("typed");
        view.value = QStringLiteral("typed too");
        view.selected = 3;
        editor.listing().displayAll();
        QCOMPARE(view.entryCount(), 40);
        // Walking the table with rewind and next checks each item points at the entry in the same
        // position, by address.
        state.documentTable.rewind();
        for (int i = 0; i < 40; ++i)
            QCOMPARE(view.entryAt(i), state.documentTable.next());
        // An item's text is its entry's key.
        QCOMPARE(view.itemTexts().at(7), QStringLiteral("key7"));
        QCOMPARE(view.selected, -1);
        QCOMPARE(view.key, QString());
        QCOMPARE(view.value, QString());
        QCOMPARE(view.statusText, QStringLiteral("40/40"));
        // The walk leaves the cursor on the last entry, so the next Add appends.
        QCOMPARE(state.documentTable.currentEntry(), state.documentTable.lastEntry());
        QCOMPARE(view.windowTitle, plainTitle);
    }

    void emptyTableListsNothing()
    {
        editor.listing().displayAll();
        QCOMPARE(view.entryCount(), 0);
        QCOMPARE(view.statusText, QStringLiteral("0/0"));
        requesters.searchAnswers = {QStringLiteral("a")};
        // A search on an empty table still shows "0/0" and leaves the cursor null.
        editor.listing().searchCommand();
        QCOMPARE(view.entryCount(), 0);
        QCOMPARE(view.statusText, QStringLiteral("0/0"));
        QCOMPARE(state.documentTable.currentEntry(), nullptr);
    }

    void search_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<QStringList>("listedKeys");

        const EntryList mixed{{QStringLiteral("xaby"), QString()},
                              {QStringLiteral("none"), QStringLiteral("nothing")},
                              {QStringLiteral("ABC"), QString()},
                              {QStringLiteral("other"), QStringLiteral("has Ab inside")},
                              {QStringLiteral("A B"), QStringLiteral("a\nb")}};
        // AB finds xaby and ABC by key and other by value. "A B" has a space and "none" has no a,
        // so they are not listed.
        QTest::newRow("A-Z folded in key and value")
            << mixed << QStringLiteral("AB")
            << QStringList{QStringLiteral("xaby"), QStringLiteral("ABC"), QStringLiteral("other")};
        // Only A–Z fold: É finds the key É but not é or café.
        QTest::newRow("accented capital does not fold")
            << EntryList{{QStringLiteral("é"), QStringLiteral("café")},
                         {QStringLiteral("É"), QString()}}
            << QStringLiteral("É") << QStringList{QStringLiteral("É")};
        QTest::newRow("key and value both match: listed once")
            << EntryList{{QStringLiteral("apple"), QStringLiteral("apple pie")}}
            << QStringLiteral("apple") << QStringList{QStringLiteral("apple")};
        // The leading space stays part of the text: " a" finds "x a" and "one A" (folded), but not
        // xa or a.
        QTest::newRow("not trimmed")
            << EntryList{{QStringLiteral("xa"), QString()},
                         {QStringLiteral("x a"), QString()},
                         {QStringLiteral("k"), QStringLiteral("one A")},
                         {QStringLiteral("a"), QString()}}
            << QStringLiteral(" a") << QStringList{QStringLiteral("x a"), QStringLiteral("k")};
        // The entry with an empty key and value is not listed, even though every string contains
        // the empty search text.
        QTest::newRow("empty key and value never match")
            << EntryList{{QString(), QString()}, {QStringLiteral("a"), QString()}}
            << QStringLiteral("a") << QStringList{QStringLiteral("a")};
        // A value's line feed matches the one in the search text: "a\nb" folds to "A\nB".
        QTest::newRow("line feed of a value takes part")
            << mixed << QStringLiteral("A\nB") << QStringList{QStringLiteral("A B")};
        QTest::newRow("no match lists nothing") << mixed << QStringLiteral("zz") << QStringList{};
    }

    void search()
    {
        QFETCH(EntryList, entries);
        QFETCH(QString, searchText);
        QFETCH(QStringList, listedKeys);
        fillTable(state.documentTable, entries);
        requesters.searchAnswers = {searchText};
        editor.listing().searchCommand();
        QCOMPARE(view.itemTexts(), listedKeys);
        // For the AB row this is "3/5": three listed of five entries.
        QCOMPARE(view.statusText,
                 QStringLiteral("%1/%2").arg(listedKeys.size()).arg(entries.size()));
        // Searching never changes the table.
        QCOMPARE(entriesOf(state.documentTable), entries);
    }

    void searchListsMatchesInTableOrderThenDisplayAllListsAll()
    {
        EntryList entries = numbered(QStringLiteral("key"), 40);
        // The matches sit in a value, in a key (upper case), and in a two-line value, so every
        // kind is searched.
        entries[4].second = QStringLiteral("needle");
        entries[17].first = QStringLiteral("NEEDLE key");
        entries[33].second = QStringLiteral("a needle\nin two lines");
        fillTable(state.documentTable, entries);
        view.key = QStringLiteral("typed");
        view.value = QStringLiteral("typed");
        requesters.searchAnswers = {QStringLiteral("Needle")};
        editor.listing().searchCommand();

        QCOMPARE(view.itemTexts(),
                 (QStringList{QStringLiteral("key4"), QStringLiteral("NEEDLE key"),
                              QStringLiteral("key33")}));
        // An item refers to its entry, not to the table position of the item.
        QCOMPARE(view.entryAt(0)->value, QStringLiteral("needle"));
        QCOMPARE(view.key, QString());
        QCOMPARE(view.value, QString());
        QCOMPARE(view.selected, -1);
        QCOMPARE(view.statusText, QStringLiteral("3/40"));
        // A search leaves the cursor on the last entry, as displayAll does.
        QCOMPARE(state.documentTable.currentEntry(), state.documentTable.lastEntry());

        editor.listing().displayAll();
        QCOMPARE(view.entryCount(), 40);
        QCOMPARE(view.statusText, QStringLiteral("40/40"));
    }

    void secondSearchLooksThroughTheWholeTable()
    {
        fillTable(state.documentTable, numbered(QStringLiteral("key"), 12));
        requesters.searchAnswers = {QStringLiteral("key1"), QStringLiteral("v2")};
        editor.listing().searchCommand();
        // The second search must report a total of 12, not 3, so it looks through the whole table
        // and not just the earlier matches.
        QCOMPARE(view.statusText, QStringLiteral("3/12")); // key1, key10, key11
        editor.listing().searchCommand();
        QCOMPARE(view.itemTexts(), QStringList{QStringLiteral("key2")});
        QCOMPARE(view.statusText, QStringLiteral("1/12"));
    }

    void emptySearchTextChangesNothing()
    {
        fillTable(state.documentTable, numbered(QStringLiteral("key"), 5));
        editor.listing().displayAll();
        view.selected = 2;
        view.key = QStringLiteral("typed key");
        view.value = QStringLiteral("typed value");
        view.statusText = QStringLiteral("earlier");
        // The cursor is set to the first entry so the check below can tell whether the empty
        // search moved it.
        state.documentTable.setCurrent(state.documentTable.firstEntry());
        requesters.searchAnswers = {QString()}; // Escape, or OK on an empty field
        editor.listing().searchCommand();
        QCOMPARE(view.entryCount(), 5);
        QCOMPARE(view.selected, 2);
        QCOMPARE(view.key, QStringLiteral("typed key"));
        QCOMPARE(view.value, QStringLiteral("typed value"));
        QCOMPARE(view.statusText, QStringLiteral("earlier"));
        QCOMPARE(state.documentTable.currentEntry(), state.documentTable.firstEntry());
    }

    void searchAndFindSayWhenNothingMatches()
    {
        // Each message's %1 is filled with the search text.
        fillTable(state.catalogueTable,
                  {{QStringLiteral("STATUS_SEARCH_NO_MATCH"), QStringLiteral("No “%1”.")},
                   {QStringLiteral("STATUS_FIND_NO_MATCH"), QStringLiteral("None listed: “%1”.")}});
        fillTable(state.documentTable, numbered(QStringLiteral("key"), 3));
        requesters.searchAnswers = {QStringLiteral("zz")};
        editor.listing().searchCommand();
        QCOMPARE(view.entryCount(), 0);
        QCOMPARE(view.statusMessages, QStringList{QStringLiteral("No “zz”.")});
        // Find next and previous look through the listing shown, here the whole table.
        editor.listing().displayAll();
        view.selected = 1;
        view.statusMessages.clear();
        // With "zz" remembered, both directions find nothing in the full listing, and the
        // selection stays on row 1.
        editor.listing().findNext(FindDirection::Forward);
        editor.listing().findNext(FindDirection::Backward);
        QCOMPARE(view.statusMessages, QStringList(2, QStringLiteral("None listed: “zz”.")));
        QCOMPARE(view.selected, 1);
        // A search and a find that match say nothing.
        view.statusMessages.clear();
        // KEY2 folds to key2; findNext then selects that single match at index 0 without a
        // message.
        requesters.searchAnswers = {QStringLiteral("KEY2")};
        editor.listing().searchCommand();
        editor.listing().findNext(FindDirection::Forward);
        QCOMPARE(view.itemTexts(), QStringList{QStringLiteral("key2")});
        QCOMPARE(view.selected, 0);
        QCOMPARE(view.statusMessages, QStringList());
    }

    void searchRequesterTextsComeFromTheCatalogue()
    {
        fillTable(state.catalogueTable, {{QStringLiteral("WINDOW_INPUT"), QStringLiteral("Find")},
                                         {QStringLiteral("TEXT_INPUT"), QStringLiteral("Text:")}});
        // No answer is scripted, so this shows only the single request and where its texts come
        // from.
        editor.listing().searchCommand();
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::Search});
        QCOMPARE(requesters.asked[0].title, QStringLiteral("Find"));
        QCOMPARE(requesters.asked[0].text, QStringLiteral("Text:"));
    }
};

QTEST_GUILESS_MAIN(TestCommandsListing)
#include "tst_commands_listing.moc"
