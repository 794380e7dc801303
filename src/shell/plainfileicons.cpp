/*
 * Gives the file requesters their icons and type names from a path's name and whether it is a
 * directory, without opening the file.
 */
#include "plainfileicons.h"

#include <QMimeDatabase>

namespace Quillet {

QIcon PlainFileIcons::icon(const QFileInfo &info) const
{
    // Only two generic icons are used, folder or file, picked by isDir alone.
    return icon(info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
}

QString PlainFileIcons::type(const QFileInfo &info) const
{
    if (info.isDir())
        return QFileIconProvider::type(info);
    // MatchExtension matches on the name only, so none of the file's bytes are read.
    const QMimeType byName =
        QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    // The readable description is preferred; when the database has none, the bare MIME type name
    // is shown.
    return byName.comment().isEmpty() ? byName.name() : byName.comment();
}

} // namespace Quillet
