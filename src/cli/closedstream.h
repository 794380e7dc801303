#pragma once

#include <QIODevice>

namespace Quillet {

// Stands for a standard stream that the tool was started without: every write fails with the
// system's reason for writing to a closed descriptor, and the stream remembers that one was tried.
class ClosedStream final : public QIODevice
{
public:
    ClosedStream();

    // Whether anything was to be written.
    bool writeTried() const { return tried; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool tried = false;
};

} // namespace Quillet
