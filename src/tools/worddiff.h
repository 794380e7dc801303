#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace Quillet {

// One piece of a text's change: words both texts share, words only the earlier text had, or words
// only the current one has.
struct WordChange
{
    enum class Kind { Same, Removed, Added };

    Kind kind;
    QString text;

    friend bool operator==(const WordChange &, const WordChange &) = default;
};

// How `earlier` became `current`, word by word, as a translator reads a change of a reference
// text: the pieces in reading order, each Same, Removed or Added, with no two pieces of one kind
// side by side. The Same and Removed pieces make up `earlier`, the Same and Added ones `current`.
//
// The texts are cut at word boundaries as Unicode defines them, so a word, a run of spaces and
// each punctuation sign is a token of its own ("don't" and "3.5" stay whole, each Chinese
// character stands alone), and the fewest tokens are removed and added (Myers' difference). Where
// a change is followed by another, the Removed words come before the Added ones, and a mere space
// between two changes joins them, so "[-Save all-]{+Load some+}" reads as one change rather than
// two. Texts that differ in more than mostChangedTokens tokens come back as one removal and one
// addition: a page rewritten is read whole, not word by word.
QList<WordChange> diffWords(QStringView earlier, QStringView current);

inline constexpr qsizetype mostChangedTokens = 1000;

} // namespace Quillet
