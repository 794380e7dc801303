#include "pipedevice.h"

#include <algorithm>
#include <cstring>

namespace Quillet {

PipeDevice::PipeDevice(const QByteArray &bytes, qint64 step) : bytes(bytes), step(step)
{
    // Unbuffered, so that every read reaches readData and handedOut() counts what the reader
    // asked for, not what a buffer fetched ahead of it.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 PipeDevice::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min({maxSize, step, bytes.size() - offset});
    std::memcpy(data, bytes.constData() + offset, size_t(count));
    offset += count;
    return count;
}

} // namespace Quillet
