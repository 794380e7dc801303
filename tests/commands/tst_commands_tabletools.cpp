#include "commandtest.h"
#include "testfixtures.h"

#include <QTest>

using namespace Quillet;

class TestCommandsTableTools : public Quillet::CommandTest
{
    Q_OBJECT

private slots:
    void init() { resetEditor(); }

    void sortOrder_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("sortedKeys");
        const QStringList letters{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"),
                                  QStringLiteral("A"), QStringLiteral("1"), QString()};
        const QStringList ascending{QString(),           QStringLiteral("1"), QStringLiteral("A"),
                                    QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")};
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QTest::newRow("code units, ascending") << letters << 0 << ascending;
        QTest::newRow("code units, descending") << letters << 1 << descending;
        QTest::newRow("prefix first") << QStringList{QStringLiteral("ab"), QStringLiteral("a")} << 0
                                      << QStringList{QStringLiteral("a"), QStringLiteral("ab")};
        const QString privateUse = QString(QChar(0xE000));
        const QString surrogatePair = QStringLiteral("\U0001F600");
        QTest::newRow("surrogate pair before U+E000") << QStringList{privateUse, surrogatePair} << 0
                                                      << QStringList{surrogatePair, privateUse};
    }

    void sortOrder()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, direction);
        QFETCH(QStringList, sortedKeys);
        fillTable(state.documentTable, entriesWithKeys(keys));
        editor.sortTable(SortDirection(direction));
        QCOMPARE(keysOf(entriesOf(state.documentTable)), sortedKeys);
        QCOMPARE(view.itemTexts(), sortedKeys);
    }

    void sortIsStableInBothDirections_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<EntryList>("sorted");
        const auto x1 = std::pair(QStringLiteral("x"), QStringLiteral("1"));
        const auto x2 = std::pair(QStringLiteral("x"), QStringLiteral("2"));
        const auto y = std::pair(QStringLiteral("y"), QString());
        QTest::newRow("ascending") << 0 << EntryList{x1, x2, y};
        QTest::newRow("descending") << 1 << EntryList{y, x1, x2};
    }

    void sortIsStableInBothDirections()
    {
        QFETCH(int, direction);
        QFETCH(EntryList, sorted);
        fillTable(state.documentTable, {{QStringLiteral("x"), QStringLiteral("1")},
                                        {QStringLiteral("y"), QString()},
                                        {QStringLiteral("x"), QStringLiteral("2")}});
        editor.sortTable(SortDirection(direction));
        QCOMPARE(entriesOf(state.documentTable), sorted);
    }

    void sortKeepsTheSelectedEntrySelected()
    {
        fillTable(state.documentTable,
                  entriesWithKeys({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
        editor.displayAll();
        StringEntry *second = view.entryAt(1);
        view.selected = 1;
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
        QCOMPARE(view.windowTitle, markedTitle);
        QCOMPARE(state.documentTable.currentEntry(), state.documentTable.lastEntry());
    }

    void sortWithoutSelectionSelectsNothing()
    {
        fillTable(state.documentTable, entriesWithKeys({QStringLiteral("b"), QStringLiteral("a")}));
        editor.displayAll();
        editor.sortTable(SortDirection::Descending);
        QCOMPARE(view.selected, -1);
    }

    void sortAfterSearchListsAllButKeepsTheCounter()
    {
        QStringList keys;
        for (int i = 0; i < 40; ++i)
            keys.append(QStringLiteral("k%1").arg(39 - i, 2, 10, QLatin1Char('0')));
        fillTable(state.documentTable, entriesWithKeys(keys));
        view.searchAnswers = {QStringLiteral("k3")}; // k39 .. k30
        editor.searchCommand();
        QCOMPARE(view.statusText, QStringLiteral("10/40"));
        editor.sortTable(SortDirection::Ascending);
        QCOMPARE(view.entryCount(), 40);
        QCOMPARE(view.itemTexts().first(), QStringLiteral("k00"));
        QCOMPARE(view.statusText, QStringLiteral("10/40"));
    }

    void sortMarksEvenAnEmptyOrOrderedTable()
    {
        editor.sortTable(SortDirection::Ascending);
        QCOMPARE(view.windowTitle, markedTitle);
        QCOMPARE(view.entryCount(), 0);
        view.windowTitle = plainTitle;
        fillTable(state.documentTable, entriesWithKeys({QStringLiteral("a"), QStringLiteral("b")}));
        editor.sortTable(SortDirection::Ascending);
        QCOMPARE(view.windowTitle, markedTitle);
    }

    void removeDuplicates_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<EntryList>("survivors");
        const auto entry = [](const char16_t *key, const char16_t *value) {
            return std::pair(QString::fromUtf16(key), QString::fromUtf16(value));
        };
        QTest::newRow("a b a c b a")
            << EntryList{entry(u"a", u"1"), entry(u"b", u"2"), entry(u"a", u"3"),
                         entry(u"c", u"4"), entry(u"b", u"5"), entry(u"a", u"6")}
            << EntryList{entry(u"a", u"1"), entry(u"b", u"2"), entry(u"c", u"4")};
        QTest::newRow("first value survives")
            << EntryList{entry(u"x", u"1"), entry(u"x", u"2")} << EntryList{entry(u"x", u"1")};
        QTest::newRow("case matters") << EntryList{entry(u"Key", u"1"), entry(u"key", u"2")}
                                      << EntryList{entry(u"Key", u"1"), entry(u"key", u"2")};
        QTest::newRow("trailing space matters") << EntryList{entry(u"a", u"1"), entry(u"a ", u"2")}
                                                << EntryList{entry(u"a", u"1"), entry(u"a ", u"2")};
        QTest::newRow("two empty keys")
            << EntryList{entry(u"", u"1"), entry(u"", u"2")} << EntryList{entry(u"", u"1")};
        EntryList tenEqual;
        for (int i = 0; i < 10; ++i)
            tenEqual.append({QStringLiteral("same"), QString::number(i)});
        QTest::newRow("all ten equal") << tenEqual << EntryList{tenEqual.first()};
        QTest::newRow("empty table") << EntryList{} << EntryList{};
    }

    void removeDuplicates()
    {
        QFETCH(EntryList, entries);
        QFETCH(EntryList, survivors);
        fillTable(state.documentTable, entries);
        // A search listing and typed text before: the full listing replaces them in every case.
        view.searchAnswers = {QStringLiteral("zzz")};
        editor.searchCommand();
        view.key = QStringLiteral("typed");
        editor.removeDuplicates();
        QCOMPARE(entriesOf(state.documentTable), survivors);
        QCOMPARE(view.itemTexts(), keysOf(survivors));
        QCOMPARE(view.statusText, QStringLiteral("%1/%1").arg(survivors.size()));
        QCOMPARE(view.key, QString());
        QCOMPARE(view.windowTitle, survivors.size() < entries.size() ? markedTitle : plainTitle);
    }
};

QTEST_GUILESS_MAIN(TestCommandsTableTools)
#include "tst_commands_tabletools.moc"
