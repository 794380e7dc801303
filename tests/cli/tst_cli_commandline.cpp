/*
 * Runs the built tool as a child process through runTool and checks its exit status, standard
 * output and standard error for help, version and every kind of refusal. Each test makes its own
 * TableFixture, swaps names that contain a dot for paths in its folder, and after a refusal checks
 * the folder's contents, so any stray or partial output fails the test. Each data function feeds
 * rows through QFETCH into the test of the same name, and the tool runs once per row. The
 * write-fault test breaks the target with prepareWriteFault and, for a full disk, runs the tool
 * with only the given room.
 */
#include "faultinjection.h"
#include "quilletversion.h"
#include "sampletables.h"
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

// The tool's command line: its help and version, and how it answers what it cannot do (a usage
// error, an unreadable or damaged input, an output it cannot write): exit status 2, a diagnostic
// that names the file, and no file written.
class TestCliCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion()
    {
        // The top-level help must name each command as "quillet-tool COMMAND " with a trailing
        // space, so that a line for merge3 does not also count as the line for merge.
        ToolRun run = runTool({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        for (const char *command : {"dump", "convert", "sort", "dedupe", "merge", "diff", "check"})
            QVERIFY2(run.out.contains(QByteArray(QByteArray("quillet-tool ") + command + ' ')),
                     command);
        // Help given after a command lists that command's options, here sort's --descending.
        run = runTool({QStringLiteral("sort"), QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("--descending"));
        run = runTool({QStringLiteral("--version")});
        QCOMPARE(run.exitCode, 0);
        // The version output is compared whole, so an extra word or a missing final line feed
        // fails.
        QCOMPARE(run.out, QByteArray("quillet-tool " QUILLET_VERSION_TEXT "\n"));
    }

    // The help fits a terminal of 80 columns, and no option runs into its description: an option
    // stands at least two spaces before it, or alone on its line with the description indented
    // below.
    void helpFitsTheTerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{u"--help"_s};
        // The rows cover more commands than helpAndVersion checks, sync, export, import, merge3
        // and install-git among them; each one's help must keep the same layout.
        for (const QString &command :
             {u"dump"_s, u"convert"_s, u"sort"_s, u"dedupe"_s, u"merge"_s, u"diff"_s, u"check"_s,
              u"sync"_s, u"export"_s, u"import"_s, u"merge3"_s, u"install-git"_s})
            QTest::newRow(qPrintable(command + u" --help"_s)) << QStringList{command, u"--help"_s};
    }

    void helpFitsTheTerminal()
    {
        QFETCH(QStringList, arguments);
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 0);
        // Output that ends with a line feed leaves an empty last element, which passes every check
        // below.
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        // Option names, each with one value after it at most: "-o, --output OUTPUT".
        static const QRegularExpression optionNames(
            u"^--?[a-zA-Z][a-zA-Z-]*(, --?[a-zA-Z][a-zA-Z-]*)*( [^ ]+)?$"_s);
        // The line's length less its trimmed length counts white space at both ends, so for a line
        // with no trailing spaces it is the indentation: "    --x" gives 4.
        const auto indentOf = [](const QString &line) {
            return line.size() - QStringView(line).trimmed().size();
        };
        int options = 0;
        for (qsizetype index = 0; index < lines.size(); ++index) {
            const QString &line = lines[index];
            // Every line is held to 80 columns, prose as well as options.
            QVERIFY2(line.size() <= 80, qPrintable(u"longer than 80 columns: "_s + line));
            const QString text = line.trimmed();
            // Only a line whose text starts with a hyphen can be an option line.
            if (!text.startsWith(u'-'))
                continue;
            // Trimming leaves no leading spaces, so any double space gives a gap above 0: in "-o,
            // --output OUTPUT  where to write" the gap is at 19 and the names are text.left(19).
            const qsizetype gap = text.indexOf(u"  "_s);
            const bool described = gap > 0;
            // An option with no gap counts only when the next line is not blank and is indented
            // deeper, meaning its description sits below it.
            const bool aloneAboveItsDescription = index + 1 < lines.size() &&
                                                  !lines[index + 1].trimmed().isEmpty() &&
                                                  indentOf(lines[index + 1]) > indentOf(line);
            if (!described && !aloneAboveItsDescription)
                continue; // a line of running text that starts with an option's name
            // With a gap, only the part before it must be option names; alone, the whole line must
            // be. "--to FORMAT the format" has no gap, so if an indented line follows, it is
            // matched whole and fails on the words after FORMAT.
            QVERIFY2(optionNames.match(described ? text.left(gap) : text).hasMatch(),
                     qPrintable(u"an option runs into its description: "_s + line));
            ++options;
        }
        // Without at least one option found, a help that listed none would pass every check.
        QVERIFY(options > 0);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        // Arguments that contain a dot become fixture paths in usageErrors; the rest pass as
        // written.
        const QString table = QStringLiteral("t.json");
        QTest::newRow("no command") << QStringList{} << QByteArray("no command given");
        QTest::newRow("unknown command")
            << QStringList{QStringLiteral("show"), table} << QByteArray("unknown command \"show\"");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("sort"), QStringLiteral("--reverse"), table}
            << QByteArray("quillet-tool: sort: Unknown option 'reverse'");
        // Same arguments as the row above, but this checks that the command's usage follows the
        // error on a new line.
        QTest::newRow("unknown option shows the command's usage")
            << QStringList{QStringLiteral("sort"), QStringLiteral("--reverse"), table}
            << QByteArray("\nquillet-tool: usage: quillet-tool sort ");
        QTest::newRow("convert without output") << QStringList{QStringLiteral("convert"), table}
                                                << QByteArray("usage: quillet-tool convert");
        QTest::newRow("diff of three") << QStringList{QStringLiteral("diff"), table, table, table}
                                       << QByteArray("usage: quillet-tool diff");
        QTest::newRow("merge without -o") << QStringList{QStringLiteral("merge"), table, table}
                                          << QByteArray("merge needs -o OUTPUT");
        // The output name has no known ending, so convert cannot choose a format for it.
        QTest::newRow("output of no known format")
            << QStringList{QStringLiteral("convert"), table, QStringLiteral("t.csv")}
            << QByteArray("t.csv: unknown format");
        QTest::newRow("standard input named twice")
            << QStringList{u"diff"_s, u"--from"_s, u"txt"_s, u"-"_s, u"-"_s}
            << QByteArray("standard input (\"-\") is named twice");
        // --to gives only the format of standard output, so it clashes with a named output whose
        // ending already says its format.
        QTest::newRow("--to against the output's name")
            << QStringList{u"convert"_s, u"--to"_s, u"json"_s, table, u"out.txt"_s}
            << QByteArray("--to json gives the format of \"-\" alone, but ");
        QTest::newRow("--from against the input's name")
            << QStringList{u"convert"_s, u"--from"_s, u"bin"_s, table, u"out.txt"_s}
            << QByteArray("t.json is json by its name");
        QTest::newRow("two outputs")
            << QStringList{u"sort"_s, table, u"-o"_s, u"a.json"_s, u"-o"_s, u"b.json"_s}
            << QByteArray("sort: -o is given twice");
        // A repeated --fill is refused even though each value on its own may be valid.
        QTest::newRow("--fill twice")
            << QStringList{u"sync"_s,  table,       table,         u"--fill"_s,
                           u"empty"_s, u"--fill"_s, u"reference"_s}
            << QByteArray("sync: --fill is given twice");
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        TableFixture fixture;
        // t.json is written first so each row fails on its arguments and not on a missing input.
        QVERIFY(!fixture.write(QStringLiteral("t.json"), unsortedTable).isEmpty());
        // This turns t.json, t.csv, out.txt, a.json and b.json into fixture paths, so any output a
        // row wrongly wrote would land in the folder and show in the file list.
        for (QString &argument : arguments) {
            if (argument.contains(u'.'))
                argument = fixture.path(argument);
        }
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("quillet-tool: ") && run.err.contains(message),
                 run.err.constData());
        // The "Commands:" heading appears only in the full help, which a usage error must not
        // print.
        QVERIFY2(!run.err.contains("Commands:"), "the whole help instead of a command's usage");
        QVERIFY(run.out.isEmpty());
        // Only t.json may remain; no row may leave an output behind, even one refused after its
        // arguments were parsed.
        QCOMPARE(fixture.files(), QStringList{QStringLiteral("t.json")});
    }

    void unreadableInputs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("missing file")
            << QStringLiteral("missing.json") << QByteArray("cannot open: No such file");
        // A folder with a known ending, so the name is accepted and the failure comes from opening
        // it.
        QTest::newRow("a folder") << QStringLiteral("folder.txt.strings.bin")
                                  << QByteArray("cannot open");
        // "[1]" is valid JSON but not an object, and the reason must give the line and column
        // where reading stopped.
        QTest::newRow("JSON that is not a table")
            << QStringLiteral("list.json") << QByteArray("line 1, column 2: expected \"{\"");
    }

    void unreadableInputs()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, reason);
        TableFixture fixture;
        QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("folder.txt.strings.bin"))));
        QVERIFY(!fixture.writeBytes(QStringLiteral("list.json"), "[1]").isEmpty());
        const QString input = fixture.path(name);
        // The same input goes through three commands; diff receives it as both of its tables.
        for (const QStringList &arguments :
             {QStringList{QStringLiteral("dump"), input},
              QStringList{QStringLiteral("convert"), input, fixture.path(QStringLiteral("o.txt"))},
              QStringList{QStringLiteral("diff"), input, input}}) {
            const ToolRun run = runTool(arguments);
            QCOMPARE(run.exitCode, 2);
            // The diagnostic must start with the input's name and also carry the row's reason.
            QVERIFY2(run.err.startsWith(diagnosticAbout(input)) && run.err.contains(reason),
                     run.err.constData());
        }
        // No row's convert may create its output.
        QVERIFY(!QFile::exists(fixture.path(QStringLiteral("o.txt"))));
    }

    void damagedInputIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("command");
        // Both damaged files are crossed with five commands, ten rows in all; dump is left out
        // because it prints what it can and exits 0.
        for (const auto &[damage, bytes] : {std::pair{"negative count", negativeCountFile},
                                            std::pair{"short of entries", shortOfEntriesFile}}) {
            for (const char *command : {"convert", "sort", "dedupe", "merge", "diff"})
                QTest::addRow("%s, %s", command, damage) << bytes << QString::fromLatin1(command);
        }
    }

    void damagedInputIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, command);
        TableFixture fixture;
        const QString damaged = fixture.writeBytes(QStringLiteral("d.txt.strings.bin"), bytes);
        QVERIFY(!damaged.isEmpty());
        const QString good = fixture.write(QStringLiteral("g.json"), unsortedTable);
        QVERIFY(!good.isEmpty());
        const QString output = fixture.path(QStringLiteral("out.json"));
        // diff and merge read the good table first, so the refusal must come from the second
        // input, the damaged one.
        QStringList arguments{command, good, damaged};
        // convert, sort and dedupe take the damaged file as their only input.
        if (command == u"convert" || command == u"sort" || command == u"dedupe")
            arguments = {command, damaged};
        if (command == u"convert")
            arguments.append(output);
        if (command == u"merge")
            arguments << QStringLiteral("-o") << output;
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        // The diagnostic must name the damaged file, not the good table beside it.
        QVERIFY2(run.err.startsWith(diagnosticAbout(damaged)), run.err.constData());
        QVERIFY(run.out.isEmpty());
        // The damaged input must still hold exactly the bytes written to it.
        QCOMPARE(readWholeFile(damaged), bytes);
        QVERIFY(!QFile::exists(output));
    }

    void unwritableOutputChangesNothing_data()
    {
        QTest::addColumn<WriteFault>("fault");
        // 8 blocks are 4096 bytes and 128 blocks are 65536, the rooms the row names give.
        QTest::addColumn<int>("room"); // on the full disk, in 512-byte blocks
        for (const WriteFault fault :
             {WriteFault::ParentIsAFile, WriteFault::FolderAtTarget, WriteFault::MissingFolder})
            QTest::newRow(writeFaultName(fault)) << fault << 0;
        QTest::newRow("full disk, nothing written") << WriteFault::FullDisk << 0;
        QTest::newRow("full disk after 4 KiB") << WriteFault::FullDisk << 8;
        QTest::newRow("full disk after 64 KiB") << WriteFault::FullDisk << 128;
    }

    // On the full disk the output's old file stays whole; whatever the fault, nothing in the
    // folder changes and no temporary file is left.
    void unwritableOutputChangesNothing()
    {
        QFETCH(WriteFault, fault);
        QFETCH(int, room);
        TableFixture fixture;
        EntryList big;
        // 3000 entries, each with a 30-character value, make a JSON output of more than 100 KB,
        // larger than the biggest room, so the disk fills partway through the write.
        for (int i = 0; i < 3000; ++i)
            big.append({QString::number(i), QString(30, QChar(u'v'))});
        const QString input = fixture.write(QStringLiteral("in.txt.strings.bin"), big);
        QVERIFY(!input.isEmpty());
        const QString output =
            prepareWriteFault(fault, fixture.folder(), QStringLiteral("out.json"));
        QVERIFY(!output.isEmpty());
        // For a full disk, out.json first gets a table of its own, so the test can check that the
        // old file survives; the comparison also checks that the fixture wrote to the path
        // prepareWriteFault returned.
        if (fault == WriteFault::FullDisk)
            QCOMPARE(fixture.write(QStringLiteral("out.json"), unsortedTable), output);
        // The snapshot maps each file in the folder to its bytes, so a changed, added or removed
        // file, a leftover temporary file included, makes the later comparison fail.
        const QMap<QString, QByteArray> before = folderSnapshot(fixture.folder());

        const QStringList arguments{QStringLiteral("convert"), input, output};
        // Only the full-disk rows run the tool with limited room; the other faults come from the
        // target's path itself.
        const ToolRun run =
            fault == WriteFault::FullDisk ? runToolOnFullDisk(room, arguments) : runTool(arguments);

        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(diagnosticAbout(output)), run.err.constData());
        QCOMPARE(folderSnapshot(fixture.folder()), before);
    }
};

QTEST_GUILESS_MAIN(TestCliCommandLine)
#include "tst_cli_commandline.moc"
