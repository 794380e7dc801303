#include "trigramindex.h"

#include <algorithm>
#include <bit>

namespace Quillet {

namespace {

// The unit a text is padded with: a noncharacter, which no interface text holds (and if one did,
// it would only seem to share a little more with others).
constexpr char16_t boundary = 0xFFFF;

// About this many postings a bucket, in at most 2^16 buckets: a rare trigram's bucket stays
// short, and the buckets' starts (256 KiB at most) stay in the processor's cache while the index
// is built, which took a third off building it for the largest reference against 2^18 buckets.
constexpr std::size_t postingsPerBucket = 32;
constexpr int fewestBucketBits = 8;
constexpr int mostBucketBits = 16;

// The postings a probe walks beyond those it must: about a quarter of a millisecond of walking.
constexpr std::size_t optionalWalk = std::size_t(1) << 17;

} // namespace

std::uint32_t TrigramIndex::bucketOf(char16_t a, char16_t b, char16_t c) const
{
    const std::uint64_t packed = (std::uint64_t(a) << 32) | (std::uint64_t(b) << 16) | c;
    // Fibonacci hashing: the top bits of the product mix all three units.
    return std::uint32_t((packed * 0x9E3779B97F4A7C15ULL) >> (64 - bucketBits));
}

template <typename Visit> void TrigramIndex::forEachBucket(QStringView text, Visit visit) const
{
    char16_t a = boundary;
    char16_t b = boundary;
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        visit(bucketOf(a, b, c));
        a = b;
        b = c;
    }
    visit(bucketOf(a, b, boundary));
    visit(bucketOf(b, boundary, boundary));
}

TrigramIndex::TrigramIndex(std::span<const QStringView> texts)
    : textCount(std::uint32_t(std::min(texts.size(), mostTexts)))
{
    texts = texts.first(textCount);
    std::size_t trigrams = 0;
    for (const QStringView text : texts) {
        if (!text.isEmpty())
            trigrams += std::size_t(text.size()) + 2;
    }
    bucketBits = std::clamp(int(std::bit_width(trigrams / postingsPerBucket)), fewestBucketBits,
                            mostBucketBits);
    // Counted, then filled in text order, so each bucket's postings come sorted by text with a
    // text's repeats side by side.
    starts.assign((std::size_t(1) << bucketBits) + 1, 0);
    for (const QStringView text : texts) {
        if (!text.isEmpty())
            forEachBucket(text, [&](std::uint32_t bucket) { ++starts[bucket + 1]; });
    }
    for (std::size_t bucket = 1; bucket < starts.size(); ++bucket)
        starts[bucket] += starts[bucket - 1];
    postings.resize(trigrams);
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::uint32_t number = 0; number < textCount; ++number) {
        if (!texts[number].isEmpty())
            forEachBucket(texts[number], [&](std::uint32_t bucket) {
                postings[next[bucket]++] = std::uint16_t(number);
            });
    }
}

TrigramIndex::SharedCounts TrigramIndex::sharedWith(QStringView probe, int required) const
{
    SharedCounts result;
    result.unprobed = int(probe.size()) + 2;
    if (postings.empty())
        return result;

    // The probe's buckets, each with how often the probe has it, rarest in the index first.
    struct ProbeBucket
    {
        std::uint32_t bucket = 0;
        std::uint32_t times = 0;
        std::uint32_t postingCount = 0;
    };
    std::vector<std::uint32_t> buckets;
    buckets.reserve(std::size_t(result.unprobed));
    forEachBucket(probe, [&](std::uint32_t bucket) { buckets.push_back(bucket); });
    std::sort(buckets.begin(), buckets.end());
    std::vector<ProbeBucket> probes;
    for (std::size_t at = 0; at < buckets.size();) {
        std::size_t end = at + 1;
        while (end < buckets.size() && buckets[end] == buckets[at])
            ++end;
        const std::uint32_t bucket = buckets[at];
        probes.push_back({bucket, std::uint32_t(end - at), starts[bucket + 1] - starts[bucket]});
        at = end;
    }
    std::sort(probes.begin(), probes.end(), [](const ProbeBucket &a, const ProbeBucket &b) {
        return a.postingCount < b.postingCount;
    });

    std::vector<std::uint32_t> counts(textCount, 0);
    std::size_t walked = 0;
    for (const ProbeBucket &probeBucket : probes) {
        if (result.unprobed < required && walked + probeBucket.postingCount > optionalWalk)
            break;
        const std::uint32_t end = starts[probeBucket.bucket + 1];
        for (std::uint32_t at = starts[probeBucket.bucket]; at < end;) {
            const std::uint16_t text = postings[at];
            std::uint32_t runEnd = at + 1;
            while (runEnd < end && postings[runEnd] == text)
                ++runEnd;
            if (counts[text] == 0)
                result.texts.push_back({text, 0});
            // A trigram the text holds twice and the probe once is shared once.
            counts[text] += std::min(probeBucket.times, runEnd - at);
            at = runEnd;
        }
        walked += probeBucket.postingCount;
        result.unprobed -= int(probeBucket.times);
    }
    // Only the texts that can share `required` trigrams, counting those not looked up.
    for (Shared &shared : result.texts)
        shared.count = counts[shared.text];
    std::erase_if(result.texts, [&](const Shared &shared) {
        return int(shared.count) + result.unprobed < required;
    });
    return result;
}

} // namespace Quillet
