#pragma once

#include "formatresult.h"

#include <QIODevice>
#include <QStringView>

#include <memory>

namespace Quillet {

// Writes 16-bit little-endian words and UTF-16LE texts to a device through a fixed buffer that goes
// out a chunk at a time, so a file is written in one pass with few system calls. The first failed
// write is kept in `result`; every later call then does nothing and returns false.
class LittleEndianWriter
{
public:
    // `expectedSize`, when known, keeps the buffer no larger than the output needs.
    explicit LittleEndianWriter(QIODevice &device, qint64 expectedSize = chunkSize);

    bool word(int value);
    // Writes the text's code units as they are, without a length or a terminator.
    bool units(QStringView text);
    // Hands what is buffered to the device; call it once at the end.
    bool flush();

    const WriteResult &result() const { return outcome; }

    static constexpr qsizetype chunkSize = 256 * 1024;

private:
    QIODevice &device;
    // A plain array and its filled length: a write of a few units is one copy, with no container
    // keeping a terminator or a reference count up to date.
    qsizetype capacity;
    std::unique_ptr<char[]> buffer;
    qsizetype used = 0;
    WriteResult outcome;
};

} // namespace Quillet
