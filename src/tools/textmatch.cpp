#include "textmatch.h"

#include "scanahead.h"
#include "table/stringtable.h"

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
// The first units of up to this many needles are looked for eight text units at a time; a longer
// list is looked for one unit at a time.
constexpr std::size_t blockwiseNeedles = 8;

// Looks at eight units at a time for the first unit of any needle, and at each such unit for the
// whole needles. Returns the first unit not yet looked at, or -1 when a needle was found.
qsizetype findAnyBlockwise(QStringView haystack, std::span<const QStringView> needles)
{
    __m128i firsts[blockwiseNeedles];
    std::size_t count = 0;
    for (const QStringView needle : needles) {
        if (!needle.isEmpty())
            firsts[count++] = _mm_set1_epi16(short(needle.front().unicode()));
    }
    const char16_t *text = haystack.utf16();
    qsizetype start = 0;
    for (; start + 8 <= haystack.size(); start += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + start));
        __m128i hits = _mm_setzero_si128();
        for (std::size_t i = 0; i < count; ++i)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi16(units, firsts[i]));
        // Two mask bits per unit.
        for (uint candidates = uint(_mm_movemask_epi8(hits)); candidates != 0;
             candidates &= candidates - 1) {
            if (anyStartsAt(haystack, start + std::countr_zero(candidates) / 2, needles))
                return -1;
            candidates &= candidates - 1; // the unit's second bit
        }
    }
    return start;
}
#endif

} // namespace

bool containsAnyText(QStringView haystack, std::span<const QStringView> needles)
{
    qsizetype start = 0;
#ifdef __SSE2__
    if (needles.size() <= blockwiseNeedles) {
        start = findAnyBlockwise(haystack, needles);
        if (start < 0)
            return true;
    }
#endif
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

#ifdef __SSE2__
__m128i loadBlock(const char16_t *units)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(units));
}

// Where in a block of eight units a folded needle unit stands: the unit itself, or for a small
// letter a to z its capital too. Two compares cost less than folding the block first.
struct FoldedUnitTest
{
    __m128i unit;
    __m128i capital; // the same unit where it has no capital

    explicit FoldedUnitTest(char16_t folded)
        : unit(_mm_set1_epi16(short(folded))),
          capital(_mm_set1_epi16(
              short(folded >= u'a' && folded <= u'z' ? char16_t(folded - 0x20) : folded)))
    {}
    __m128i in(__m128i block) const
    {
        return _mm_or_si128(_mm_cmpeq_epi16(block, unit), _mm_cmpeq_epi16(block, capital));
    }
};

// Looks at eight starts at a time: a start is a candidate only when both the needle's first and
// its last unit stand where they must, which rules out nearly every start of real text at the
// cost of a few compares, so the search runs near the speed of reading the text. Returns the
// first start not yet looked at, or -1 when the needle was found.
qsizetype findFoldedBlockwise(const char16_t *text, qsizetype lastStart, const char16_t *needle,
                              qsizetype needleSize)
{
    const FoldedUnitTest first(needle[0]);
    const FoldedUnitTest last(needle[needleSize - 1]);
    const auto candidatesAt = [&](qsizetype start) {
        return _mm_and_si128(first.in(loadBlock(text + start)),
                             last.in(loadBlock(text + start + needleSize - 1)));
    };
    // Two mask bits per unit.
    const auto matchAmong = [&](qsizetype start, uint candidates) {
        for (; candidates != 0; candidates &= candidates - 1) {
            const qsizetype at = start + std::countr_zero(candidates) / 2;
            candidates &= candidates - 1; // the unit's second bit
            if (foldedMatchAt(text, at, needle, needleSize))
                return true;
        }
        return false;
    };
    qsizetype start = 0;
    // Sixteen starts a turn, with one test for both halves: candidates are rare.
    for (; start + 15 <= lastStart; start += 16) {
        askForUnitsAhead(text + start);
        const __m128i low = candidatesAt(start);
        const __m128i high = candidatesAt(start + 8);
        if (_mm_movemask_epi8(_mm_or_si128(low, high)) == 0)
            continue;
        if (matchAmong(start, uint(_mm_movemask_epi8(low))) ||
            matchAmong(start + 8, uint(_mm_movemask_epi8(high))))
            return -1;
    }
    for (; start + 7 <= lastStart; start += 8) {
        if (matchAmong(start, uint(_mm_movemask_epi8(candidatesAt(start)))))
            return -1;
    }
    // The last starts as one more block that overlaps starts already looked at, where the text
    // is long enough, rather than one by one.
    if (start <= lastStart && lastStart >= 7) {
        if (matchAmong(lastStart - 7, uint(_mm_movemask_epi8(candidatesAt(lastStart - 7)))))
            return -1;
        return lastStart + 1;
    }
    return start;
}
#endif

} // namespace

bool containsFoldedText(QStringView haystack, QStringView foldedNeedle)
{
    const qsizetype needleSize = foldedNeedle.size();
    if (needleSize == 0 || haystack.size() < needleSize)
        return false;
    const char16_t *needle = foldedNeedle.utf16();
    const char16_t *text = haystack.utf16();
    const qsizetype lastStart = haystack.size() - needleSize;
    qsizetype start = 0;
#ifdef __SSE2__
    start = findFoldedBlockwise(text, lastStart, needle, needleSize);
    if (start < 0)
        return true;
#endif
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
