#include "suggestionindex.h"

#include "keyindex.h"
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

SuggestionIndex::SuggestionIndex(const StringTable &document, const KeyIndex &reference)
{
    // The translated entries in table order, each with the group of its reference text's form.
    std::vector<qsizetype> groupOfSource;
    std::vector<Source> found;
    const KeyIndex documentKeys(document);
    for (const KeyIndex::FirstEntry &first : documentKeys.keys()) {
        const StringEntry &entry = *first.entry;
        const StringEntry *theirs = reference.find(entry.key);
        if (!theirs || entry.value.isEmpty() || theirs->value.isEmpty() ||
            entry.value == theirs->value)
            continue;
        const QString form = similarityForm(theirs->value);
        auto group = groupOfForm.constFind(form);
        if (group == groupOfForm.cend()) {
            group = groupOfForm.insert(form, qsizetype(groups.size()));
            groups.push_back({form, 0, 0});
        }
        groupOfSource.push_back(*group);
        found.push_back({entry.key, entry.value, theirs->value, first.number});
    }

    // The sources grouped, each group's in table order.
    for (const qsizetype group : groupOfSource)
        ++groups[std::size_t(group)].end;
    qsizetype start = 0;
    for (Group &group : groups) {
        group.first = start;
        start += group.end;
        group.end = group.first;
    }
    sources.resize(found.size());
    for (std::size_t at = 0; at < found.size(); ++at)
        sources[std::size_t(groups[std::size_t(groupOfSource[at])].end++)] = std::move(found[at]);

    std::vector<QStringView> compared;
    compared.reserve(groups.size());
    for (const Group &group : groups)
        compared.push_back(group.form.size() <= longestComparedText ? QStringView(group.form)
                                                                    : QStringView());
    trigrams = TrigramIndex(compared);
}

QList<Suggestion> SuggestionIndex::suggestionsFor(QStringView referenceText,
                                                  QStringView excludedKey) const
{
    if (referenceText.isEmpty())
        return {};
    Ranking ranking(excludedKey);
    const QString form = similarityForm(referenceText);
    const qsizetype sameForm = groupOfForm.value(form, -1);
    if (sameForm >= 0)
        offerSameForm(groups[std::size_t(sameForm)], referenceText, ranking);
    if (!form.isEmpty() && form.size() <= longestComparedText)
        offerCloseForms(form, sameForm, ranking);
    return ranking.suggestions();
}

void SuggestionIndex::offerSameForm(const Group &group, QStringView referenceText,
                                    Ranking &ranking) const
{
    for (qsizetype at = group.first; at < group.end; ++at) {
        const Source &source = sources[std::size_t(at)];
        if (source.referenceText == referenceText)
            ranking.offer(source, 100);
        else if (!group.form.isEmpty())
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
    const TrigramIndex::SharedCounts shared = trigrams.sharedWith(form, required);

    std::vector<TrigramIndex::Shared> candidates;
    for (const TrigramIndex::Shared &text : shared.texts) {
        if (qsizetype(text.text) != sameForm &&
            canReach(length, groups[text.text].form.size(), text.count + shared.unprobed,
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
        const Group &group = groups[candidate.text];
        const int lowest = ranking.lowestPercentToEnter();
        if (!canReach(length, group.form.size(), candidate.count + shared.unprobed, lowest))
            continue;
        if (steps > distanceBudget)
            break;
        steps += distance.stepsFor(group.form.size());
        const qsizetype longer = std::max(length, group.form.size());
        const qsizetype limit = mostEditsFor(longer, lowest);
        const qsizetype edits = distance.to(group.form, limit);
        if (edits <= limit)
            offerGroup(group, percentAlike(longer, edits), ranking);
    }
}

void SuggestionIndex::offerGroup(const Group &group, int percent, Ranking &ranking) const
{
    for (qsizetype at = group.first; at < group.end; ++at)
        ranking.offer(sources[std::size_t(at)], percent);
}

} // namespace Quillet
