#include "pendingreplacement.h"
#include "replacementfile.h"

#include <QFileInfo>

#include <cerrno>
#include <filesystem>

// The replacement file where the system has no POSIX calls: Qt's files, which keep the old file's
// permissions but know no owners, access control lists or folder syncs, and which report no error
// number; EIO stands for any failure.

namespace Quillet {

ReplacementConcerns replacementConcernsOf(const QString &path)
{
    return QFileInfo(path).isWritable() ? ReplacementConcerns() : ReplacementConcern::ReadOnly;
}

bool ReplacementFile::createIn(const QString &folder, int &error)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray candidate = temporaryNameIn(QFile::encodeName(folder));
        file.setFileName(QFile::decodeName(candidate));
        // Readable by its owner alone from the start, as a private file's new contents must be.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            name = file.fileName();
            rememberPending(candidate);
            return true;
        }
        if (!file.exists())
            break;
    }
    error = EACCES;
    return false;
}

bool ReplacementFile::sync(int &error)
{
    if (file.flush())
        return true;
    error = EIO;
    return false;
}

bool ReplacementFile::takeAttributesOf(const QString &original, bool, int &error)
{
    if (file.setPermissions(QFile::permissions(original)))
        return true;
    error = EIO;
    return false;
}

bool ReplacementFile::takeNewFileMode(int &error)
{
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadUser | QFileDevice::WriteUser |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return true;
    error = EIO;
    return false;
}

bool ReplacementFile::replace(const QString &target, int &error)
{
    file.close();
    std::error_code failure;
    std::filesystem::rename(file.filesystemFileName(), QFile(target).filesystemFileName(), failure);
    if (failure) {
        error = failure.value();
        file.remove();
    }
    forgetPending();
    name.clear();
    return !failure;
}

bool syncFolderOf(const QString &, int &)
{
    return true;
}

void ReplacementFile::discard()
{
    file.close();
    if (!name.isEmpty())
        QFile::remove(name);
    name.clear();
    forgetPending();
}

} // namespace Quillet
