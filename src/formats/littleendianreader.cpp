#include "littleendianreader.h"

#include <QtEndian>

#include <algorithm>

namespace Quillet {

LittleEndianReader::LittleEndianReader(QIODevice &device) : device(device)
{}

bool LittleEndianReader::fill()
{
    // Keep the unread tail (at most one byte when called from the readers below) in front.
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

int LittleEndianReader::readWord()
{
    while (available() < 2 && fill()) {
    }
    if (available() == 0)
        return 0;
    const auto *bytes = reinterpret_cast<const uchar *>(buffer.constData() + position);
    if (available() == 1) {
        ++position;
        return bytes[0];
    }
    position += 2;
    return qint16(qFromLittleEndian<quint16>(bytes));
}

QString LittleEndianReader::readText(int length)
{
    QString text(length, Qt::Uninitialized);
    char16_t *units = reinterpret_cast<char16_t *>(text.data());
    qsizetype done = 0;
    while (done < length) {
        if (available() < 2 && !fill() && available() < 2)
            break;
        const qsizetype take = std::min<qsizetype>(length - done, available() / 2);
        qFromLittleEndian<quint16>(buffer.constData() + position, take, units + done);
        position += take * 2;
        done += take;
    }
    if (done < length && available() == 1) {
        units[done++] = uchar(buffer.at(position));
        ++position;
    }
    text.truncate(done);
    const qsizetype zero = QStringView(text).indexOf(QChar(u'\0'));
    if (zero >= 0)
        text.truncate(zero);
    return text;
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
