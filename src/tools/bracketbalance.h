#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

// Whether each bracket and quote of `text` that opens is closed, nested properly, and none closes
// that did not open. The brackets are ( ) [ ] { } (so a placeholder "{name}" is balanced); the
// quotes are the ASCII " and ' in every language, and the language's own pairs: English “ ” and
// ‘ ’, French « », German „ “ and ‚ ‘, Swiss German « » and ‹ › besides the German ones, Spanish
// « » and “ ”. `language` is a tag such as "fr", "de-CH" or "pt_BR"; for an empty or another
// language every one of those pairs counts. Quotes of other languages are not looked at.
//
// An apostrophe is no quote: a ' or ’ between two letters ("l’heure", "don't"), or after a
// letter where no quote of its kind is open ("the users’ files").
bool bracketsBalanced(QStringView text, QStringView language);

// The brackets and quotes of `text` in the order they stand, apostrophes between letters left
// out, separated by spaces: what a reader compares when told they are unbalanced.
QString bracketSignsOf(QStringView text);

} // namespace Quillet
