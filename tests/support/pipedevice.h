#pragma once

#include <QByteArray>
#include <QIODevice>

#include <limits>

namespace Quillet {

// A device of unknown size that hands out its bytes at most `step` at a time, as a pipe may: the
// readers must take it for a stream, read it as far as they need and no further, and get from it
// what they get from a file of the same bytes.
class PipeDevice : public QIODevice
{
public:
    explicit PipeDevice(const QByteArray &bytes, qint64 step = std::numeric_limits<qint64>::max());

    bool isSequential() const override { return true; }
    // How many bytes the reader has taken so far.
    qint64 handedOut() const { return offset; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 step;
    qint64 offset = 0;
};

} // namespace Quillet
