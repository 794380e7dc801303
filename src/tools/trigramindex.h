#pragma once

#include <QStringView>

#include <cstdint>
#include <span>
#include <vector>

namespace Quillet {

// Which texts hold which trigrams (runs of three code units), to find the few texts of thousands
// that can be close to a given one before an edit distance is computed for any of them.
//
// Each text is padded with two boundary units at both ends, so a text of n units has n + 2
// trigrams and even a one-unit text has some. An edit changes at most three of a text's
// trigrams, so two texts at most d edits apart, the longer n units long, share at least
// n + 2 − 3d trigrams, counted with repetition: the count filter that rules nearly every text
// out. Trigrams are hashed into buckets without keeping the trigram itself; two trigrams in one
// bucket only make texts seem to share more, so the filter may let a text through for the edit
// distance to turn down, but never turns a close one away.
class TrigramIndex
{
public:
    // How many trigrams an indexed text shares with a probe.
    struct Shared
    {
        std::uint32_t text = 0;
        std::uint32_t count = 0;
    };
    struct SharedCounts
    {
        std::vector<Shared> texts;
        // The probe's trigrams that were not looked up, being common: a text may share up to
        // this many more than `texts` says, and a text missing from `texts` shares at most this
        // many.
        int unprobed = 0;
    };

    // The most texts an index holds: twice as many as a table can have entries, and few enough
    // that a posting takes two bytes.
    static constexpr std::size_t mostTexts = std::size_t(1) << 16;

    TrigramIndex() = default; // of no text
    // Indexes texts[i] as text i; empty texts, and those from mostTexts on, are left out.
    explicit TrigramIndex(std::span<const QStringView> texts);

    // The texts that may share `required` trigrams or more with `probe`, with how many they share
    // of those looked up. The rarest of the probe's trigrams are looked up first; once a text
    // found in none of those could not share `required`, the ones left are looked up only while
    // the postings walked stay within a budget, so a few trigrams that nearly every text holds
    // cost no walk of them all.
    SharedCounts sharedWith(QStringView probe, int required) const;

private:
    std::uint32_t bucketOf(char16_t a, char16_t b, char16_t c) const;
    template <typename Visit> void forEachBucket(QStringView text, Visit visit) const;

    std::uint32_t textCount = 0;
    int bucketBits = 0;
    // The texts of each bucket, in text order, a text repeated once for each of its trigrams in
    // the bucket: the postings of bucket b are postings[starts[b]] to postings[starts[b + 1]].
    std::vector<std::uint32_t> starts;
    std::vector<std::uint16_t> postings;
};

} // namespace Quillet
