#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

// What the tool's human-readable output does with code units that a terminal would act on
// instead of showing: C0 controls (U+0000 to U+001F), DEL (U+007F), C1 controls (U+0080 to
// U+009F), and the bidirectional embeddings, overrides and isolates (U+202A to U+202E, U+2066 to
// U+2069). Printed raw, a key of a hostile table could hide the lines after it, move the cursor,
// retitle the window or turn a line around; so each is written as "\u" and four upper-case hex
// digits ("\u001B", "\u202E"), the escape dump already uses for a lone surrogate.

bool actsOnTerminal(char16_t unit);

// Appends "\u" and the unit's four upper-case hex digits.
void appendUnitEscape(QString &out, char16_t unit);

// The text as it goes into one line of a message or a result: a line feed, a carriage return and
// U+0000 as "\n", "\r" and "\0", every other unit that acts on a terminal as "\u001B" and the like.
// Every file name and every text from a table that the tool prints for a person passes through it.
QString singleLineText(QStringView text);

} // namespace Quillet
