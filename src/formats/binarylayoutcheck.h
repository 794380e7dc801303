#pragma once

#include <QString>
#include <QStringList>

namespace Quillet {

struct BinaryReadReport;

// What a read of a binary file met in its layout, put into words for a validator.

// What makes a binary file damaged, as its read met it: a negative entry count (the reader refuses
// the file), or a file that ends before its header or the entries its count announces are
// complete. Empty for a file without such damage.
QString binaryDamage(const BinaryReadReport &report);

// One line per irregularity that a read of a binary file met: header words other than 2, 2048
// and 0, a negative entry count, a file that ends before its header or the entries its count
// announces are complete, a negative length word, a text cut at U+0000, a missing or wrong closing
// word, and bytes after the closing word.
QStringList binaryLayoutProblems(const BinaryReadReport &report);

} // namespace Quillet
