#include "littleendianwriter.h"

#include "atomicfilewriter.h"

#include <QtEndian>

#include <algorithm>

namespace Quillet {

LittleEndianWriter::LittleEndianWriter(QIODevice &device, qint64 expectedSize) : device(device)
{
    buffer.reserve(std::clamp<qint64>(expectedSize, 2, chunkSize));
}

bool LittleEndianWriter::word(int value)
{
    const char16_t unit = char16_t(value & 0xffff);
    return units(QStringView(&unit, 1));
}

bool LittleEndianWriter::units(QStringView text)
{
    while (outcome.ok && !text.isEmpty()) {
        if (buffer.size() == chunkSize && !flush())
            break;
        // The buffer grows to a chunk at most, also when the expected size was too small.
        const qsizetype take = std::min(text.size(), (chunkSize - buffer.size()) / 2);
        const qsizetype start = buffer.size();
        buffer.resize(start + take * 2);
        qToLittleEndian<quint16>(text.utf16(), take, buffer.data() + start);
        text = text.sliced(take);
    }
    return outcome.ok;
}

bool LittleEndianWriter::flush()
{
    if (outcome.ok && !buffer.isEmpty())
        outcome = writeAll(device, buffer.constData(), buffer.size());
    buffer.resize(0); // keeps the allocation for the next chunk
    return outcome.ok;
}

} // namespace Quillet
