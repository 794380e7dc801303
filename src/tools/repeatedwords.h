#pragma once

#include <QList>
#include <QStringView>

namespace Quillet {

// The words of `text` that repeat the word right before them ("the the", "le le", "The the"),
// each the second of its two, in the order they stand. Words are cut at the word boundaries
// Unicode defines (QTextBoundaryFinder), so "l’heure" and "don't" are one word each; a word holds
// at least one letter ("1 1" repeats none), two words count as in a row when only spaces, tabs or
// no-break spaces stand between them (not a line break, nor punctuation as in "die, die"), and
// their letters are compared with Unicode case folding. Repeats that the language's grammar
// makes (French "nous nous", "vous vous"; German "die die", "der der", "das das"; English "had
// had", "that that") are none; for an empty or another language, none of those are either.
QList<QStringView> repeatedWordsIn(QStringView text, QStringView language);
// Whether `text` holds one, found as repeatedWordsIn finds them but ending at the first.
bool holdsRepeatedWord(QStringView text, QStringView language);

} // namespace Quillet
