/*
 * Buffers UTF-16LE output in one fixed array and hands it to the device through writeAll when the
 * array fills or flush is called; once a write fails, outcome keeps that failure and nothing more
 * is written.
 */
#include "littleendianwriter.h"

#include "atomicfilewriter.h"

#include <QtEndian>

#include <algorithm>

namespace Quillet {

LittleEndianWriter::LittleEndianWriter(QIODevice &device, qint64 expectedSize)
    : device(device),
      capacity(qsizetype(std::clamp<qint64>(expectedSize, 2, chunkSize)) & ~qsizetype(1)),
      buffer(new char[capacity])
{}

bool LittleEndianWriter::word(int value)
{
    const char16_t unit = char16_t(value & 0xffff);
    return units(QStringView(&unit, 1));
}

bool LittleEndianWriter::units(QStringView text)
{
    while (outcome.ok && !text.isEmpty()) {
        if (used == capacity && !flush())
            break;
        // Capacity and used stay even, so after a flush at least one unit always fits.
        const qsizetype take = std::min(text.size(), (capacity - used) / 2);
        qToLittleEndian<quint16>(text.utf16(), take, buffer.get() + used);
        used += take * 2;
        text = text.sliced(take);
    }
    return outcome.ok;
}

bool LittleEndianWriter::flush()
{
    if (outcome.ok && used > 0)
        outcome = writeAll(device, buffer.get(), used);
    used = 0;
    return outcome.ok;
}

} // namespace Quillet
