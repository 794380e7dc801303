/*
 * Resolves a path the way the kernel would for a write and sorts what lies at its end. On POSIX
 * systems findWritePlace walks the path name by name with lstat, keeping the resolved folder so
 * far in `real` and the names still to walk in `ahead`; a link's target is spliced in front of
 * `ahead`, and `..` climbs from `real`. Elsewhere QFileInfo reports only what is at the end.
 */
#include "writeplace.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cerrno>

#if defined(Q_OS_UNIX) && !defined(QUILLET_PORTABLE_PLATFORM)
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace Quillet {

#if defined(Q_OS_UNIX) && !defined(QUILLET_PORTABLE_PLATFORM)

namespace {

// As many links as Linux follows in one path before it calls it a loop.
constexpr int maxLinksFollowed = 40;

// Splits a path into names, dropping empty ones and "."; "a//./b/" gives a and b, and "/" gives
// none.
QList<QByteArray> namesIn(const QByteArray &path)
{
    QList<QByteArray> names;
    for (const QByteArray &name : path.split('/'))
        if (!name.isEmpty() && name != ".")
            names.append(name);
    return names;
}

// The folder above an absolute, resolved folder; "/x" and "/" both give "/", so `..` never climbs
// above the root.
QByteArray parentOf(const QByteArray &folder)
{
    const qsizetype slash = folder.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : folder.left(slash);
}

QByteArray joined(const QByteArray &folder, const QByteArray &name)
{
    return folder == "/" ? QByteArray(folder + name) : QByteArray(folder + '/' + name);
}

// Fails, leaving errno set, when getcwd cannot give the working folder, such as when its path does
// not fit the buffer.
bool currentFolder(QByteArray &folder)
{
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer))
        return false;
    folder = buffer;
    return true;
}

// The rule the kernel's protected_symlinks applies when a process opens a link: in a sticky folder
// that everyone may write, only the user's own links and the folder owner's are followed.
bool mayFollow(const struct stat &link, const QByteArray &folder)
{
    struct stat shared
    {};
    // A folder that cannot be examined refuses the link.
    if (stat(folder.constData(), &shared) != 0)
        return false;
    const bool stickyForAll = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
    return !stickyForAll || link.st_uid == geteuid() || link.st_uid == shared.st_uid;
}

WritePlace placeOf(WritePlace::Kind kind, const QByteArray &path, int error = 0)
{
    WritePlace place;
    place.kind = kind;
    place.path = QFile::decodeName(path);
    place.error = error;
    return place;
}

} // namespace

WritePlace findWritePlace(const QString &path)
{
    const QByteArray given = QFile::encodeName(path);
    // A relative path starts its walk from the working folder, an absolute one from the root.
    QByteArray real = "/";
    if (!given.startsWith('/') && !currentFolder(real))
        return placeOf(WritePlace::Unreachable, given, errno);
    QList<QByteArray> ahead = namesIn(given);
    QByteArray lastLink; // the link whose target named the last part, when one did
    int links = 0;
    while (!ahead.isEmpty()) {
        const QByteArray name = ahead.takeFirst();
        // Climbs from the resolved folder, so with l pointing at /x/y, "/a/l/.." ends at /x, not
        // at /a.
        if (name == "..") {
            real = parentOf(real);
            continue;
        }
        const QByteArray candidate = joined(real, name);
        struct stat status
        {};
        if (lstat(candidate.constData(), &status) != 0) {
            const int error = errno;
            // Only the last name may be missing, and then it is a name to create; a missing or
            // non-folder part earlier makes a MissingFolder.
            if (error != ENOENT || !ahead.isEmpty())
                return placeOf(error == ENOENT || error == ENOTDIR ? WritePlace::MissingFolder
                                                                   : WritePlace::Unreachable,
                               candidate, error);
            // Example: /tmp/l pointing at /home/u/x, where x does not exist, gives DanglingLink
            // with path /home/u/x and link /tmp/l.
            if (lastLink.isEmpty())
                return placeOf(WritePlace::NewName, candidate);
            WritePlace dangling = placeOf(WritePlace::DanglingLink, candidate);
            dangling.link = QFile::decodeName(lastLink);
            return dangling;
        }
        if (S_ISLNK(status.st_mode)) {
            if (++links > maxLinksFollowed)
                return placeOf(WritePlace::LinkLoop, candidate, ELOOP);
            if (!mayFollow(status, real)) {
                WritePlace foreign = placeOf(WritePlace::ForeignLink, candidate);
                foreign.link = foreign.path;
                return foreign;
            }
            char target[PATH_MAX];
            // readlink adds no terminating null, so the target is taken by the length it returns.
            const ssize_t length = readlink(candidate.constData(), target, sizeof target);
            if (length < 0)
                return placeOf(WritePlace::Unreachable, candidate, errno);
            const QByteArray pointsAt(target, length);
            if (ahead.isEmpty())
                lastLink = candidate;
            // An absolute target restarts at the root; a relative one goes on from the folder that
            // holds the link.
            if (pointsAt.startsWith('/'))
                real = "/";
            ahead = namesIn(pointsAt) + ahead;
            continue;
        }
        // A file or special entry in the middle of the path cannot hold the names after it.
        if (!ahead.isEmpty() && !S_ISDIR(status.st_mode))
            return placeOf(WritePlace::MissingFolder, candidate, ENOTDIR);
        if (ahead.isEmpty()) {
            if (S_ISREG(status.st_mode))
                return placeOf(WritePlace::RegularFile, candidate);
            return placeOf(S_ISDIR(status.st_mode) ? WritePlace::Folder : WritePlace::Special,
                           candidate);
        }
        real = candidate;
    }
    // The path named a folder by its last part being "..", "." or empty.
    return placeOf(WritePlace::Folder, real);
}

#else

// Elsewhere the system resolves links itself; only what is at the end can be told.
WritePlace findWritePlace(const QString &path)
{
    const QFileInfo info(path);
    WritePlace place;
    // A name that does not exist is placed in its folder, which must exist and be a folder.
    if (!info.exists()) {
        const QFileInfo folder(info.absolutePath());
        place.kind = folder.isDir() ? WritePlace::NewName : WritePlace::MissingFolder;
        place.path = folder.canonicalFilePath() + u'/' + info.fileName();
        place.error = folder.isDir() ? 0 : ENOENT;
        return place;
    }
    // canonicalFilePath resolves every link, so the path names the file itself.
    place.path = info.canonicalFilePath();
    place.kind = info.isDir()    ? WritePlace::Folder
                 : info.isFile() ? WritePlace::RegularFile
                                 : WritePlace::Special;
    return place;
}

#endif

} // namespace Quillet
