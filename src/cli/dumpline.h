#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

// The line that `dump` prints for an entry: "{key}value", readable as the text exchange format
// is, yet written so that two different tables never print the same, which a diff through `dump`
// relies on. Every code unit is kept apart:
// - a line feed is "\n", in the key as in the value;
// - a surrogate without its partner, which UTF-8 cannot carry, is "\uD800" (four upper-case hex
//   digits), and so is a "}" in the key, which would otherwise end the key early, and every other
//   unit that acts on a terminal (see terminaltext.h: "\u001B", "\u202E");
// - a backslash is written twice only where what follows would otherwise read as one of these
//   escapes: before "n", before "u" and before another escape or a backslash;
// - every other character is printed as it is.
QString dumpLine(QStringView key, QStringView value);

} // namespace Quillet
