#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Quillet {

class StringEntry;
class StringTable;
struct BinaryReadReport;

// Finds what in a table, or in the layout of a binary file, would not come through unchanged.

// What makes a binary file damaged, as its read met it: a negative entry count (the reader refuses
// the file), or a file that ends before its header or the entries its count announces are
// complete. Empty for a file without such damage.
QString binaryDamage(const BinaryReadReport &report);

// One line per irregularity that a read of a binary file met: header words other than 2, 2048
// and 0, a negative entry count, a file that ends before its header or the entries its count
// announces are complete, a negative length word, a text cut at U+0000, a missing or wrong closing
// word, and bytes after the closing word.
QStringList binaryLayoutProblems(const BinaryReadReport &report);

// One line per entry that would not come back unchanged through the text exchange format or the
// binary format, and per entry whose key repeats an earlier one. Walks the table.
QStringList entryProblems(StringTable &table);

// Names an entry in a message by its number (counting from 1) and its key in quotes, the key
// shown as singleLineText shows it.
QString entryLabel(int number, QStringView key);
// The text with CR, LF and U+0000 shown as \r, \n and \0, so that it fits on one line of output.
QString singleLineText(QStringView text);

// Why the entry would not come back unchanged through the text exchange format, or an empty text
// when it would. The reader ends a key at the first "}", cuts a line at "¬", breaks lines at CR,
// LF and U+0000, and turns backslash-n in a value into a line feed.
QString textExchangeLoss(const StringEntry &entry);
// Why the entry would not come back unchanged through the binary format, whose reader cuts a text
// at U+0000, or an empty text when it would.
QString binaryFormatLoss(const StringEntry &entry);

} // namespace Quillet
