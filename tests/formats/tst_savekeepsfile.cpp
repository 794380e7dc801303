// A save replaces the very file the path names for a reader, keeps what that file was (mode,
// owner, group, access control lists, extended attributes) or refuses, never lets another user
// read a private file's contents, never follows a link someone else planted, and leaves no
// temporary file when a signal ends it. The metadata cases need root: to give files to other
// users, and to become an ordinary user in a child process.
#include "faultinjection.h"
#include "formats/atomicfilewriter.h"
#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "formats/textformat.h"
#include "platform/replacementfile.h"
#include "table/stringtable.h"
#include "testbytes.h"
#include "testfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Quillet;
using namespace Qt::StringLiterals;

namespace {

constexpr unsigned otherUser = 65534;
constexpr unsigned otherGroup = 1001;
constexpr unsigned strangerGroup = 1002;

struct stat statusOf(const QString &path)
{
    struct stat status
    {};
    lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

bool ownAs(const QString &path, unsigned uid, unsigned gid)
{
    return lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

bool setMode(const QString &path, unsigned mode)
{
    return chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool link(const QString &target, const QString &name)
{
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0;
}

QByteArray attribute(const QString &path, const char *name)
{
    char value[256];
    const ssize_t size = getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return size < 0 ? QByteArray() : QByteArray(value, size);
}

bool setAttribute(const QString &path, const char *name, const QByteArray &value)
{
    return setxattr(QFile::encodeName(path).constData(), name, value.constData(),
                    size_t(value.size()), 0) == 0;
}

// An access control list as the kernel stores it in system.posix_acl_access: the owner may read and
// write, user 1234 read, the owning group read, the mask read and write, others nothing.
QByteArray accessControlList()
{
    QByteArray acl;
    const auto word32 = [&acl](quint32 value) {
        for (int i = 0; i < 4; ++i)
            acl += char(value >> (8 * i));
    };
    const auto entry = [&](quint16 tag, quint16 permissions, quint32 id) {
        acl += char(tag) + QByteArray(1, char(tag >> 8));
        acl += char(permissions) + QByteArray(1, '\0');
        word32(id);
    };
    word32(2);
    entry(0x01, 6, 0xFFFFFFFF);
    entry(0x02, 4, 1234);
    entry(0x04, 4, 0xFFFFFFFF);
    entry(0x10, 6, 0xFFFFFFFF);
    entry(0x20, 0, 0xFFFFFFFF);
    return acl;
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

const QByteArray oldBytes = "the old file, kept whole";

WriteResult saveTable(const QString &path, ReplacePolicy policy = ReplacePolicy::KeepOrRefuse)
{
    StringTable table;
    fillTable(table, letteredEntries(u"ab"_s));
    return writeBinaryTableToPath(path, table, nullptr, policy);
}

QByteArray savedBytes()
{
    return binaryTableBytes(letteredEntries(u"ab"_s));
}

// A folder that an ordinary user may enter and write, as a shared project folder is.
bool openToEveryone(const QTemporaryDir &dir)
{
    return setMode(dir.path(), 0777);
}

} // namespace

class TestSaveKeepsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { umask(022); }

    // A link's ".." climbs out of the real folder the link lies in, as the kernel walks it; the
    // save must replace the file a reader of the same path reads, and leave the file that the text
    // of the path would name alone.
    void replacesTheFileAReaderReads_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("setup");
        for (const char *writer : {"binary", "text", "json"})
            for (const char *setup : {"link with .. inside a linked folder", "folder/.. in a link"})
                QTest::addRow("%s, %s", writer, setup)
                    << QString::fromLatin1(writer) << QString::fromLatin1(setup);
    }

    void replacesTheFileAReaderReads()
    {
        QFETCH(QString, writer);
        QFETCH(QString, setup);
        QTemporaryDir dir;
        const QDir d(dir.path());
        QString path, readFile, decoy;
        if (setup == u"link with .. inside a linked folder") {
            // lang -> real/lang, and real/lang/fr -> ../shared/fr: the kernel reads real/shared/fr.
            QVERIFY(d.mkpath(u"real/lang"_s) && d.mkpath(u"real/shared"_s) &&
                    d.mkpath(u"shared"_s));
            QVERIFY(link(u"real/lang"_s, d.filePath(u"lang"_s)));
            QVERIFY(link(u"../shared/fr"_s, d.filePath(u"real/lang/fr"_s)));
            path = d.filePath(u"lang/fr"_s);
            readFile = d.filePath(u"real/shared/fr"_s);
            decoy = d.filePath(u"shared/fr"_s);
        } else {
            // link -> sub/../t where sub -> x/y: the kernel reads x/t, the text says t.
            QVERIFY(d.mkpath(u"x/y"_s));
            QVERIFY(link(u"x/y"_s, d.filePath(u"sub"_s)));
            QVERIFY(link(u"sub/../t"_s, d.filePath(u"link"_s)));
            path = d.filePath(u"link"_s);
            readFile = d.filePath(u"x/t"_s);
            decoy = d.filePath(u"t"_s);
        }
        QVERIFY(writeWholeFile(readFile, oldBytes));
        QVERIFY(writeWholeFile(decoy, "an unrelated file"));

        StringTable table;
        fillTable(table, letteredEntries(u"ab"_s));
        const WriteResult result = writer == u"binary" ? writeBinaryTableToPath(path, table)
                                   : writer == u"text" ? exportTextToPath(path, table)
                                                       : writeJsonTableToPath(path, table);

        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readWholeFile(decoy), QByteArray("an unrelated file"));
        QVERIFY(readWholeFile(readFile) != oldBytes);
        QCOMPARE(readWholeFile(path), readWholeFile(readFile));
        for (const QString &folder : {QFileInfo(readFile).path(), QFileInfo(decoy).path()})
            for (const QString &name : namesIn(folder))
                QVERIFY2(!name.startsWith(u".quillet-"_s), qPrintable(name));
    }

