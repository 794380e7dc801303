#pragma once

#include "binaryformat.h"
#include "textformat.h"

namespace Quillet {

// How far the readers go before they stop, so that no input, not even an endless one from a pipe,
// costs more time or memory than the largest table. The bounds are the table's own: what the
// binary format, and so Save, can hold, and the largest file each writer makes of it.

// More entries than this end a text or JSON read with TooManyEntries.
inline constexpr int readerMaxEntries = binaryFormatMaxCount;
// A key or value longer than this ends a text or JSON read with TextTooLong.
inline constexpr qsizetype readerMaxTextLength = binaryFormatMaxLength;

// The largest file the binary format can make: the header, 32,767 entries of two texts of 32,767
// code units each with their length words, and the closing word.
inline constexpr qint64 binaryFormatMaxFileSize =
    8 + qint64(binaryFormatMaxCount) * 2 * (2 + 2 * binaryFormatMaxLength) + 2;

// The longest line the text writer makes: a key and a value of the most a table holds, with every
// line feed of the value written as two units. The reader takes no longer line.
inline constexpr qsizetype longestEntryLine = 1 + readerMaxTextLength + 1 + 2 * readerMaxTextLength;
// A table's text file has a line per entry and the header; hand-written files add comments and
// blank lines, but not eight to every entry. Past this many lines, or past the largest file the
// writer makes from the largest table, the input is not a table: endless input ends here.
inline constexpr qsizetype textReaderMaxLines = 8 * (qsizetype(readerMaxEntries) + 1);
inline constexpr qint64 textReaderMaxFileSize =
    2 + 2 * (textHeaderLine.size() + 2) + qint64(readerMaxEntries) * 2 * (longestEntryLine + 2);

// The most the JSON of the largest table can take: every unit of every text escaped as \uXXXX,
// and room for the structure of each entry however it is laid out.
inline constexpr qint64 jsonReaderMaxFileSize =
    3 + qint64(readerMaxEntries) * (256 + 2 * readerMaxTextLength * 6);

// XLIFF carries four texts per unit (the id, the resname, the source and the target); a tool may
// write every character of them as a reference of up to eight bytes ("&#65533;"). As much again
// is left for notes, alternatives and markup, and a mebibyte for the document around the units.
inline constexpr qint64 xliffReaderMaxFileSize =
    (1 << 20) + qint64(readerMaxEntries) * 2 * 4 * 8 * readerMaxTextLength;
// The XML reader holds a whole piece of the document (a text, a comment, a tag with its
// attributes) before it hands it on, so no piece may be longer than a start tag with two texts of
// the longest as attributes and a third, all written as references, and a mebibyte besides.
inline constexpr qint64 xliffReaderMaxPieceSize = (1 << 20) + 3 * 8 * readerMaxTextLength;
// Tools add elements of their own to a unit (notes, alternative translations, inline codes), but
// not more than 64 to every unit of the largest table; past that, the document is not one.
inline constexpr qint64 xliffReaderMaxElements = 64 * (qint64(readerMaxEntries) + 1);

// A PO line holds at most a keyword and one text, every unit of it escaped in four bytes
// ("\001"); a comment line is held to the same length.
inline constexpr qsizetype poReaderMaxLineLength = 32 + 4 * readerMaxTextLength;
// A PO entry holds three texts (msgctxt, msgid, msgstr); written with every unit a line of its
// own ("\n", quotes and line end: five bytes) they take fifteen bytes a unit. As much again is
// left for comments and obsolete entries, and a mebibyte for the header.
inline constexpr qint64 poReaderMaxFileSize =
    (1 << 20) + qint64(readerMaxEntries) * 2 * 15 * readerMaxTextLength;

// An XLSX workbook's list of sheets and of their relationships is small whatever the sheets hold;
// past this, such a part is not a workbook's.
inline constexpr qint64 xlsxReaderMaxIndexSize = qint64(16) << 20;
// The most the XML of a sheet, or of its shared strings, takes for the largest table: a header and
// a row per entry, four cells to a row, each unit of a text in its longest form (a reference such
// as "&#xFFFD;", eight bytes) and 256 bytes of markup to each cell and row. Inflating stops here.
inline constexpr qint64 xlsxReaderMaxPartSize =
    (qint64(readerMaxEntries) + 1) * (256 + 4 * (256 + 8 * qint64(readerMaxTextLength)));
// Deflate makes no part more than a little larger, so the archive of the largest table stays
// below its two large parts, their index parts and what other tools add (styles, a theme).
inline constexpr qint64 xlsxReaderMaxArchiveSize =
    2 * xlsxReaderMaxPartSize + 8 * xlsxReaderMaxIndexSize;
// The longest piece of a workbook's XML (a cell's text, a tag, a comment) the XML reader is left
// to hold whole: a text of the longest, every unit a reference such as "&#xFFFD;", and a mebibyte
// of markup besides.
inline constexpr qint64 xlsxReaderMaxPieceSize = (1 << 20) + 8 * qint64(readerMaxTextLength);
// The distinct texts of the four columns of the largest table, and as many again for columns a
// reviewer adds.
inline constexpr qsizetype xlsxReaderMaxSharedStrings = 8 * (qsizetype(readerMaxEntries) + 1);

} // namespace Quillet
