#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace Quillet {

class Speller;

// Where a word stands in a text, in code units.
struct WordSpan
{
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const WordSpan &, const WordSpan &) = default;
};

// The words of `value` that spelling looks at, in order: split at the text's word boundaries,
// leaving out placeholders, markup (tags and entities), URLs and e-mail addresses, words holding
// digits, and words that appear in `key` (a key's words are names the program chose, not prose).
// An apostrophe inside a word stays in it ("don't", "l’heure"), as dictionaries hold such words;
// an access key's "&" does not split one ("Fi&le" is one word).
QList<WordSpan> spelledWordsIn(QStringView value, QStringView key);

// The word at `span` of `value` as a dictionary is asked about it: without an access key's "&".
QString spelledWord(QStringView value, WordSpan span);

// The words of `value` that `speller` does not know, of those spelledWordsIn() gives.
QList<WordSpan> unknownWordsIn(QStringView value, QStringView key, Speller &speller);

} // namespace Quillet
