#pragma once

#include "testbytes.h"

#include <QTemporaryDir>

namespace Quillet {

// A temporary folder of table files for the tool to work on, written and read with the core's own
// writers and readers.
class TableFixture
{
public:
    QString folder() const { return dir.path(); }
    QString path(const QString &name) const { return dir.filePath(name); }

    // Writes `entries` to the file `name` in the format of its ending; returns its path, or an
    // empty text when the write failed.
    QString write(const QString &name, const EntryList &entries) const;
    // Writes `bytes` to the file `name`; returns its path, or an empty text when that failed.
    QString writeBytes(const QString &name, const QByteArray &bytes) const;
    // The entries of the binary file `name`.
    EntryList readBinary(const QString &name) const;
    // The names in the folder, hidden ones included, sorted.
    QStringList files() const;

private:
    QTemporaryDir dir;
};

} // namespace Quillet
