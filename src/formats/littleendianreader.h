#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <algorithm>

namespace Quillet {

// Reads UTF-16LE text from a device through a large buffer, so a file is read in one pass with few
// system calls and a caller scans the buffer itself for what it looks for.
class LittleEndianReader
{
public:
    // Bytes read from the device at a time.
    static constexpr qint64 chunkSize = 1 << 20;

    explicit LittleEndianReader(QIODevice &device);

    bool atEnd();
    // Skips up to `count` bytes.
    void skip(qint64 count);
    // How many bytes of the device have been read or skipped so far.
    qint64 offset() const { return bufferOffset + position; }

    // The unread bytes in the buffer, refilled first when fewer than two are left, so the view
    // holds at least one whole code unit unless the data ends. Lets a caller scan for a delimiter
    // without a call per code unit; the view is valid until the next read, and `consume` then
    // marks how much of it was used.
    QByteArrayView peekBuffer();
    void consume(qsizetype count) { position += std::min(count, available()); }

private:
    bool fill();
    qsizetype available() const { return buffer.size() - position; }

    QIODevice &device;
    QByteArray buffer;
    qsizetype position = 0;
    qint64 bufferOffset = 0; // the device offset of the buffer's first byte
};

} // namespace Quillet
