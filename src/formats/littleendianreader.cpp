#include "littleendianreader.h"

#include <algorithm>

namespace Quillet {

LittleEndianReader::LittleEndianReader(QIODevice &device) : device(device)
{}

bool LittleEndianReader::fill()
{
    // Keep the unread tail (at most one byte of a code unit) in front.
    buffer.remove(0, position);
    bufferOffset += position;
    position = 0;
    const qsizetype kept = buffer.size();
    // A small file needs no large buffer; a device of unknown size gets a full chunk.
    qint64 wanted = chunkSize;
    if (!device.isSequential())
        wanted = std::clamp<qint64>(device.size() - device.pos(), 1, chunkSize);
    buffer.resize(kept + wanted);
    const qint64 got = device.read(buffer.data() + kept, wanted);
    buffer.resize(kept + std::max<qint64>(got, 0));
    return got > 0;
}

bool LittleEndianReader::atEnd()
{
    return available() == 0 && !fill();
}

void LittleEndianReader::skip(qint64 count)
{
    while (count > 0 && !atEnd()) {
        const qsizetype take = std::min<qint64>(count, available());
        position += take;
        count -= take;
    }
}

QByteArrayView LittleEndianReader::peekBuffer()
{
    // A device may hand out an odd number of bytes; keep reading until a code unit is complete.
    while (available() < 2 && fill()) {
    }
    return QByteArrayView(buffer.constData() + position, available());
}

} // namespace Quillet
