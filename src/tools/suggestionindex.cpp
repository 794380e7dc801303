#include "suggestionindex.h"

#include "referencetexts.h"
#include "table/stringtable.h"
#include "textsimilarity.h"

#include <algorithm>
#include <cstdlib>

namespace Quillet {

// The best suggestions found so far: at most mostSuggestions, best first, one per translation.
class SuggestionIndex::Ranking
{
public:
    explicit Ranking(QStringView excludedKey) : excludedKey(excludedKey) {}

    // The least a source must be alike to enter.
    int lowestPercentToEnter() const
    {
        return best.size() < std::size_t(mostSuggestions) ? lowestPercent : best.back().percent;
    }

    void offer(const Source &source, int percent)
    {
        if (source.key == excludedKey)
            return;
        const Ranked candidate{percent, &source};
        const auto same = std::find_if(best.begin(), best.end(), [&](const Ranked &held) {
            return held.source->translation == source.translation;
        });
        if (same != best.end()) {
            if (!ahead(candidate, *same))
                return;
            best.erase(same);
        }
        best.insert(std::upper_bound(best.begin(), best.end(), candidate, ahead), candidate);
        if (best.size() > std::size_t(mostSuggestions))
            best.pop_back();
    }

    QList<Suggestion> suggestions() const
    {
        QList<Suggestion> list;
        for (const Ranked &ranked : best)
            list.append({ranked.source->key, ranked.source->translation, ranked.percent});
        return list;
    }

private:
    struct Ranked
    {
        int percent = 0;
        const Source *source = nullptr;
    };

    // The more alike first, then the one earlier in the table.
    static bool ahead(const Ranked &a, const Ranked &b)
    {
        if (a.percent != b.percent)
            return a.percent > b.percent;
        return a.source->number < b.source->number;
    }

    QStringView excludedKey;
    std::vector<Ranked> best;
};

namespace {

// Whether two forms of `length` and `otherLength` units that share at most `mostShared` trigrams
// can be `percent` alike: they are at most mostEditsFor() edits apart, so their lengths differ by
// no more, and an edit changes at most three trigrams of the longer one's length + 2.
bool canReach(qsizetype length, qsizetype otherLength, qsizetype mostShared, int percent)
{
    const qsizetype longer = std::max(length, otherLength);
    const qsizetype edits = mostEditsFor(longer, percent);
    return std::abs(length - otherLength) <= edits && mostShared >= longer + 2 - 3 * edits;
}

} // namespace

SuggestionIndex::SuggestionIndex(const StringTable &document, const ReferenceTexts &reference)
    : reference(&reference)
{
    // The translated entries in table order, each with its reference text's group. A key of the
    // reference is taken at its first entry in the document, as the checks take it.
    std::vector<qsizetype> groupOfSource;
    std::vector<Source> found;
    std::vector<bool> keySeen(std::size_t(reference.keyCount()), false);
    int number = 0;
    for (const StringEntry &entry : document.entries()) {
        ++number;
        const ReferenceTexts::KeyText theirs = reference.textOf(entry.key);
        if (!theirs.entry || keySeen[std::size_t(theirs.place)])
            continue;
        keySeen[std::size_t(theirs.place)] = true;
        if (theirs.group < 0 || entry.value.isEmpty() || entry.value == theirs.entry->value)
            continue;
        groupOfSource.push_back(theirs.group);
        found.push_back({entry.key, entry.value, theirs.entry->value, number});
    }

    // Grouped by counting, each group's sources in table order.
    groupStarts.assign(std::size_t(reference.groupCount()) + 1, 0);
    for (const qsizetype group : groupOfSource)
        ++groupStarts[std::size_t(group) + 1];
    for (std::size_t group = 1; group < groupStarts.size(); ++group)
        groupStarts[group] += groupStarts[group - 1];
    std::vector<qsizetype> next(groupStarts.begin(), groupStarts.end() - 1);
    sources.resize(found.size());
    for (std::size_t at = 0; at < found.size(); ++at)
        sources[std::size_t(next[std::size_t(groupOfSource[at])]++)] = std::move(found[at]);
}

std::span<const SuggestionIndex::Source> SuggestionIndex::sourcesOf(qsizetype group) const
{
    const auto first = std::size_t(groupStarts[std::size_t(group)]);
    const auto end = std::size_t(groupStarts[std::size_t(group) + 1]);
    return std::span(sources).subspan(first, end - first);
}

QList<Suggestion> SuggestionIndex::suggestionsFor(QStringView referenceText,
                                                  QStringView excludedKey) const
{
    if (!reference || referenceText.isEmpty())
        return {};
    Ranking ranking(excludedKey);
    const QString form = similarityForm(referenceText);
    const qsizetype sameForm = reference->groupOfForm(form);
    if (sameForm >= 0)
        offerSameForm(sameForm, referenceText, ranking);
    if (!form.isEmpty() && form.size() <= longestComparedText)
        offerCloseForms(form, sameForm, ranking);
    return ranking.suggestions();
}

void SuggestionIndex::offerSameForm(qsizetype group, QStringView referenceText,
                                    Ranking &ranking) const
{
    const bool formEmpty = reference->formOf(group).isEmpty();
    for (const Source &source : sourcesOf(group)) {
        if (source.referenceText == referenceText)
            ranking.offer(source, 100);
        else if (!formEmpty)
            ranking.offer(source, 99);
    }
}

void SuggestionIndex::offerCloseForms(const QString &form, qsizetype sameForm,
                                      Ranking &ranking) const
{
    const qsizetype length = form.size();
    // The fewest trigrams a form at least lowestPercent alike shares with this one: n + 2 − 3d
    // with d at most a quarter of n, and n no shorter than this form.
    const int required = int((length + 3) / 4 + 2);
    const TrigramIndex::SharedCounts shared = reference->trigrams().sharedWith(form, required);

    std::vector<TrigramIndex::Shared> candidates;
    for (const TrigramIndex::Shared &text : shared.texts) {
        const qsizetype group = qsizetype(text.text);
        if (group != sameForm && !sourcesOf(group).empty() &&
            canReach(length, reference->formOf(group).size(), text.count + shared.unprobed,
                     lowestPercent))
            candidates.push_back(text);
    }
    // The likeliest first, so that the suggestions found early narrow the search for the rest.
    std::sort(candidates.begin(), candidates.end(),
              [](const TrigramIndex::Shared &a, const TrigramIndex::Shared &b) {
                  return a.count != b.count ? a.count > b.count : a.text < b.text;
              });

    const EditDistance distance(form);
    qsizetype steps = 0;
    for (const TrigramIndex::Shared &candidate : candidates) {
        const QString &other = reference->formOf(qsizetype(candidate.text));
        const int lowest = ranking.lowestPercentToEnter();
        if (!canReach(length, other.size(), candidate.count + shared.unprobed, lowest))
            continue;
        if (steps > distanceBudget)
            break;
        steps += distance.stepsFor(other.size());
        const qsizetype longer = std::max(length, other.size());
        const qsizetype limit = mostEditsFor(longer, lowest);
        const qsizetype edits = distance.to(other, limit);
        if (edits > limit)
            continue;
        for (const Source &source : sourcesOf(qsizetype(candidate.text)))
            ranking.offer(source, percentAlike(longer, edits));
    }
}

} // namespace Quillet
