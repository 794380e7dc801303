/*
 * A write-only, unbuffered device whose every read and write fails with the bad-descriptor error
 * text, remembering any attempted write.
 */
#include "closedstream.h"

#include <cerrno>
#include <cstring>

namespace Quillet {

ClosedStream::ClosedStream()
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    setErrorString(QString::fromLocal8Bit(std::strerror(EBADF)));
}

qint64 ClosedStream::readData(char *, qint64)
{
    return -1;
}

qint64 ClosedStream::writeData(const char *, qint64)
{
    tried = true;
    return -1;
}

} // namespace Quillet
