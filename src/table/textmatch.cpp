#include "textmatch.h"

#include "stringtable.h"
#include "unitblock.h"

namespace Quillet {

namespace {

constexpr char16_t foldUnit(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') ? char16_t(unit + 0x20) : unit;
}

} // namespace

QString lowerText(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(folded.data());
    for (const QChar unit : text)
        *out++ = foldUnit(unit.unicode());
    return folded;
}

bool containsText(QStringView haystack, QStringView needle)
{
    if (needle.isEmpty())
        return false;
    // A search for the first unit alone runs on vector instructions, where a search for the whole
    // needle does not; the needle's other units rarely need a look.
    for (qsizetype at = 0; (at = haystack.indexOf(needle.front(), at)) >= 0; ++at) {
        if (haystack.sliced(at).startsWith(needle))
            return true;
    }
    return false;
}

namespace {

// Whether one of `needles` starts at `at`.
bool anyStartsAt(QStringView haystack, qsizetype at, std::span<const QStringView> needles)
{
    const QStringView rest = haystack.sliced(at);
    for (const QStringView needle : needles) {
        if (!needle.isEmpty() && rest.startsWith(needle))
            return true;
    }
    return false;
}

bool isFirstUnitOfAny(char16_t unit, std::span<const QStringView> needles)
{
    for (const QStringView needle : needles) {
        if (!needle.isEmpty() && needle.front() == unit)
            return true;
    }
    return false;
}

// The first units of up to this many needles are looked for a block of units at a time; a longer
// list is looked for one unit at a time.
constexpr std::size_t blockwiseNeedles = 8;

// Looks at a block of units at a time for the first unit of any needle, and at each such unit for
// the whole needles. Returns the first unit not yet looked at, or -1 when a needle was found.
qsizetype findAnyBlockwise(QStringView haystack, std::span<const QStringView> needles)
{
    UnitBlock firsts[blockwiseNeedles];
    std::size_t count = 0;
    for (const QStringView needle : needles) {
        if (!needle.isEmpty())
            firsts[count++] = UnitBlock::filled(needle.front().unicode());
    }
    if (count == 0)
        return haystack.size(); // an empty needle is never found
    const char16_t *text = haystack.utf16();
    qsizetype start = 0;
    for (; start + UnitBlock::units <= haystack.size(); start += UnitBlock::units) {
        const UnitBlock units = UnitBlock::load(text + start);
        UnitBlock found = units.equals(firsts[0]);
        for (std::size_t i = 1; i < count; ++i)
            found = found | units.equals(firsts[i]);
        for (uint candidates = found.hits(); candidates != 0; candidates &= candidates - 1) {
            if (anyStartsAt(haystack, start + firstHit(candidates), needles))
                return -1;
        }
    }
    return start;
}

} // namespace

bool containsAnyText(QStringView haystack, std::span<const QStringView> needles)
{
    qsizetype start = 0;
    if (needles.size() <= blockwiseNeedles) {
        start = findAnyBlockwise(haystack, needles);
        if (start < 0)
            return true;
    }
    for (; start < haystack.size(); ++start) {
        if (isFirstUnitOfAny(haystack[start].unicode(), needles) &&
            anyStartsAt(haystack, start, needles))
            return true;
    }
    return false;
}

namespace {

// Whether the folded needle stands in `text` at `start`, checked unit by unit.
bool foldedMatchAt(const char16_t *text, qsizetype start, const char16_t *needle,
                   qsizetype needleSize)
{
    qsizetype i = 0;
    while (i < needleSize && foldUnit(text[start + i]) == needle[i])
        ++i;
    return i == needleSize;
}

// Where in a block a folded needle unit stands: the unit itself, or for a small letter a to z its
// capital too. Two compares cost less than folding the block first.
struct FoldedUnitTest
{
    UnitBlock unit;
    UnitBlock capital; // the same unit where it has no capital

    explicit FoldedUnitTest(char16_t folded)
        : unit(UnitBlock::filled(folded)),
          capital(UnitBlock::filled(folded >= u'a' && folded <= u'z' ? char16_t(folded - 0x20)
                                                                     : folded))
    {}
    UnitBlock in(UnitBlock block) const { return block.equals(unit) | block.equals(capital); }
};

// Looks at a block of starts at a time: a start is a candidate only when both the needle's first
// and its last unit stand where they must, which rules out nearly every start of real text at the
// cost of a few compares, so the search runs near the speed of reading the text. Returns the
// first start not yet looked at, or -1 when the needle was found.
qsizetype findFoldedBlockwise(const char16_t *text, qsizetype lastStart, const char16_t *needle,
                              qsizetype needleSize)
{
    constexpr qsizetype block = UnitBlock::units;
    const FoldedUnitTest first(needle[0]);
    const FoldedUnitTest last(needle[needleSize - 1]);
    const auto candidatesAt = [&](qsizetype start) {
        return first.in(UnitBlock::load(text + start)) &
               last.in(UnitBlock::load(text + start + needleSize - 1));
    };
    const auto matchAmong = [&](qsizetype start, uint candidates) {
        for (; candidates != 0; candidates &= candidates - 1) {
            if (foldedMatchAt(text, start + firstHit(candidates), needle, needleSize))
                return true;
        }
        return false;
    };
    qsizetype start = 0;
    // Two blocks a turn, with one test for both: candidates are rare.
    for (; start + 2 * block - 1 <= lastStart; start += 2 * block) {
        askForUnitsAhead(text + start);
        const UnitBlock low = candidatesAt(start);
        const UnitBlock high = candidatesAt(start + block);
        if ((low | high).hits() == 0)
            continue;
        if (matchAmong(start, low.hits()) || matchAmong(start + block, high.hits()))
            return -1;
    }
    for (; start + block - 1 <= lastStart; start += block) {
        if (matchAmong(start, candidatesAt(start).hits()))
            return -1;
    }
    // The last starts as one more block that overlaps starts already looked at, where the text
    // is long enough, rather than one by one.
    if (start <= lastStart && lastStart >= block - 1) {
        if (matchAmong(lastStart - (block - 1), candidatesAt(lastStart - (block - 1)).hits()))
            return -1;
        return lastStart + 1;
    }
    return start;
}

} // namespace

bool containsFoldedText(QStringView haystack, QStringView foldedNeedle)
{
    const qsizetype needleSize = foldedNeedle.size();
    if (needleSize == 0 || haystack.size() < needleSize)
        return false;
    const char16_t *needle = foldedNeedle.utf16();
    const char16_t *text = haystack.utf16();
    const qsizetype lastStart = haystack.size() - needleSize;
    qsizetype start = findFoldedBlockwise(text, lastStart, needle, needleSize);
    if (start < 0)
        return true;
    for (; start <= lastStart; ++start) {
        if (foldUnit(text[start]) == needle[0] && foldedMatchAt(text, start, needle, needleSize))
            return true;
    }
    return false;
}

bool entryMatches(const StringEntry &entry, QStringView foldedNeedle)
{
    return containsFoldedText(entry.key, foldedNeedle) ||
           containsFoldedText(entry.value, foldedNeedle);
}

} // namespace Quillet
