#pragma once

#include <QtGlobal>

#if defined(__SSE2__) && !defined(QUILLET_SCALAR_ONLY)
#define QUILLET_SSE2_BLOCKS
#include <emmintrin.h>
#endif

#include <bit>
#include <cstring>

namespace Quillet {

// Eight UTF-16 code units compared at once, for the scans that every key and value of a table
// passes through (search, the loss checks, the translation checks' sign counts, the text reader's
// line ends): most blocks of real text hold nothing those scans look for, and one compare of a
// block costs what one of a unit does. With SSE2 a block is one vector register; elsewhere, and
// when the CMake option QUILLET_SCALAR_ONLY asks for it (so that path is built and tested too), it
// is eight units in a plain array that the compiler may vectorise by itself.
class UnitBlock
{
public:
    static constexpr int units = 8;

    UnitBlock() = default;

    // The eight units from `at` on; they need not be aligned.
    static UnitBlock load(const char16_t *at)
    {
        return loadBytes(reinterpret_cast<const char *>(at));
    }
    // The eight units in the machine's byte order in the sixteen bytes from `at` on, aligned or
    // not.
    static UnitBlock loadBytes(const char *at)
    {
#ifdef QUILLET_SSE2_BLOCKS
        return UnitBlock(_mm_loadu_si128(reinterpret_cast<const __m128i *>(at)));
#else
        UnitBlock block;
        std::memcpy(block.lanes, at, sizeof block.lanes);
        return block;
#endif
    }

    // Eight copies of `unit`.
    static UnitBlock filled(char16_t unit)
    {
#ifdef QUILLET_SSE2_BLOCKS
        return UnitBlock(_mm_set1_epi16(short(unit)));
#else
        UnitBlock block;
        for (char16_t &lane : block.lanes)
            lane = unit;
        return block;
#endif
    }

    // All bits set in each lane where the two blocks hold the same unit, none elsewhere.
    UnitBlock equals(UnitBlock other) const
    {
#ifdef QUILLET_SSE2_BLOCKS
        return UnitBlock(_mm_cmpeq_epi16(vector, other.vector));
#else
        UnitBlock block;
        for (int i = 0; i < units; ++i)
            block.lanes[i] = lanes[i] == other.lanes[i] ? char16_t(0xFFFF) : char16_t(0);
        return block;
#endif
    }

    // All bits set in each lane whose unit is at most the other block's, as unsigned numbers.
    UnitBlock atMost(UnitBlock limit) const
    {
#ifdef QUILLET_SSE2_BLOCKS
        // The saturating difference is zero exactly where the unit does not pass the limit.
        return UnitBlock(
            _mm_cmpeq_epi16(_mm_subs_epu16(vector, limit.vector), _mm_setzero_si128()));
#else
        UnitBlock block;
        for (int i = 0; i < units; ++i)
            block.lanes[i] = lanes[i] <= limit.lanes[i] ? char16_t(0xFFFF) : char16_t(0);
        return block;
#endif
    }

    UnitBlock operator|(UnitBlock other) const
    {
#ifdef QUILLET_SSE2_BLOCKS
        return UnitBlock(_mm_or_si128(vector, other.vector));
#else
        UnitBlock block;
        for (int i = 0; i < units; ++i)
            block.lanes[i] = lanes[i] | other.lanes[i];
        return block;
#endif
    }

    UnitBlock operator&(UnitBlock other) const
    {
#ifdef QUILLET_SSE2_BLOCKS
        return UnitBlock(_mm_and_si128(vector, other.vector));
#else
        UnitBlock block;
        for (int i = 0; i < units; ++i)
            block.lanes[i] = lanes[i] & other.lanes[i];
        return block;
#endif
    }

    // Of a block of compare results: bit i set where lane i is set, so that std::countr_zero
    // gives the place of the first hit.
    uint hits() const
    {
#ifdef QUILLET_SSE2_BLOCKS
        return uint(_mm_movemask_epi8(_mm_packs_epi16(vector, _mm_setzero_si128())));
#else
        uint found = 0;
        for (int i = 0; i < units; ++i)
            found |= uint(lanes[i] != 0) << i;
        return found;
#endif
    }

private:
#ifdef QUILLET_SSE2_BLOCKS
    explicit UnitBlock(__m128i vector) : vector(vector)
    {}
    __m128i vector;
#else
    char16_t lanes[units];
#endif
};

// The place of the first hit in a block's hits(), which must not be zero.
inline int firstHit(uint hits)
{
    return std::countr_zero(hits);
}

// A table read from a file has its texts one after another in memory. A scan that asks for the
// units 2 KiB ahead of where it reads (past a text's end, those of the texts after it) no longer
// waits on memory: it halved the time of a search through the max table. A prefetch never faults,
// wherever it points.
inline void askForUnitsAhead([[maybe_unused]] const char16_t *reading)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(reading + 1024);
#endif
}

} // namespace Quillet
