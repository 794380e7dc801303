#pragma once

#include <QString>

namespace Quillet {

// What tells one state of a file from another without reading it: its identity on the disk, its
// size and the time of its last change, to the nanosecond where the system keeps it.
struct FileStamp
{
    bool exists = false;
    quint64 identity = 0; // the inode, where the system has them
    qint64 size = 0;
    qint64 changedNanoseconds = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file at `path`, following links; an empty stamp when there is none.
FileStamp fileStampOf(const QString &path);

// True when the open file `handle` is a character or block device: data without end
// (/dev/zero, /dev/urandom) or a whole disk.
bool isDevice(int handle);

} // namespace Quillet
