#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Quillet {

// How alike two reference texts are, in percent, as a translator reusing one's translation for
// the other would judge them:
//
// - 100: the texts are the same, code unit for code unit.
// - 99: they differ only in case, punctuation or white space ("Open file" and "Open File...",
//   "&Save" and "Save"): the translation fits after a touch of its own punctuation or case.
// - Otherwise the character edit distance (Levenshtein: insertions, deletions and substitutions of
//   one UTF-16 code unit each) between their comparison forms (below), as 100 × (1 − distance /
//   length of the longer form), rounded down: "Open file" and "Open files" are 90 % alike,
//   "File" and "Files" 80 %, "Cut" and "Cat" 66 %, "Save" and "Quit" 0 %. Case and punctuation
//   cost nothing there either, so "Open File..." and "open files" are 90 % alike too.
//
// The comparison form folds letters to one case (simple Unicode case folding), drops punctuation
// (the access key's "&", quotes, brackets, dashes, the closing ":" or "..."), makes every run of
// white space, line feeds included, one space and drops it at both ends. Characters count rather
// than words because most interface texts are a few words long, where one word of three changed
// would already fall under any useful threshold, and because texts in scripts without spaces
// (Chinese, Japanese) have no words to count.
//
// An empty text is like nothing. A text with no letter, digit or symbol (an empty comparison form,
// such as "..." or " : ") is alike only to itself. Comparison forms longer than
// longestComparedText are compared only for equality (100 or 99): the edit distance takes time in
// proportion to the product of the two lengths, and a text that long is a page of help rather
// than an interface string whose neighbours a translator would reuse.
inline constexpr qsizetype longestComparedText = 1000;

// The comparison form of `text`, described above.
QString similarityForm(QStringView text);

// How alike `a` and `b` are, from 0 to 100, as described above.
int textSimilarity(QStringView a, QStringView b);

// The percentage for two comparison forms `distance` edits apart, the longer of them `longer`
// code units long (at least 1).
inline int percentAlike(qsizetype longer, qsizetype distance)
{
    return int(100 * (longer - distance) / longer);
}

// The most edits two forms, the longer `longer` units long, may be apart and still be `percent`
// alike.
inline qsizetype mostEditsFor(qsizetype longer, int percent)
{
    return longer * (100 - percent) / 100;
}

// The edit distance from one pattern of at most longestComparedText code units to any number of
// texts, by Myers' bit-parallel algorithm in Hyyrö's form for patterns longer than a machine
// word: each code unit of a text costs one step per 64 units of the pattern, so a pattern of
// 1,000 units against a text of 1,000 takes 16,000 steps instead of a million cells.
class EditDistance
{
public:
    explicit EditDistance(QStringView pattern);

    // The distance from the pattern to `text`, or limit + 1 as soon as it is sure to exceed
    // `limit`.
    qsizetype to(QStringView text, qsizetype limit) const;
    // The steps to() takes for a text of `length` code units, for callers that budget their work.
    qsizetype stepsFor(qsizetype length) const { return length * qsizetype(words); }

private:
    static constexpr std::size_t maxWords = (longestComparedText + 63) / 64;
    using Bits = std::array<std::uint64_t, maxWords>;

    // The place in `masks` of a unit's positions in the pattern; 0 for a unit the pattern lacks,
    // whose mask is all clear.
    std::uint16_t placeOf(char16_t unit) const;

    qsizetype length = 0;
    std::size_t words = 0;
    // The places of the units under 256 directly, and of the others in a small hash table (open
    // addressing; place 0 marks an empty slot), so that setting up a pattern costs no table of
    // every code unit.
    std::array<std::uint16_t, 256> latinPlaces{};
    std::vector<std::pair<char16_t, std::uint16_t>> otherPlaces;
    std::vector<Bits> masks;
};

} // namespace Quillet
