#include "binaryfileloader.h"

#include "readbounds.h"

#include "sharedtextbuffer.h"

#include <QByteArray>

#include <algorithm>

namespace Quillet {

namespace {

// Bytes asked of a device at a time when its size is not known.
constexpr qint64 chunkSize = 1 << 20;

class Loader
{
public:
    Loader(QIODevice &device, SharedTextBuffer &buffer)
        : device(device), buffer(buffer), sized(!device.isSequential())
    {
        if (sized)
            buffer.reserveWhole(device.size() - device.pos());
    }

    // Reads until the buffer holds `wanted` bytes, the device ends or the bound is passed. A pipe
    // is read a chunk ahead, so that short strings do not cost a system call each.
    void fillTo(qint64 wanted)
    {
        while (!ended && buffer.size() < wanted && buffer.size() <= binaryFormatMaxFileSize) {
            const qint64 ahead = sized ? wanted : std::max(wanted, buffer.size() + chunkSize);
            const qint64 target = std::min(ahead, binaryFormatMaxFileSize + 1);
            char *data = buffer.reserve(target);
            const qint64 got = device.read(data + buffer.size(), target - buffer.size());
            if (got <= 0)
                ended = true;
            else
                buffer.setSize(buffer.size() + got);
        }
    }

    // Reads past the bytes the entries need, counting them without keeping them.
    qint64 countRest()
    {
        QByteArray scratch(64 << 10, Qt::Uninitialized);
        qint64 rest = 0;
        while (!ended && buffer.size() + rest <= binaryFormatMaxFileSize) {
            const qint64 got = device.read(scratch.data(), scratch.size());
            if (got <= 0)
                ended = true;
            else
                rest += got;
        }
        return rest;
    }

private:
    QIODevice &device;
    SharedTextBuffer &buffer;
    const bool sized; // a file of known size, read whole
    bool ended = false;
};

ReadResult tooLarge()
{
    return ReadResult::failure(
        ReadFailure::TooLarge,
        QStringLiteral("the data goes on past %1 bytes, the largest file the format can make; "
                       "nothing was read")
            .arg(binaryFormatMaxFileSize));
}

// Reads from a pipe the header, then each announced string's length word and text, as far as the
// data goes; returns the offset where the last announced string ends.
qint64 readAnnouncedEntries(Loader &loader, const SharedTextBuffer &buffer)
{
    loader.fillTo(8);
    const int count = buffer.size() >= 6 ? buffer.word(4) : 0;
    qint64 offset = 8;
    for (int position = 0; position < 2 * count; ++position) {
        loader.fillTo(offset + 2);
        if (offset >= buffer.size())
            break;
        offset += 2 + 2 * qint64(std::max(buffer.word(offset), 0));
        loader.fillTo(offset);
    }
    return offset;
}

} // namespace

ReadResult loadBinaryFile(QIODevice &device, SharedTextBuffer &buffer, bool throughToEnd,
                          qint64 &deviceBytes)
{
    const bool sized = !device.isSequential();
    if (sized && device.size() - device.pos() > binaryFormatMaxFileSize)
        return tooLarge();
    Loader loader(device, buffer);
    qint64 rest = 0;
    if (sized) {
        // All of it in one go, so the reader walks the bytes once.
        loader.fillTo(device.size() - device.pos());
        rest = loader.countRest(); // a file that grows while it is read
    } else {
        const qint64 end = readAnnouncedEntries(loader, buffer);
        if (throughToEnd) {
            loader.fillTo(end + 2); // the closing word
            rest = loader.countRest();
        }
    }
    deviceBytes = buffer.size() + rest;
    if (deviceBytes > binaryFormatMaxFileSize)
        return tooLarge();
    return ReadResult::success();
}

} // namespace Quillet
