/*
 * Checks the tool's use of "-" for a standard stream. Each test writes tables into a TableFixture
 * and runs the tool with runTool, sometimes passing bytes for its standard input. It then compares
 * the exit status, standard output and standard error with a run of the same command on files, or
 * with an expected message. Each _data slot builds rows whose columns its test slot fetches by
 * name. The cases cover conversion between every pair of formats, commands reading standard input,
 * refusals when a stream's format is not given, reports kept off standard output, empty input,
 * failed writes to standard output, and output to a terminal.
 */
#include "sampletables.h"
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// convertThroughPipes_data crosses this list with itself, giving 3 × 3 = 9 rows, including
// same-format rows such as "bin to bin".
const QStringList formats = {u"bin"_s, u"txt"_s, u"json"_s};

QString fileNameIn(const QString &format)
{
    // The file runs give no --from or --to, so the file name is what names the format: "bin" maps
    // to "t.txt.strings.bin", and any other format to "t." plus its name, so "json" gives
    // "t.json".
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
        // The outer loop is the source format and the inner loop the target, so row names run "bin
        // to bin", "bin to txt", and so on.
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
        // write returns an empty path when it fails, and the check stops the test there instead of
        // running the tool on nothing.
        const QString input = fixture.write(fileNameIn(from), unsortedTable);
        QVERIFY(!input.isEmpty());
        // The "out-" prefix keeps the output apart from the input when from and to are the same
        // format.
        const QString output = fixture.path(u"out-"_s + fileNameIn(to));
        // The file-to-file conversion gives the bytes that the piped run must reproduce exactly.
        QCOMPARE(runTool({u"convert"_s, input, output}).exitCode, 0);

        // The same conversion with "-" at both ends: --from and --to stand in for the file names,
        // and the input file's bytes go to standard input.
        const ToolRun run = runTool(
            {u"convert"_s, u"--from"_s, from, u"-"_s, u"--to"_s, to, u"-"_s}, readWholeFile(input));
        // On failure, the tool's standard error becomes the test's message.
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, readWholeFile(output));
        // A successful piped conversion prints nothing besides the table.
        QVERIFY(run.err.isEmpty());
    }

    void commandsReadStandardInput_data()
    {
        // Both columns are the same command, once on the file and once on standard input with
        // --from bin, and they must behave alike.
        QTest::addColumn<QStringList>("fromFile"); // "IN" stands for the input file
        QTest::addColumn<QStringList>("fromPipe");
        QTest::newRow("dump") << QStringList{u"dump"_s, u"IN"_s}
                              << QStringList{u"dump"_s, u"--from"_s, u"bin"_s, u"-"_s};
        QTest::newRow("sort to standard output")
            << QStringList{u"sort"_s, u"IN"_s, u"-o"_s, u"-"_s, u"--to"_s, u"json"_s}
            << QStringList{u"sort"_s, u"--from"_s, u"bin"_s, u"--to"_s, u"json"_s, u"-"_s};
        // The file side compares the table with itself; the pipe side reads the first table from
        // standard input and the second from the same file.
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
        // replaceInStrings matches case-sensitively, so only the uppercase "IN" placeholders are
        // replaced, and option names stay as they are.
        fromFile.replaceInStrings(u"IN"_s, input);
        fromPipe.replaceInStrings(u"IN"_s, input);
        const ToolRun onFile = runTool(fromFile);
        const ToolRun onPipe = runTool(fromPipe, readWholeFile(input));
        // Reading from a pipe must neither turn a success into a failure nor the reverse.
        QCOMPARE(onPipe.exitCode, onFile.exitCode);
        // Where the tool names the file, standard input is "-".
        QCOMPARE(onPipe.out, QByteArray(onFile.out).replace(input.toUtf8(), "-"));
        // Each command here must print something, except diff, whose two sides hold the same
        // table.
        QVERIFY(!onPipe.out.isEmpty() || fromPipe.first() == u"diff"_s);
        // No command may leave a file behind; only the input is in the fixture.
        QCOMPARE(fixture.files(), QStringList{u"t.txt.strings.bin"_s});
    }

    void streamsWithoutTheirFormatAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        // The messages below are matched as substrings after the "quillet-tool: " prefix that the
        // test checks.
        QTest::newRow("input without --from") << QStringList{u"dump"_s, u"-"_s}
                                              << QByteArray("-: a standard stream has no name to "
                                                            "tell its format: give --from");
        QTest::newRow("output without --to")
            << QStringList{u"convert"_s, u"--from"_s, u"bin"_s, u"-"_s, u"-"_s}
            << QByteArray("-: a standard stream has no name to tell its format: give --to");
        // An unknown format is refused by the command and listed against the three names it takes,
        // even though standard input is given.
        QTest::newRow("unknown format")
            << QStringList{u"dump"_s, u"--from"_s, u"xml"_s, u"-"_s}
            << QByteArray("dump: unknown format \"xml\" (bin, txt or json)");
    }

    void streamsWithoutTheirFormatAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        // Standard input gets some bytes, so each refusal comes from the arguments and not from
        // missing input.
        const ToolRun run = runTool(arguments, leBytes({2, 2048, 0, 0, 0}));
        // Status 2 is what every refusal here gives, and none of them writes to standard output.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("quillet-tool: ") && run.err.contains(message),
                 run.err.constData());
        QVERIFY(run.out.isEmpty());
    }

    // With the table on standard output, a script must find the table alone there: what the
    // command says about its work goes to standard error.
    void reportsLeaveStandardOutputToTheTable_data()
    {
        // The third row reads the translation from standard input, with its format given by --from
        // json.
        QTest::addColumn<QStringList>("arguments"); // REF and FILE stand for the paths
        QTest::addColumn<QByteArray>("report");
        // The text report names each added key on a line of its own, "+ b" here.
        QTest::newRow("sync -o -")
            << QStringList{u"sync"_s, u"REF"_s, u"FILE"_s, u"-o"_s, u"-"_s, u"--to"_s, u"json"_s}
            << QByteArray("+ b\n");
        QTest::newRow("sync --json -o -")
            << QStringList{u"sync"_s, u"--json"_s, u"REF"_s,  u"FILE"_s,
                           u"-o"_s,   u"-"_s,      u"--to"_s, u"json"_s}
            << QByteArray("\"added\"");
        QTest::newRow("sync of standard input")
            << QStringList{u"sync"_s, u"REF"_s,  u"-"_s,   u"--from"_s,
                           u"json"_s, u"--to"_s, u"json"_s}
            << QByteArray("+ b\n");
    }

    void reportsLeaveStandardOutputToTheTable()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, report);
        TableFixture fixture;
        // The reference has a and b, and the translation only a, so sync must add b.
        const QString reference =
            fixture.write(u"en.json"_s, {{u"a"_s, u"one"_s}, {u"b"_s, u"two"_s}});
        const QString file = fixture.write(u"fr.json"_s, {{u"a"_s, u"un"_s}});
        arguments.replaceInStrings(u"REF"_s, reference).replaceInStrings(u"FILE"_s, file);
        // The translation's bytes go to standard input; only the row that names "-" reads them.
        const ToolRun run = runTool(arguments, readWholeFile(file));
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QJsonParseError error;
        // Standard output must parse as JSON by itself: any report line mixed into it would break
        // the parse.
        const QJsonDocument table = QJsonDocument::fromJson(run.out, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, run.out.constData());
        // After sync, the table holds both keys, a and b.
        QCOMPARE(table.array().size(), 2);
        // The report, whether text or the JSON "added" field, must be on standard error.
        QVERIFY2(run.err.contains(report), run.err.constData());
    }

    // An empty text file or standard input that gives nothing has no byte-order mark: it is no
    // table, so nothing is written over the table that was there.
    void emptyTextIsNoTable_data()
    {
        QTest::addColumn<QStringList>("arguments"); // EMPTY and KEEP stand for the paths
        // The KEEP table is the output, and standard input gives no bytes.
        QTest::newRow("convert from empty standard input")
            << QStringList{u"convert"_s, u"--from"_s, u"txt"_s, u"-"_s, u"KEEP"_s};
        // With --drop-obsolete, an empty reference that was taken for a table would empty KEEP.
        QTest::newRow("sync against an empty reference")
            << QStringList{u"sync"_s, u"EMPTY"_s, u"KEEP"_s, u"--drop-obsolete"_s};
        QTest::newRow("merge of an empty file")
            << QStringList{u"merge"_s, u"EMPTY"_s, u"KEEP"_s, u"-o"_s, u"KEEP"_s};
    }

    void emptyTextIsNoTable()
    {
        QFETCH(QStringList, arguments);
        TableFixture fixture;
        const QString keep = fixture.write(u"keep.txt.strings.bin"_s, unsortedTable);
        // A text table of zero bytes.
        const QString empty = fixture.writeBytes(u"empty.txt"_s, {});
        const QByteArray before = readWholeFile(keep);
        arguments.replaceInStrings(u"EMPTY"_s, empty).replaceInStrings(u"KEEP"_s, keep);
        // Standard input is empty for every row.
        const ToolRun run = runTool(arguments, {});
        QCOMPARE(run.exitCode, 2);
        // The refusal says why: the input is empty.
        QVERIFY2(run.err.contains("; it is empty"), run.err.constData());
        // KEEP must be byte-for-byte as it was before the run.
        QCOMPARE(readWholeFile(keep), before);
    }

    // A result that could not be written is a failure that names its cause and says whether the
    // table itself was written.
    void failedStandardOutputIsReported_data()
    {
        // A shell redirection of standard output: ">&-" closes the stream, and ">/dev/full" makes
        // each write fail for lack of space.
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QStringList>("arguments"); // IN and OUT stand for the paths
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("dump to a closed stream")
            << u">&-"_s << QStringList{u"dump"_s, u"IN"_s}
            << QByteArray("standard output: cannot write: Bad file descriptor");
        QTest::newRow("dump to a full disk")
            << u">/dev/full"_s << QStringList{u"dump"_s, u"IN"_s}
            << QByteArray("standard output: cannot write: No space left on device");
        // For a table written to standard output, the message adds that the table was not written
        // whole.
        QTest::newRow("table to a closed stream")
            << u">&-"_s << QStringList{u"convert"_s, u"IN"_s, u"-"_s, u"--to"_s, u"json"_s}
            << QByteArray("Bad file descriptor; the table was not written whole");
        QTest::newRow("table to a full disk")
            << u">/dev/full"_s << QStringList{u"dump"_s, u"--json"_s, u"IN"_s}
            << QByteArray("No space left on device; the table was not written whole");
        // sync writes its table to OUT and its report to standard output, so here the table was
        // written and only the report failed.
        QTest::newRow("sync's report to a full disk")
            << u">/dev/full"_s << QStringList{u"sync"_s, u"IN"_s, u"IN"_s, u"-o"_s, u"OUT"_s}
            << QByteArray("No space left on device; the table was written to ");
    }

    void failedStandardOutputIsReported()
    {
        QFETCH(QString, redirection);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        TableFixture fixture;
        // The input is JSON, so the conversion and the dumps have a real table to write.
        const QString input = fixture.write(u"t.json"_s, unsortedTable);
        const QString output = fixture.path(u"out.json"_s);
        // The translation lacks keys of its reference, so sync has lines to print.
        arguments.replaceInStrings(u"OUT"_s, output).replaceInStrings(u"IN"_s, input);
        // For sync the arguments are {sync, IN, IN, -o, OUT}: the first IN stays the reference,
        // and the second is swapped for a translation that holds only b.
        if (arguments.first() == u"sync"_s)
            arguments[2] = fixture.write(u"fr.json"_s, {{u"b"_s, u"1"_s}});
        // runToolWithOutput gives no standard input and applies the redirection to standard
        // output.
        const ToolRun run = runToolWithOutput(redirection, arguments);
        // Every write failure here gives status 2, whatever the command.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), run.err.constData());
        // The failure is reported once, on a single line of standard error.
        QCOMPARE(run.err.count('\n'), 1);
    }

    void binaryTableIsNotWrittenToATerminal_data()
    {
        QTest::addColumn<QString>("to");
        // refused is true for the binary and UTF-16 formats and false for JSON.
        QTest::addColumn<bool>("refused");
        QTest::newRow("binary") << u"bin"_s << true;
        QTest::newRow("UTF-16 text") << u"txt"_s << true;
        QTest::newRow("JSON") << u"json"_s << false;
    }

    void binaryTableIsNotWrittenToATerminal()
    {
        QFETCH(QString, to);
        QFETCH(bool, refused);
        TableFixture fixture;
        const QString input = fixture.write(u"t.json"_s, unsortedTable);
        // runToolOnTerminal runs the tool with standard output on a terminal.
        ToolRun run = runToolOnTerminal({u"convert"_s, input, u"-"_s, u"--to"_s, to});
        QCOMPARE(run.exitCode, refused ? 2 : 0);
        // The exit status and the terminal message must both match refused, so JSON gets through
        // with neither.
        QCOMPARE(run.err.contains("standard output is a terminal"), refused);
        // --force lets every format through to the terminal.
        run = runToolOnTerminal({u"convert"_s, u"--force"_s, input, u"-"_s, u"--to"_s, to});
        QVERIFY2(run.exitCode == 0, run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestCliPipes)
#include "tst_cli_pipes.moc"
