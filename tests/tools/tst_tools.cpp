/*
 * Exercises the table's text helpers and the sort and duplicate-removal tools as Qt Test slots.
 * Each data-driven slot has a matching _data slot that declares columns and rows, which the test
 * reads back by name with QFETCH. Other slots generate many inputs in loops and check a fast
 * routine against a plain one: folded search against folding first and then searching, the
 * any-needle search against looking for each needle in turn, and sortEntries against
 * std::stable_sort using compareKeys. Tables are built with fillTable and read back with
 * entriesOf, so results are compared as key and value lists in table order.
 */
#include "table/stringtable.h"
#include "table/textmatch.h"
#include "tabletoolcases.h"
#include "testfixtures.h"
#include "tools/duplicatekeys.h"
#include "tools/sortentries.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Quillet;

// QTest runs each private slot as a test, and a slot named X_data supplies the rows for slot X.
class TestTools : public QObject
{
    Q_OBJECT

private slots:
    // Only A to Z become small letters. The characters just outside the ASCII letter ranges stay
    // as they are, accented and non-Latin capitals stay, and a null string stays null. The
    // surrogate pair passes through unchanged while the X after it folds.
    void lowerTextFoldsOnlyAsciiCapitals()
    {
        QCOMPARE(lowerText(u"AZaz@[`{"), QStringLiteral("azaz@[`{"));
        QCOMPARE(lowerText(u"ÉÀΣЖ"), QStringLiteral("ÉÀΣЖ"));
        QCOMPARE(lowerText(QString()), QString());
        const QString surrogates = QStringLiteral("\U0001D400X");
        QCOMPARE(lowerText(surrogates), QStringLiteral("\U0001D400x"));
    }

    // exact is the expected result of plain containsText; folded is the expected result once both
    // sides go through lowerText. Unlike QString::contains, an empty needle is expected to match
    // nothing in either mode.
    void containsText_data()
    {
        QTest::addColumn<QString>("haystack");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("folded");
        QTest::newRow("inside") << QStringLiteral("xaby") << QStringLiteral("ab") << true << true;
        QTest::newRow("capitals fold")
            << QStringLiteral("ABC") << QStringLiteral("ab") << false << true;
        QTest::newRow("accented capitals do not")
            << QStringLiteral("É") << QStringLiteral("é") << false << false;
        QTest::newRow("empty needle") << QStringLiteral("abc") << QString() << false << false;
        QTest::newRow("empty haystack") << QString() << QStringLiteral("a") << false << false;
        QTest::newRow("space kept")
            << QStringLiteral("xa") << QStringLiteral(" a") << false << false;
        QTest::newRow("space matches")
            << QStringLiteral("x A") << QStringLiteral(" a") << false << true;
        QTest::newRow("line feed takes part")
            << QStringLiteral("a\nB") << QStringLiteral("a\nb") << false << true;
        QTest::newRow("needle longer")
            << QStringLiteral("ab") << QStringLiteral("abc") << false << false;
        QTest::newRow("at the very end")
            << QStringLiteral("xxxAB") << QStringLiteral("ab") << false << true;
        // The first a starts a match that fails at the second a, so the search must start again
        // one unit later to find aB.
        QTest::newRow("partial then full")
            << QStringLiteral("aaB") << QStringLiteral("ab") << false << true;
    }

    void containsText()
    {
        QFETCH(QString, haystack);
        QFETCH(QString, needle);
        QFETCH(bool, exact);
        QFETCH(bool, folded);
        // The :: prefix reaches the free function, which this slot of the same name would
        // otherwise hide.
        QCOMPARE(::containsText(haystack, needle), exact);
        // containsFoldedText is given a needle that is already folded, and it must agree with
        // folding both sides before a plain search, as the next line checks.
        QCOMPARE(containsFoldedText(haystack, lowerText(needle)), folded);
        QCOMPARE(::containsText(lowerText(haystack), lowerText(needle)), folded);
    }