    // Nobody but its owner may open the temporary file at any moment: it holds a private file's
    // new contents while they are written. It takes the final mode only once they are written.
    void temporaryFileIsPrivateWhileWritten_data()
    {
        QTest::addColumn<bool>("oldFileExists");
        QTest::addColumn<unsigned>("finalMode");
        QTest::newRow("replacing a 0644 file") << true << 0644u;
        QTest::newRow("replacing a 0664 file") << true << 0664u;
        QTest::newRow("a new file, umask 022") << false << 0644u;
    }

    void temporaryFileIsPrivateWhileWritten()
    {
        QFETCH(bool, oldFileExists);
        QFETCH(unsigned, finalMode);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"table"_s);
        if (oldFileExists)
            QVERIFY(writeWholeFile(path, oldBytes) && setMode(path, finalMode));
        QList<unsigned> modesWhileWriting;

        const WriteResult result = writeFileAtomically(path, [&](QIODevice &device) {
            for (const QString &name : namesIn(dir.path()))
                if (name.startsWith(u".quillet-"_s))
                    modesWhileWriting << (statusOf(dir.filePath(name)).st_mode & 07777);
            return writeAll(device, "new", 3);
        });

        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(modesWhileWriting, QList<unsigned>{0600u});
        QCOMPARE(statusOf(path).st_mode & 07777, finalMode);
        QCOMPARE(readWholeFile(path), QByteArray("new"));
    }

