#include "pendingreplacement.h"
#include "replacementfile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif
#include <unistd.h>

// The replacement file on POSIX systems: created private, given the old file's owner, group, mode,
// access control lists and extended attributes, synced, renamed, and its folder synced.

namespace Quillet {

namespace {

bool isInGroup(gid_t group)
{
    if (group == getegid())
        return true;
    gid_t groups[NGROUPS_MAX];
    const int count = getgroups(NGROUPS_MAX, groups);
    for (int i = 0; i < count; ++i)
        if (groups[i] == group)
            return true;
    return false;
}

// Attributes that hold a security label belong to the system; a user may not copy them, and
// leaving them out changes nothing the user set.
bool isSystemLabel(const char *attribute)
{
    return std::strncmp(attribute, "security.", 9) == 0 ||
           std::strncmp(attribute, "trusted.", 8) == 0;
}

// Copies every extended attribute, the access control lists (system.posix_acl_*) among them.
bool copyExtendedAttributes([[maybe_unused]] const QByteArray &from, [[maybe_unused]] int to,
                            [[maybe_unused]] bool bestEffort, [[maybe_unused]] int &error)
{
#ifdef Q_OS_LINUX
    const ssize_t listSize = listxattr(from.constData(), nullptr, 0);
    if (listSize < 0) {
        if (errno == ENOTSUP)
            return true;
        error = errno;
        return bestEffort;
    }
    QByteArray names(listSize, '\0');
    const ssize_t listed = listxattr(from.constData(), names.data(), size_t(names.size()));
    if (listed < 0) {
        error = errno;
        return bestEffort;
    }
    for (const char *name = names.constData(); name < names.constData() + listed;
         name += std::strlen(name) + 1) {
        const ssize_t size = getxattr(from.constData(), name, nullptr, 0);
        QByteArray value(size > 0 ? size : 0, '\0');
        const ssize_t read =
            size > 0 ? getxattr(from.constData(), name, value.data(), size_t(value.size())) : size;
        if (read < 0 || fsetxattr(to, name, value.constData(), size_t(read), 0) != 0) {
            if (bestEffort || isSystemLabel(name))
                continue;
            error = errno;
            return false;
        }
    }
#endif
    return true;
}

// The mode a new file of this user gets; the umask can only be read by setting it.
mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

ReplacementConcerns replacementConcernsOf(const QString &path)
{
    struct stat status
    {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    ReplacementConcerns concerns;
    const bool root = geteuid() == 0;
    if (!root && status.st_uid != geteuid())
        concerns |= ReplacementConcern::OwnerChanges;
    if (!root && !isInGroup(status.st_gid))
        concerns |= ReplacementConcern::GroupChanges;
    // Root may write anything, so for root a file is read-only when no one has write permission.
    const bool readOnly =
        root ? (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
             : faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0;
    if (readOnly)
        concerns |= ReplacementConcern::ReadOnly;
    if (status.st_nlink > 1)
        concerns |= ReplacementConcern::OtherHardLinks;
    return concerns;
}

bool ReplacementFile::createIn(const QString &folder, int &error)
{
    const QByteArray folderName = QFile::encodeName(folder);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray candidate = temporaryNameIn(folderName);
        // Mode 0600 from the start: a mode set after creation would leave a moment in which
        // anyone may open the file and keep reading it.
        descriptor = open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            name = QFile::decodeName(candidate);
            rememberPending(candidate);
            // Unbuffered, so that a failing write reaches the device at once with the system's
            // own reason (a short write inside Qt's buffer would report "Unknown error").
            file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                      QFileDevice::DontCloseHandle);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    error = errno;
    return false;
}

bool ReplacementFile::sync(int &error)
{
    if (fsync(descriptor) == 0)
        return true;
    error = errno;
    return false;
}

bool ReplacementFile::takeAttributesOf(const QString &original, bool bestEffort, int &error)
{
    const QByteArray from = QFile::encodeName(original);
    struct stat status
    {};
    if (stat(from.constData(), &status) != 0) {
        error = errno;
        return false;
    }
    if (status.st_uid != geteuid() || status.st_gid != getegid()) {
        if (fchown(descriptor, status.st_uid, status.st_gid) != 0) {
            if (!bestEffort) {
                error = errno;
                return false;
            }
            // The owner is out of reach; the group may still be one of the user's.
            [[maybe_unused]] const int ignored = fchown(descriptor, uid_t(-1), status.st_gid);
        }
    }
    // After the owner: a change of owner clears the set-user and set-group bits.
    if (fchmod(descriptor, status.st_mode & 07777) != 0) {
        error = errno;
        return false;
    }
    return copyExtendedAttributes(from, descriptor, bestEffort, error);
}

bool ReplacementFile::takeNewFileMode(int &error)
{
    if (fchmod(descriptor, newFileMode()) == 0)
        return true;
    error = errno;
    return false;
}

bool ReplacementFile::replace(const QString &target, int &error)
{
    file.close();
    const int handle = descriptor;
    descriptor = -1;
    const QByteArray from = QFile::encodeName(name);
    const bool replaced =
        close(handle) == 0 && rename(from.constData(), QFile::encodeName(target).constData()) == 0;
    if (!replaced) {
        error = errno;
        unlink(from.constData());
    }
    forgetPending();
    name.clear();
    return replaced;
}

bool syncFolderOf(const QString &path, int &error)
{
    const QByteArray file = QFile::encodeName(path);
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : file.left(slash);
    const int handle = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        error = errno;
        return false;
    }
    const bool synced = fsync(handle) == 0;
    if (!synced)
        error = errno;
    close(handle);
    return synced;
}

void ReplacementFile::discard()
{
    file.close();
    if (descriptor >= 0)
        close(descriptor);
    descriptor = -1;
    if (!name.isEmpty())
        unlink(QFile::encodeName(name).constData());
    name.clear();
    forgetPending();
}

} // namespace Quillet
