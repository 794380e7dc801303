#pragma once

#include "formatresult.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <utility>

namespace Quillet {

// A strict parser for the one JSON shape a table is stored in: an array of objects that each hold
// the string members "key" and "value" exactly once. It decodes strings straight to UTF-16 code
// units, so a \uXXXX escape of a lone surrogate comes back as that very unit (a general JSON
// library would replace it). Input is UTF-8, checked strictly; a leading byte-order mark is
// skipped. The first fault ends the parse with a message that starts with its line and column.
//
// The device is read as the parse goes, a chunk at a time, and what the parse has passed is
// dropped, so input that is not a table is refused after its first fault, not read whole. The
// parse stops at the table's bounds: more entries, a longer string, or more data than the JSON of
// the largest table could need.
class JsonTableParser
{
public:
    using Entries = QList<std::pair<QString, QString>>;

    explicit JsonTableParser(QIODevice &device);

    bool parse(Entries &entries);
    const QString &error() const { return errorText; }
    // Why the parse failed: NotATable, or TooManyEntries, TextTooLong or TooLarge at a bound.
    ReadFailure reason() const { return failure; }

private:
    bool parseEntry(QString &key, QString &value);
    bool parseString(QString &text);
    bool parseEscape(QString &text);
    bool parseMultiByteCharacter(QString &text);
    bool expect(char wanted, const char *what);
    void skipWhitespace();
    bool atEnd() { return position >= buffer.size() && !fill(); }
    uchar peek() const { return uchar(buffer[position]); }

    // Reads the next chunk onto the buffer; false when the device has ended or the bound is
    // reached.
    bool fill();
    // Drops the bytes before the current position, keeping count of their lines and columns.
    void dropPassedBytes();

    bool fail(const QString &message) { return failAt(position, message); }
    bool failAt(qsizetype offset, const QString &message);
    bool failAtBound(ReadFailure reason, const QString &message);
    // "expected X, found Y" with Y describing what stands at the current position.
    bool failExpecting(const char *what);
    QString describeCurrent();

    QIODevice &device;
    QByteArray buffer;
    qsizetype position = 0;
    qsizetype textStart = 0;      // where the line and column count starts in the buffer
    qint64 droppedBytes = 0;      // bytes of the input before the buffer's first
    int droppedLines = 0;         // line feeds among them
    qsizetype droppedColumns = 0; // characters among them after the last line feed
    bool pastBound = false;
    ReadFailure failure = ReadFailure::NotATable;
    QString errorText;
};

} // namespace Quillet