    // As cp refuses to write through a dangling link, and as the kernel's protected_symlinks
    // refuses a process a link of another user in a sticky folder everyone may write: a link
    // there leads a root process into folders its planter could never write.
    void refusesLinksThatLeadWhereTheyShouldNot_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("refused");
        QTest::newRow("dangling link") << u"dangling"_s << true;
        QTest::newRow("another user's dangling link in a shared folder") << u"planted"_s << true;
        QTest::newRow("another user's link to a file in a shared folder")
            << u"planted to file"_s << true;
        QTest::newRow("own link to a file in a shared folder") << u"own to file"_s << false;
        QTest::newRow("folder owner's link to a file in a shared folder")
            << u"folder owner's to file"_s << false;
    }

    void refusesLinksThatLeadWhereTheyShouldNot()
    {
        QFETCH(QString, setup);
        QFETCH(bool, refused);
        const bool needsRoot = setup != u"dangling";
        if (needsRoot && geteuid() != 0)
            QSKIP("giving a link to another user needs root");
        QTemporaryDir dir;
        const QDir d(dir.path());
        QVERIFY(d.mkdir(u"pub"_s) && d.mkdir(u"priv"_s));
        const QString pub = d.filePath(u"pub"_s);
        QVERIFY(setMode(pub, needsRoot ? 01777 : 0755) && setMode(d.filePath(u"priv"_s), 0700));
        const QString target = d.filePath(u"priv/target"_s);
        if (setup.endsWith(u"to file"_s))
            QVERIFY(writeWholeFile(target, oldBytes));
        const QString out = d.filePath(u"pub/out"_s);
        QVERIFY(link(u"../priv/target"_s, out));
        if (setup.startsWith(u"planted"_s))
            QVERIFY(ownAs(out, otherUser, otherUser));
        if (setup.startsWith(u"folder owner's"_s))
            QVERIFY(ownAs(pub, otherUser, otherUser) && ownAs(out, otherUser, otherUser));

        const WriteResult result = saveTable(out);

        if (refused) {
            QVERIFY(!result.ok);
            QCOMPARE(result.reason, WriteFailure::UnsafeLink);
            QVERIFY2(result.error.contains(out), qPrintable(result.error));
            QCOMPARE(readWholeFile(target), setup.endsWith(u"to file"_s) ? oldBytes : QByteArray());
            QCOMPARE(QFileInfo::exists(target), setup.endsWith(u"to file"_s));
        } else {
            QVERIFY2(result.ok, qPrintable(result.error));
            QCOMPARE(readWholeFile(target), savedBytes());
        }
        QVERIFY(QFileInfo(out).isSymbolicLink());
        QCOMPARE(namesIn(d.filePath(u"priv"_s)).size(), setup.endsWith(u"to file"_s) ? 1 : 0);
    }

    // Saved by root, a file keeps its owner, group, every mode bit, its access control list and
    // its extended attributes, as sed -i and vim keep them. A file that no one may write is
    // replaced only when the caller says so.
    void rootKeepsWhatTheFileWas_data()
    {
        QTest::addColumn<unsigned>("uid");
        QTest::addColumn<unsigned>("gid");
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("0644 of another user") << 1000u << 1000u << 0644u << false << false;
        QTest::newRow("0444 of another user") << 1000u << 1000u << 0444u << false << true;
        QTest::newRow("0000") << 1000u << 1000u << 0000u << false << true;
        QTest::newRow("0040") << 1000u << otherGroup << 0040u << false << true;
        QTest::newRow("2644, set-group-ID") << 1000u << otherGroup << 02644u << false << false;
        QTest::newRow("0600 of another user in a sticky folder")
            << otherUser << otherUser << 0600u << true << false;
    }

    void rootKeepsWhatTheFileWas()
    {
        QFETCH(unsigned, uid);
        QFETCH(unsigned, gid);
        QFETCH(unsigned, mode);
        QFETCH(bool, sticky);
        QFETCH(bool, readOnly);
        if (geteuid() != 0)
            QSKIP("giving files to other users needs root");
        QTemporaryDir dir;
        if (sticky)
            QVERIFY(setMode(dir.path(), 01777));
        const QString path = dir.filePath(u"table"_s);
        QVERIFY(writeWholeFile(path, oldBytes));
        const bool hasAttributes = setAttribute(path, "user.origin", "kept");
        QVERIFY(ownAs(path, uid, gid) && setMode(path, mode));

        if (readOnly) {
            const WriteResult refusal = saveTable(path);
            QVERIFY(!refusal.ok);
            QCOMPARE(refusal.reason, WriteFailure::WouldChangeFile);
            QVERIFY2(refusal.error.contains(u"read-only"_s), qPrintable(refusal.error));
            QCOMPARE(readWholeFile(path), oldBytes);
            QCOMPARE(namesIn(dir.path()), QStringList{u"table"_s});
        }
        const WriteResult result =
            saveTable(path, readOnly ? ReplacePolicy::ReplaceAnyway : ReplacePolicy::KeepOrRefuse);

        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readWholeFile(path), savedBytes());
        const struct stat after = statusOf(path);
        QCOMPARE(unsigned(after.st_uid), uid);
        QCOMPARE(unsigned(after.st_gid), gid);
        QCOMPARE(after.st_mode & 07777, mode);
        if (hasAttributes)
            QCOMPARE(attribute(path, "user.origin"), QByteArray("kept"));
    }

    // An access control list lives beside the mode; a new file without it would show the mask's
    // bits as the group's and lose every named entry.
    void keepsTheAccessControlList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"table"_s);
        QVERIFY(writeWholeFile(path, oldBytes));
        if (!setAttribute(path, "system.posix_acl_access", accessControlList()))
            QSKIP("this file system keeps no access control lists");
        const QByteArray before = attribute(path, "system.posix_acl_access");
        const unsigned modeBefore = statusOf(path).st_mode & 07777;

        const WriteResult result = saveTable(path);

        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(attribute(path, "system.posix_acl_access"), before);
        QCOMPARE(statusOf(path).st_mode & 07777, modeBefore);
    }

    // Other names of the same file would keep the old contents after a rename: that parts them, so
    // it is asked for.
    void otherHardLinksAreNotPartedUnasked()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"table"_s);
        const QString other = dir.filePath(u"other name"_s);
        QVERIFY(writeWholeFile(path, oldBytes));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) ==
                0);
        QCOMPARE(replacementConcerns(path),
                 ReplacementConcerns(ReplacementConcern::OtherHardLinks));

        const WriteResult refusal = saveTable(path);
        QVERIFY(!refusal.ok);
        QCOMPARE(refusal.reason, WriteFailure::WouldChangeFile);
        QCOMPARE(readWholeFile(path), oldBytes);

        const WriteResult result = saveTable(path, ReplacePolicy::ReplaceAnyway);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readWholeFile(path), savedBytes());
        QCOMPARE(readWholeFile(other), oldBytes);
    }

    // An ordinary user can give a new file only their own uid and their own groups. What cannot be
    // kept is refused unless the caller allows it; a group the user is in is kept.
    void ordinaryUserKeepsWhatTheyMayOrAsks_data()
    {
        QTest::addColumn<unsigned>("uid");
        QTest::addColumn<unsigned>("gid");
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<int>("concerns");
        QTest::addColumn<bool>("replaceAnyway");
        QTest::addColumn<unsigned>("savedGid");
        QTest::addColumn<unsigned>("savedMode");
        const int owner = int(ReplacementConcern::OwnerChanges);
        const int group = int(ReplacementConcern::GroupChanges);
        const int readOnly = int(ReplacementConcern::ReadOnly);
        QTest::newRow("own file, a group the user is in, 0640")
            << otherUser << otherGroup << 0640u << 0 << false << otherGroup << 0640u;
        QTest::newRow("own file, a group the user is not in")
            << otherUser << strangerGroup << 0664u << group << false << 0u << 0u;
        QTest::newRow("another user's file in a folder the user may write")
            << 1000u << 1000u << 0666u << (owner | group) << false << 0u << 0u;
        QTest::newRow("own read-only file")
            << otherUser << otherGroup << 0444u << readOnly << false << 0u << 0u;
        QTest::newRow("own 0460 file, replaced anyway")
            << otherUser << otherGroup << 0460u << readOnly << true << otherGroup << 0460u;
    }

    void ordinaryUserKeepsWhatTheyMayOrAsks()
    {
        QFETCH(unsigned, uid);
        QFETCH(unsigned, gid);
        QFETCH(unsigned, mode);
        QFETCH(int, concerns);
        QFETCH(bool, replaceAnyway);
        QFETCH(unsigned, savedGid);
        QFETCH(unsigned, savedMode);
        if (geteuid() != 0)
            QSKIP("becoming another user in a child process needs root");
        QTemporaryDir dir;
        QVERIFY(openToEveryone(dir));
        const QString path = dir.filePath(u"table"_s);
        QVERIFY(writeWholeFile(path, oldBytes));
        QVERIFY(ownAs(path, uid, gid) && setMode(path, mode));

        const int status = runAsUser(otherUser, otherUser, {otherGroup}, [&] {
            if (int(replacementConcerns(path)) != concerns)
                return false;
            const WriteResult result = saveTable(path, replaceAnyway ? ReplacePolicy::ReplaceAnyway
                                                                     : ReplacePolicy::KeepOrRefuse);
            return concerns == 0 || replaceAnyway
                       ? result.ok
                       : !result.ok && result.reason == WriteFailure::WouldChangeFile;
        });

        QCOMPARE(status, 0);
        const bool saved = concerns == 0 || replaceAnyway;
        QCOMPARE(readWholeFile(path), saved ? savedBytes() : oldBytes);
        QCOMPARE(namesIn(dir.path()), QStringList{u"table"_s});
        if (saved) {
            QCOMPARE(unsigned(statusOf(path).st_gid), savedGid);
            QCOMPARE(statusOf(path).st_mode & 07777, savedMode);
        }
    }

    // Where the user may not create a file, the reason is the permission, not the folder that is
    // there (a lookup of what stands at the folder's path once said "A folder has this name").
    void aFolderTheUserMayNotWriteIsNamedForIt()
    {
        if (geteuid() != 0)
            QSKIP("root writes through permissions; an ordinary user is needed, which needs root");
        QTemporaryDir dir;
        QVERIFY(setMode(dir.path(), 0755));
        const QString path = dir.filePath(u"table"_s);
        QVERIFY(writeWholeFile(path, oldBytes) && setMode(path, 0666));

        const int status = runAsUser(otherUser, otherUser, {}, [&] {
            const WriteResult result = saveTable(path, ReplacePolicy::ReplaceAnyway);
            return !result.ok && result.reason == WriteFailure::CannotCreate &&
                   result.cause == SystemCause::PermissionDenied;
        });

        QCOMPARE(status, 0);
        QCOMPARE(readWholeFile(path), oldBytes);
    }

    // A signal that ends the process in the middle of a save takes the temporary file with it.
    void signalsLeaveNoTemporaryFile_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalsLeaveNoTemporaryFile()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"table"_s);
        QVERIFY(writeWholeFile(path, oldBytes));

        const ChildEnd end = runInChild([&] {
            removeReplacementFilesOnSignals();
            const WriteResult result = writeFileAtomically(path, [&](QIODevice &device) {
                const WriteResult half = writeAll(device, "half of it", 10);
                std::raise(signalNumber);
                return half;
            });
            return result.ok;
        });

        QCOMPARE(end.signal, signalNumber);
        QCOMPARE(namesIn(dir.path()), QStringList{u"table"_s});
        QCOMPARE(readWholeFile(path), oldBytes);
    }
};

QTEST_GUILESS_MAIN(TestSaveKeepsFile)
#include "tst_savekeepsfile.moc"
