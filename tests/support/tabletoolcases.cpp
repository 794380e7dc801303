/*
 * Fills the data tables of the shared sort and duplicate-removal tests. Each function declares its
 * columns, then adds rows whose expected list is picked by index from the row's own input. Every
 * expected entry is therefore one of the inputs. Because entriesWithKeys values each entry by its
 * index, two entries with equal keys can still be told apart.
 */
#include "tabletoolcases.h"

#include "testfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The entries of `entries` at `order`, in that order.
EntryList pick(const EntryList &entries, std::initializer_list<int> order)
{
    // Each index is read with operator[], so it has to lie inside `entries`; an index given twice
    // picks that entry twice.
    EntryList picked;
    for (const int index : order)
        picked.append(entries[index]);
    return picked;
}

} // namespace

void addSortCases()
{
    QTest::addColumn<EntryList>("entries");
    QTest::addColumn<int>("direction");
    QTest::addColumn<EntryList>("sorted");
    const EntryList mixed = entriesWithKeys({u"b"_s, u"B"_s, u"a"_s, u"A"_s, u"1"_s, QString()});
    // By code unit value the keys order as "" < "1" (0x31) < "A" (0x41) < "B" < "a" (0x61) < "b",
    // which are indexes 5, 4, 3, 1, 2, 0; Z to A is that list reversed because no two keys are
    // equal.
    QTest::newRow("code units, A to Z") << mixed << 0 << pick(mixed, {5, 4, 3, 1, 2, 0});
    QTest::newRow("code units, Z to A") << mixed << 1 << pick(mixed, {0, 2, 1, 3, 4, 5});
    const EntryList ties = {{u"B"_s, u"1"_s}, {u"A"_s, QString()}, {u"B"_s, u"2"_s}};
    QTest::newRow("equal keys keep their order, A to Z") << ties << 0 << pick(ties, {1, 0, 2});
    // Z to A reverses the keys but not the ties: B valued 1 still comes before B valued 2, and A
    // goes last.
    QTest::newRow("equal keys keep their order, Z to A") << ties << 1 << pick(ties, {0, 2, 1});
    const EntryList xyx = {{u"x"_s, u"1"_s}, {u"y"_s, QString()}, {u"x"_s, u"2"_s}};
    QTest::newRow("x y x, A to Z") << xyx << 0 << pick(xyx, {0, 2, 1});
    QTest::newRow("x y x, Z to A") << xyx << 1 << pick(xyx, {1, 0, 2});
    const EntryList prefix = entriesWithKeys({u"ab"_s, u"a"_s});
    QTest::newRow("prefix first") << prefix << 0 << pick(prefix, {1, 0});
    const EntryList surrogates = entriesWithKeys({QString(QChar(0xE000)), u"\U0001F600"_s});
    // U+1F600 is held as the surrogate pair D83D DE00, and D83D is below E000, so by code units it
    // sorts first although its code point is higher.
    QTest::newRow("surrogate pair before U+E000") << surrogates << 0 << pick(surrogates, {1, 0});
    QTest::newRow("empty table") << EntryList{} << 0 << EntryList{};
}

void addDuplicateRemovalCases()
{
    QTest::addColumn<EntryList>("entries");
    QTest::addColumn<EntryList>("survivors");
    const EntryList abacba = entriesWithKeys({u"a"_s, u"b"_s, u"a"_s, u"c"_s, u"b"_s, u"a"_s});
    // The first a, b and c survive, at indexes 0, 1 and 3, and every later repeat is dropped.
    QTest::newRow("a b a c b a") << abacba << pick(abacba, {0, 1, 3});
    const EntryList repeated = entriesWithKeys({u"x"_s, u"x"_s});
    QTest::newRow("the first value survives") << repeated << pick(repeated, {0});
    const EntryList cases = entriesWithKeys({u"Key"_s, u"key"_s});
    QTest::newRow("case matters") << cases << cases;
    const EntryList spaced = entriesWithKeys({u"a"_s, u"a "_s});
    QTest::newRow("trailing space matters") << spaced << spaced;
    const EntryList empty = entriesWithKeys({QString(), u"x"_s, QString()});
    // An empty key is a key like any other: the second one, at index 2, is dropped.
    QTest::newRow("two empty keys") << empty << pick(empty, {0, 1});
    const EntryList tenEqual = entriesWithKeys(QStringList(10, u"same"_s));
    QTest::newRow("all ten equal") << tenEqual << pick(tenEqual, {0});
    const EntryList lastRepeated = entriesWithKeys({u"a"_s, u"b"_s, u"b"_s});
    QTest::newRow("the last is repeated") << lastRepeated << pick(lastRepeated, {0, 1});
    QTest::newRow("empty table") << EntryList{} << EntryList{};
}

} // namespace Quillet