    // The search looks at several starts at a time; it must agree with a plain search of the
    // folded text wherever the needle stands, however long the text, near capitals' neighbours
    // and units whose low or high byte is a capital's.
    void foldedSearchAgreesWithFoldingFirst()
    {
        // The filler holds the characters next to the ASCII letter ranges, units near a capital
        // and 0xFFFF, so a match should come only from the planted needle.
        const char16_t filler[] = {u'@', u'[', u'`', u'{', 0x0141, 0x4100, 0x8041, 0xFFFF, u'z'};
        const QString needles[] = {u"q"_s, u"aZ"_s, u"Mid"_s, u"a@b[c"_s, u"xyxyxyxyxyz"_s};
        for (const QString &needle : needles) {
            const QString folded = lowerText(needle);
            // Lengths 0 through 40 let each needle start at every position across several blocks
            // and in the units after the last one.
            for (qsizetype length = 0; length <= 40; ++length) {
                QString text;
                for (qsizetype i = 0; i < length; ++i)
                    text.append(QChar(filler[(i * 5 + length) % std::size(filler)]));
                // Absent, then planted at every place, whole or without its last unit.
                QCOMPARE(containsFoldedText(text, folded), lowerText(text).contains(folded));
                for (qsizetype at = 0; at + needle.size() <= length; ++at) {
                    // toUpper plants capitals that must fold. chopped(1) plants all of the needle
                    // but its last unit, which must not match unless the filler happens to
                    // complete it; the plain search decides which.
                    for (const QString &planted : {needle.toUpper(), needle.chopped(1)}) {
                        QString withNeedle = text;
                        // replace overwrites planted.size() units in place, so the text keeps its
                        // length and the needle starts exactly at at.
                        withNeedle.replace(at, planted.size(), planted);
                        QVERIFY2(containsFoldedText(withNeedle, folded) ==
                                     lowerText(withNeedle).contains(folded),
                                 qPrintable(u"%1 in %2 at %3"_s.arg(needle).arg(length).arg(at)));
                    }
                }
            }
        }
    }

    // The look for several needles at once checks eight units at a time; it must agree with a
    // look for each needle in turn wherever one stands, across block edges and in the tail, for
    // needles that share a first unit, an empty needle, no needles, and more needles than it
    // looks for blockwise.
    void anyNeedleAgreesWithEachInTurn()
    {
        // The second list has needles that share a backslash as first unit and also an empty
        // needle, the fourth list has no needles at all, and the fifth has ten needles.
        const QList<QStringList> lists = {
            {u"}"_s, u"\u00AC"_s, u"\r"_s, u"\n"_s, QString(u'\0')},
            {u"\\n"_s, u"\\r"_s, u"ab"_s, QString()},
            {u"xyz"_s},
            {},
            {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s, u"\n"_s},
        };
        // The filler mixes backslashes, letters, a space and units close to the needles' own, so a
        // needle is found only where it is planted or where the filler itself spells it.
        const char16_t filler[] = {u'\\', u'x', u'y', 0x00AB, 0x0D00, 0x0A0A, u'a', u' '};
        for (const QStringList &list : lists) {
            // The views borrow from list, which lives for the whole loop body.
            const QList<QStringView> needles(list.begin(), list.end());
            // This is the expected answer: an empty needle never counts, so a list with no
            // needles, or with only empty ones, finds nothing.
            const auto eachInTurn = [&needles](const QString &text) {
                return std::any_of(needles.begin(), needles.end(), [&text](QStringView needle) {
                    return !needle.isEmpty() && text.contains(needle);
                });
            };
            for (qsizetype length = 0; length <= 26; ++length) {
                QString text;
                for (qsizetype i = 0; i < length; ++i)
                    text.append(QChar(filler[(i * 3 + length) % std::size(filler)]));
                QCOMPARE(containsAnyText(text, needles), eachInTurn(text));
                for (const QStringView needle : needles) {
                    if (needle.isEmpty())
                        continue;
                    for (qsizetype at = 0; at + needle.size() <= length; ++at) {
                        // For a one-unit needle, chopped(1) is empty, and replacing zero units
                        // leaves the text unchanged.
                        for (const QStringView planted : {needle, needle.chopped(1)}) {
                            QString withNeedle = text;
                            withNeedle.replace(at, planted.size(), planted.toString());
                            QVERIFY2(
                                containsAnyText(withNeedle, needles) == eachInTurn(withNeedle),
                                qPrintable(u"%1 in %2 at %3"_s.arg(needle).arg(length).arg(at)));
                        }
                    }
                }
            }
        }
    }

