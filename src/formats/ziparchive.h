#pragma once

#include <QByteArrayView>

#include <unzip.h>

namespace Quillet {

// A ZIP archive read from bytes in memory through minizip's unzip functions, which get at the
// bytes through callbacks instead of a file. The bytes must outlive the archive.
class ZipArchive
{
public:
    explicit ZipArchive(QByteArrayView bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Whether the bytes hold an archive whose directory minizip could read.
    bool isOpen() const { return file != nullptr; }
    unzFile handle() const { return file; }

    // Where minizip's callbacks stand in the bytes.
    struct Cursor
    {
        QByteArrayView bytes;
        qint64 position = 0;
    };

private:
    Cursor cursor;
    unzFile file = nullptr;
};

} // namespace Quillet
