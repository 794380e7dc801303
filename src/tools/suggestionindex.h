#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <span>
#include <vector>

namespace Quillet {

class ReferenceTexts;
class StringTable;

// A translation offered for an entry that needs work: another entry's key and value, and how
// alike that entry's reference text is to the selected one's, in percent.
struct Suggestion
{
    QString key;
    QString translation;
    int percent = 0;
};

// The translations to offer for an entry that needs work: those of the document's other entries
// whose reference text is the same as the entry's (100 %) or close to it (at least 75 %, as
// textSimilarity() measures it), at most three, the best first and ties in table order. The same
// translation reached through several keys is offered once, at its best.
//
// Only translated entries are offered: the first entry of each key whose value is not empty and
// differs from the reference's value of its key, which is not empty either. The index is built
// for a state of the document, against the ReferenceTexts of the reference, and asked on every
// selection; build it again after a change of the document (a few milliseconds: it only groups
// the translated entries by their reference text's group). It shares the document's texts that
// it needs (QString copies share storage), so it never points into the document, and it serves
// while the ReferenceTexts it was built with lives.
//
// A query stays fast on the largest tables this way: reference texts with the same comparison
// form are one group, found by a hash lookup (100 % and 99 %). Of the other groups, only those
// that the trigram index lets through, by their length and by how many trigrams they share with
// the query, and that have translated entries, get an edit distance computed, the ones sharing
// the most first. Once three suggestions are held, a text must be at least as alike as the third
// to matter, which narrows the filters further. The edit distances of one query take at most
// distanceBudget steps together, so that thousands of long, nearly identical texts cannot make a
// selection wait: past it the suggestions are the best among the texts compared so far.
class SuggestionIndex
{
public:
    static constexpr int mostSuggestions = 3;
    static constexpr int lowestPercent = 75;
    // Steps of EditDistance, all the distances of one query together: about a millisecond.
    static constexpr qsizetype distanceBudget = qsizetype(1) << 18;

    SuggestionIndex() = default; // suggests nothing
    SuggestionIndex(const StringTable &document, const ReferenceTexts &reference);

    // The suggestions for an entry whose reference text is `referenceText`, the entries of
    // `excludedKey` (the entry's own) left out. None for an empty text.
    QList<Suggestion> suggestionsFor(QStringView referenceText, QStringView excludedKey) const;

private:
    class Ranking;

    // A translated entry, and its position in the document counting from 1.
    struct Source
    {
        QString key;
        QString translation;
        QString referenceText;
        int number = 0;
    };

    // The sources of a group of reference texts, in table order.
    std::span<const Source> sourcesOf(qsizetype group) const;
    void offerSameForm(qsizetype group, QStringView referenceText, Ranking &ranking) const;
    void offerCloseForms(const QString &form, qsizetype sameForm, Ranking &ranking) const;

    const ReferenceTexts *reference = nullptr;
    // The sources grouped by their reference text's group: those of group g are
    // sources[groupStarts[g]] to sources[groupStarts[g + 1] - 1].
    std::vector<Source> sources;
    std::vector<qsizetype> groupStarts;
};

} // namespace Quillet