    void compareKeys_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        // Capitals before small letters and digits before letters come from raw UTF-16 unit order,
        // not from locale collation.
        QTest::newRow("capitals before small")
            << QStringLiteral("Zebra") << QStringLiteral("apple") << -1;
        QTest::newRow("digits before letters") << QStringLiteral("9") << QStringLiteral("A") << -1;
        QTest::newRow("prefix first") << QStringLiteral("a") << QStringLiteral("ab") << -1;
        // The empty key sorts before every other key, even a single U+0001.
        QTest::newRow("empty smallest") << QString() << QStringLiteral("\x01") << -1;
        QTest::newRow("equal") << QStringLiteral("k") << QStringLiteral("k") << 0;
        // Keys compare by UTF-16 code units. A surrogate pair starts with a unit below 0xE000, so
        // U+10000 sorts before U+E000 even though its code point is larger.
        QTest::newRow("surrogate pair before U+E000")
            << QStringLiteral("\U00010000") << QString(QChar(0xE000)) << -1;
        // Units compare as unsigned values, so 0xFFFF comes after 0x7FFF.
        QTest::newRow("unsigned units") << QString(QChar(0xFFFF)) << QString(QChar(0x7FFF)) << 1;
    }

    void compareKeys()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        // signOf reduces any magnitude to -1, 0 or 1. The second comparison swaps the arguments to
        // check that the order is antisymmetric.
        const auto signOf = [](int n) {
            return (n > 0) - (n < 0);
        };
        QCOMPARE(signOf(::compareKeys(a, b)), sign);
        QCOMPARE(signOf(::compareKeys(b, a)), -sign);
    }

    void sortEntries_data() { addSortCases(); }

    void sortEntries()
    {
        QFETCH(EntryList, entries);
        QFETCH(int, direction);
        QFETCH(EntryList, sorted);
        StringTable table;
        fillTable(table, entries);
        ::sortEntries(table, SortDirection(direction));
        QCOMPARE(entriesOf(table), sorted);
    }

    // Many short keys over a tiny alphabet that includes U+0000 and U+FFFF: lots of ties, shared
    // prefixes and keys that are prefixes of others, checked against a plain stable sort.
    void sortEntriesMatchesStableSort_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("ascending") << 0;
        QTest::newRow("descending") << 1;
    }

    void sortEntriesMatchesStableSort()
    {
        QFETCH(int, direction);
        const QString alphabet = QStringLiteral("ab") + QChar(0) + QChar(0xFFFF);
        EntryList entries;
        // A fixed seed and a linear congruential step produce the same 3000 keys on every run;
        // each draw uses the state's bits from 16 upward.
        quint32 state = 12345;
        for (int i = 0; i < 3000; ++i) {
            QString key;
            state = state * 1103515245 + 12345;
            // Key lengths run from 0 to 6, so empty keys occur as well.
            const int length = (state >> 16) % 7;
            for (int j = 0; j < length; ++j) {
                state = state * 1103515245 + 12345;
                key += alphabet.at((state >> 16) % alphabet.size());
            }
            // Each value is the entry's original index, so any reordering of equal keys shows up
            // in the value order.
            entries.append({key, QString::number(i)});
        }
        EntryList expected = entries;
        // Descending order flips the comparison rather than reversing the sorted list, so equal
        // keys keep their input order in both directions.
        std::stable_sort(expected.begin(), expected.end(),
                         [direction](const auto &a, const auto &b) {
                             const int order = ::compareKeys(a.first, b.first);
                             return direction == 0 ? order < 0 : order > 0;
                         });
        StringTable table;
        fillTable(table, entries);
        ::sortEntries(table, SortDirection(direction));
        QCOMPARE(entriesOf(table), expected);
    }

    void removeDuplicateKeys_data() { addDuplicateRemovalCases(); }

    void removeDuplicateKeys()
    {
        QFETCH(EntryList, entries);
        QFETCH(EntryList, survivors);
        StringTable table;
        fillTable(table, entries);
        // removeDuplicateKeys returns how many entries it removed, and afterwards the cursor is
        // expected on the last entry.
        QCOMPARE(::removeDuplicateKeys(table), entries.size() - survivors.size());
        QCOMPARE(table.currentEntry(), table.lastEntry());
        QCOMPARE(table.size(), survivors.size());
        QCOMPARE(entriesOf(table), survivors);
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The .moc include supplies the
// meta-object code for this Q_OBJECT class, which is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTools)
#include "tst_tools.moc"
