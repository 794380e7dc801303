#include "textmatch.h"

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
// Eight units folded at once: a unit whose distance from "A" is below 26 gains 0x20. SSE2 has no
// unsigned 16-bit compare, so both sides are shifted by 0x8000 and compared signed.
__m128i foldBlock(__m128i units)
{
    const __m128i shifted =
        _mm_xor_si128(_mm_sub_epi16(units, _mm_set1_epi16(u'A')), _mm_set1_epi16(short(0x8000)));
    const __m128i isCapital = _mm_cmplt_epi16(shifted, _mm_set1_epi16(short(0x8000 + 26)));
    return _mm_add_epi16(units, _mm_and_si128(isCapital, _mm_set1_epi16(0x20)));
}

__m128i loadBlock(const char16_t *units)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(units));
}

// Looks at eight starts at a time: a start is a candidate only when both the needle's first and
// its last unit stand where they must, which rules out nearly every start of real text at the
// cost of two compares, so the search runs at the speed of reading the text. Returns the first
// start not yet looked at, or -1 when the needle was found.
qsizetype findFoldedBlockwise(const char16_t *text, qsizetype lastStart, const char16_t *needle,
                              qsizetype needleSize)
{
    const __m128i first = _mm_set1_epi16(short(needle[0]));
    const __m128i last = _mm_set1_epi16(short(needle[needleSize - 1]));
    qsizetype start = 0;
    for (; start + 7 <= lastStart; start += 8) {
        const __m128i atFirst = _mm_cmpeq_epi16(foldBlock(loadBlock(text + start)), first);
        const __m128i atLast =
            _mm_cmpeq_epi16(foldBlock(loadBlock(text + start + needleSize - 1)), last);
        // Two mask bits per unit.
        for (uint candidates = uint(_mm_movemask_epi8(_mm_and_si128(atFirst, atLast)));
             candidates != 0; candidates &= candidates - 1) {
            const qsizetype at = start + std::countr_zero(candidates) / 2;
            candidates &= candidates - 1; // the unit's second bit
            if (foldedMatchAt(text, at, needle, needleSize))
                return -1;
        }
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
