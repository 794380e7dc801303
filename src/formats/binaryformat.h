#pragma once

#include "atomicfilewriter.h"
#include "fileformat.h"
#include "formatresult.h"

#include <QIODevice>
#include <QList>
#include <QString>

namespace Quillet {

class StringTable;

// The binary string-table format: the words 2, 2048, the entry count and 0, then each entry as its
// key and its value, each a length word followed by that many UTF-16LE code units, then the word 0.
// Every number is a little-endian 16-bit word, read as signed.

inline constexpr int binaryFormatMaxCount = 32767;  // entries per table
inline constexpr int binaryFormatMaxLength = 32767; // code units per key or value

// The reader cuts a text at its first U+0000.
inline constexpr QStringView binaryTextCannotHold[] = {nulText};
inline constexpr FileFormat binaryFileFormat{{binaryTextCannotHold, binaryTextCannotHold},
                                             u".txt.strings.bin"};

// What a read met besides the entries, for a validator; the reader accepts all of it.
struct BinaryReadReport
{
    // One key or value string: its entry (counting from 0), which of the two texts it is, the
    // offset of its length word, that word, and how many code units the text kept.
    struct StringPlace
    {
        int entry = 0;
        bool isValue = false;
        qint64 offset = 0;
        int lengthWord = 0;
        int keptUnits = 0;
    };

    QList<int> headerWords;  // the words at offsets 0, 2, 4 and 6 as far as the file holds them
    bool endedEarly = false; // the data ended in the header or before the last announced string
    QList<StringPlace> negativeLengths; // length words of 32768 or more: no text read
    QList<StringPlace> textsCutAtZero;  // texts that hold U+0000, where the reader cuts them
    // What follows the last announced string (the closing word and anything after it); only known
    // when the count is valid and the data did not end early.
    qint64 bytesAfterEntries = 0;
    int closingWord = 0; // the first word of those bytes, when there are at least two
    qint64 size = 0;     // bytes read in all
};

// Reads a table from an open device. In replace mode (`append` false) the table's entries are
// replaced; in append mode the entries read form one block after the table's cursor. The cursor
// ends on the last entry read. A negative entry count is refused (NegativeCount) with the table
// untouched; a device that ends early yields the entries read so far and success. With a `report`,
// the read also goes through what follows the entries and notes every irregularity it met.
ReadResult readBinaryTable(QIODevice &device, StringTable &table, bool append,
                           BinaryReadReport *report = nullptr);
// Reads the file at `path` (its complete name) in the same way; a file that cannot be opened is
// refused (CannotOpen) with the table untouched.
ReadResult readBinaryTable(const QString &path, StringTable &table, bool append,
                           BinaryReadReport *report = nullptr);

// The writers refuse a table beyond the format's limits before anything is written. Each leaves the
// table's cursor on its last entry, whatever the outcome.

// Writes the table to an open device.
WriteResult writeBinaryTable(QIODevice &device, StringTable &table);
// Writes the table atomically to `path` exactly as given; `watch`, when given, looks at each entry
// as it is written.
WriteResult writeBinaryTableToPath(const QString &path, StringTable &table,
                                   LossWatch *watch = nullptr,
                                   ReplacePolicy policy = ReplacePolicy::KeepOrRefuse);
// Writes the table atomically to the binary format's file name of `basePath`: the ending is always
// appended.
WriteResult writeBinaryTableWithEnding(const QString &basePath, StringTable &table,
                                       ReplacePolicy policy = ReplacePolicy::KeepOrRefuse);

} // namespace Quillet
