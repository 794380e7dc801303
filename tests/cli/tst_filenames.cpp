// File names whose bytes are not valid UTF-8, the encoding Qt reads names in: the tool cannot open
// them under any text, so it says so instead of calling the file missing.
#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QBuffer>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace Quillet;
using namespace Qt::StringLiterals;

namespace {

// Runs the tool in `folder` with `arguments` given as bytes: the shell's printf makes them from
// octal escapes, since a QProcess argument is a text and would be encoded as UTF-8.
ToolRun runToolWithByteArguments(const QString &folder, const QList<QByteArray> &arguments)
{
    QString script = u"cd \"$1\" && exec \"$0\""_s;
    for (const QByteArray &argument : arguments) {
        QString octal;
        for (const char byte : argument)
            octal += u"\\%1"_s.arg(uint(static_cast<unsigned char>(byte)), 3, 8, QChar(u'0'));
        script += u" \"$(printf '%1')\""_s.arg(octal);
    }
    // The tool's path comes after the script, as $0, and the folder after it, as $1.
    return runToolUnder(u"/bin/sh"_s, {u"-c"_s, script}, {folder});
}

QByteArray tableBytes()
{
    StringTable table;
    fillTable(table, {{u"k"_s, u"v"_s}});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeBinaryTable(buffer, table).ok)
        qFatal("cannot build the fixture");
    return buffer.data();
}

// The path of the file named by the bytes `name` in `folder`.
QByteArray pathByName(const QString &folder, const QByteArray &name)
{
    return QFile::encodeName(folder) + '/' + name;
}

// Writes `bytes` to the file named by the bytes `name` in `folder`.
bool writeByName(const QString &folder, const QByteArray &name, const QByteArray &bytes)
{
    const int file =
        ::open(pathByName(folder, name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (file < 0)
        return false;
    const bool written = ::write(file, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(file) == 0 && written;
}

} // namespace

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void nameThatIsNotUtf8IsNamedAsSuch_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("shownName");
        QTest::newRow("dump of a Latin-1 name")
            << QList<QByteArray>{"dump", "caf\xE9.txt.strings.bin"}
            << "caf\\xE9.txt.strings.bin"_ba;
        QTest::newRow("check of a stray byte")
            << QList<QByteArray>{"check", "t\xFF.txt.strings.bin"} << "t\\xFF.txt.strings.bin"_ba;
        QTest::newRow("convert to such a name")
            << QList<QByteArray>{"convert", "good.txt.strings.bin", "out\xFF.json"}
            << "out\\xFF.json"_ba;
    }

    void nameThatIsNotUtf8IsNamedAsSuch()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, shownName);
        QTemporaryDir dir;
        // QTemporaryDir cannot remove what Qt cannot name either.
        const auto removeByName = qScopeGuard([&] {
            for (const QByteArray &argument : arguments.mid(1))
                ::unlink(pathByName(dir.path(), argument).constData());
        });
        for (const QByteArray &argument : arguments.mid(1))
            if (!argument.startsWith("out"))
                QVERIFY(writeByName(dir.path(), argument, tableBytes()));
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

        const ToolRun run = runToolWithByteArguments(dir.path(), arguments);

        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(
                     QByteArray("quillet-tool: " + shownName + ": this name is not valid UTF-8")),
                 run.err.constData());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }

    // The check is on the bytes: a name in UTF-8 beyond ASCII opens as before.
    void utf8NameOpens()
    {
        QTemporaryDir dir;
        QVERIFY(writeByName(dir.path(), "caf\xC3\xA9.txt.strings.bin", tableBytes()));
        const ToolRun run =
            runToolWithByteArguments(dir.path(), {"dump", "caf\xC3\xA9.txt.strings.bin"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "{k}v\n"_ba);
        QVERIFY(run.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
