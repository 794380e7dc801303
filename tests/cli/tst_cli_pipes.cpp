#include "sampletables.h"
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

const QStringList formats = {u"bin"_s, u"txt"_s, u"json"_s};

QString fileNameIn(const QString &format)
{
    return format == u"bin"_s ? u"t.txt.strings.bin"_s : u"t."_s + format;
}

} // namespace

// The tool at either end of a pipe: "-" reads standard input and writes standard output, in the
// formats --from and --to name, and gives what the same command gives on files.
class TestCliPipes : public QObject
{
    Q_OBJECT

private slots:
    void convertThroughPipes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const QString &from : formats) {
            for (const QString &to : formats)
                QTest::addRow("%s to %s", qPrintable(from), qPrintable(to)) << from << to;
        }
    }

    void convertThroughPipes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        TableFixture fixture;
        const QString input = fixture.write(fileNameIn(from), unsortedTable);
        QVERIFY(!input.isEmpty());
        const QString output = fixture.path(u"out-"_s + fileNameIn(to));
        QCOMPARE(runTool({u"convert"_s, input, output}).exitCode, 0);

        const ToolRun run = runTool(
            {u"convert"_s, u"--from"_s, from, u"-"_s, u"--to"_s, to, u"-"_s}, readWholeFile(input));
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, readWholeFile(output));
        QVERIFY(run.err.isEmpty());
    }

    void commandsReadStandardInput_data()
    {
        QTest::addColumn<QStringList>("fromFile"); // "IN" stands for the input file
        QTest::addColumn<QStringList>("fromPipe");
        QTest::newRow("dump") << QStringList{u"dump"_s, u"IN"_s}
                              << QStringList{u"dump"_s, u"--from"_s, u"bin"_s, u"-"_s};
        QTest::newRow("sort to standard output")
            << QStringList{u"sort"_s, u"IN"_s, u"-o"_s, u"-"_s, u"--to"_s, u"json"_s}
            << QStringList{u"sort"_s, u"--from"_s, u"bin"_s, u"--to"_s, u"json"_s, u"-"_s};
        QTest::newRow("diff against a file")
            << QStringList{u"diff"_s, u"IN"_s, u"IN"_s}
            << QStringList{u"diff"_s, u"--from"_s, u"bin"_s, u"-"_s, u"IN"_s};
        QTest::newRow("check") << QStringList{u"check"_s, u"IN"_s}
                               << QStringList{u"check"_s, u"--from"_s, u"bin"_s, u"-"_s};
    }

    void commandsReadStandardInput()
    {
        QFETCH(QStringList, fromFile);
        QFETCH(QStringList, fromPipe);
        TableFixture fixture;
        const QString input = fixture.write(u"t.txt.strings.bin"_s, unsortedTable);
        QVERIFY(!input.isEmpty());
        fromFile.replaceInStrings(u"IN"_s, input);
        fromPipe.replaceInStrings(u"IN"_s, input);
        const ToolRun onFile = runTool(fromFile);
        const ToolRun onPipe = runTool(fromPipe, readWholeFile(input));
        QCOMPARE(onPipe.exitCode, onFile.exitCode);
        // Where the tool names the file, standard input is "-".
        QCOMPARE(onPipe.out, QByteArray(onFile.out).replace(input.toUtf8(), "-"));
        QVERIFY(!onPipe.out.isEmpty() || fromPipe.first() == u"diff"_s);
        QCOMPARE(fixture.files(), QStringList{u"t.txt.strings.bin"_s});
    }

    void streamsWithoutTheirFormatAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("input without --from") << QStringList{u"dump"_s, u"-"_s}
                                              << QByteArray("-: a standard stream has no name to "
                                                            "tell its format: give --from");
        QTest::newRow("output without --to")
            << QStringList{u"convert"_s, u"--from"_s, u"bin"_s, u"-"_s, u"-"_s}
            << QByteArray("-: a standard stream has no name to tell its format: give --to");
        QTest::newRow("unknown format")
            << QStringList{u"dump"_s, u"--from"_s, u"xml"_s, u"-"_s}
            << QByteArray("dump: unknown format \"xml\" (bin, txt or json)");
    }

    void streamsWithoutTheirFormatAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const ToolRun run = runTool(arguments, leBytes({2, 2048, 0, 0, 0}));
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("quillet-tool: ") && run.err.contains(message),
                 run.err.constData());
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliPipes)
#include "tst_cli_pipes.moc"
