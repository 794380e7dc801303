/*
 * Runs the built tool on tables that TableFixture writes and compares its output and files byte
 * for byte. The dump tests read each format by the ending of its name and print lines or JSON; for
 * damaged binary files, dump prints what it can, warns and exits 0. The round-trip test chains
 * convert from binary to text to JSON and back to binary and requires the last file to match the
 * first. The refusal tests put an earlier file at the target and require it to survive a refused
 * write, while --allow-lossy writes anyway and still names each loss. The limit tests build tables
 * with one entry more than binaryFormatMaxCount.
 */
#include "formats/binaryformat.h"
#include "sampletables.h"
#include "tablefixture.h"
#include "testbytes.h"
#include "testfixtures.h"
#include "toolprocess.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

// dump and convert: each format read and written, byte for byte, and what the tool refuses to
// write because it would not come back unchanged.
class TestCliConvert : public QObject
{
    Q_OBJECT

private slots:
    void dumpPrintsEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QByteArray>("expected");
        // In the line format each entry is "{key}value": a line feed in the value appears as
        // backslash-n and a literal backslash is doubled; the third key is written as its UTF-8
        // bytes.
        const QByteArray lines = "{k}line 1\\nline 2\n"
                                 "{}\n"
                                 "{\xC3\xA9}C:\\\\new\n";
        const QByteArray json = "[\n  {\"key\": \"k\", \"value\": \"line 1\\nline 2\"},\n"
                                "  {\"key\": \"\", \"value\": \"\"},\n"
                                "  {\"key\": \"\xC3\xA9\", \"value\": \"C:\\\\new\"}\n]\n";
        QTest::newRow("binary as lines") << QStringLiteral("t.txt.strings.bin") << false << lines;
        QTest::newRow("binary as JSON") << QStringLiteral("t.txt.strings.bin") << true << json;
        QTest::newRow("JSON as lines") << QStringLiteral("t.json") << false << lines;
        // An upper-case ending is still read as the binary format.
        QTest::newRow("upper-case ending") << QStringLiteral("T.TXT.STRINGS.BIN") << false << lines;
    }

    void dumpPrintsEntries()
    {
        QFETCH(QString, name);
        QFETCH(bool, json);
        QFETCH(QByteArray, expected);
        TableFixture fixture;
        const QString file = fixture.write(
            name, {{u"k"_s, u"line 1\nline 2"_s}, {QString(), QString()}, {u"é"_s, u"C:\\new"_s}});
        QVERIFY(!file.isEmpty());
        QStringList arguments{QStringLiteral("dump"), file};
        // --json goes in before the file name.
        if (json)
            arguments.insert(1, QStringLiteral("--json"));
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
        QVERIFY(run.err.isEmpty());
    }

    void dumpOfDamagedFilePrintsWhatItCanAndWarns_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("warning");
        // Nothing can be read from this file, so standard output stays empty and only the warning
        // explains why.
        QTest::newRow("negative count") << negativeCountFile << QByteArray()
                                        << QByteArray("the entry count 0x8000 is negative");
        QTest::newRow("fewer entries than announced")
            << shortOfEntriesFile << QByteArray("{a}b\n")
            << QByteArray("the file ends after 16 bytes, before the 3 entries its count "
                          "announces are complete");
        // A file cut off inside its header; the warning gives how many bytes there are and the
        // header's size.
        QTest::newRow("cut inside the header")
            << leBytes({2, 2048}) << QByteArray()
            << QByteArray("the file ends after 4 bytes, inside its 8-byte header");
    }

    void dumpOfDamagedFilePrintsWhatItCanAndWarns()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, warning);
        TableFixture fixture;
        const QString file = fixture.writeBytes(QStringLiteral("d.txt.strings.bin"), bytes);
        QVERIFY(!file.isEmpty());
        const ToolRun run = runTool({QStringLiteral("dump"), file});
        QCOMPARE(run.exitCode, 0); // git diff still shows the file
        QCOMPARE(run.out, out);
        // The warning must start with the file's name.
        QVERIFY2(run.err.startsWith(diagnosticAbout(file)) && run.err.contains(warning),
                 run.err.constData());
    }

    void roundTripIsByteIdentical_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::newRow("empty table") << EntryList{};
        // Duplicate keys, braces, spaces at the ends, trailing line feeds, backslashes, tabs and
        // quotes must all survive; units builds the last entry from raw UTF-16 code units that
        // form no valid pair.
        QTest::newRow("tables within the exchange rules")
            << EntryList{{u"k"_s, u"v"_s},
                         {QString(), QString()},
                         {u"k"_s, u"duplicate key"_s},
                         {u" {spaced "_s, u" braces { } "_s},
                         {u"multi"_s, u"a\nb\n\n"_s},
                         {u"backslash before a line feed"_s, u"a\\\nb\\"_s},
                         {u"tab\tand \"quotes\""_s, u"é € \U0001F600"_s},
                         {units({0xD800}), units({0xDC00, u'x', 0xFEFF, 0xFFFF})}};
    }

    void roundTripIsByteIdentical()
    {
        QFETCH(EntryList, entries);
        TableFixture fixture;
        const QString start = fixture.write(QStringLiteral("start.txt.strings.bin"), entries);
        QVERIFY(!start.isEmpty());
        const QString text = fixture.path(QStringLiteral("middle.txt"));
        const QString json = fixture.path(QStringLiteral("middle.json"));
        const QString end = fixture.path(QStringLiteral("end.txt.strings.bin"));
        // Binary to text, text to JSON, JSON to binary: every format is written once and read
        // once.
        for (const auto &[from, to] : {std::pair{start, text}, {text, json}, {json, end}}) {
            const ToolRun run = runTool({QStringLiteral("convert"), from, to});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            // Standard error must stay empty, so no step reports a loss.
            QVERIFY(run.err.isEmpty());
        }
        // The final file must equal the first byte for byte, and its entries must equal the ones
        // written.
        QCOMPARE(readWholeFile(end), readWholeFile(start));
        QCOMPARE(fixture.readBinary(QStringLiteral("end.txt.strings.bin")), entries);
    }

    void convertWritesExactlyThePathGiven_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("upper-case text ending") << QStringLiteral("OUT.TXT");
        QTest::newRow("mixed-case binary ending") << QStringLiteral("Out.Txt.Strings.Bin");
        QTest::newRow("upper-case JSON ending") << QStringLiteral("OUT.JSON");
    }

    void convertWritesExactlyThePathGiven()
    {
        QFETCH(QString, output);
        TableFixture fixture;
        const QString input = fixture.write(QStringLiteral("in.json"), unsortedTable);
        QVERIFY(!input.isEmpty());
        const ToolRun run = runTool({QStringLiteral("convert"), input, fixture.path(output)});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // The folder must hold exactly the input and the name as given, in its own case, with no
        // ending added or changed.
        QCOMPARE(fixture.files(), (QStringList{QStringLiteral("in.json"), output}));
        // Read back through the tool: the file is in the format its ending names.
        const ToolRun back = runTool({QStringLiteral("dump"), fixture.path(output)});
        // Dumping the output must give the same as dumping the input, which holds only if the file
        // was written in the format its ending names, whatever its case.
        QCOMPARE(back.out, runTool({QStringLiteral("dump"), input}).out);
    }

    void lossyConversionIsRefused_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QByteArray>("count");
        // Each row but the last counts one lossy entry.
        const QByteArray one("1 entry would");
        QTest::newRow("key with a closing brace")
            << EntryList{{u"k}ey"_s, u"v"_s}} << QStringLiteral("o.txt")
            << QByteArray("entry 1 (\"k}ey\"): the key holds \"}\"") << one;
        QTest::newRow("key with a line feed")
            << EntryList{{u"ok"_s, u"v"_s}, {u"a\nb"_s, u"v"_s}} << QStringLiteral("o.txt")
            << QByteArray("entry 2 (\"a\\nb\"): the key holds a line feed") << one;
        QTest::newRow("value with a comment sign and CR")
            << EntryList{{u"k"_s, u"a¬b\rc"_s}} << QStringLiteral("o.txt")
            << QStringLiteral("entry 1 (\"k\"): the value holds \"¬\" and a carriage return")
                   .toUtf8()
            << one;
        QTest::newRow("value with backslash-n")
            << EntryList{{u"path"_s, u"C:\\new"_s}} << QStringLiteral("o.txt")
            << QByteArray("entry 1 (\"path\"): the value holds a backslash-n") << one;
        QTest::newRow("U+0000 into the binary format")
            << EntryList{{u"k"_s, units({u'a', 0, u'b'})}} << QStringLiteral("o.txt.strings.bin")
            << QByteArray("entry 1 (\"k\"): the value holds U+0000") << one;
        // The write stops at the first loss; every one is still named and counted.
        QTest::newRow("two losses, the last at the end")
            << EntryList{{u"a}"_s, u"v"_s}, {u"b"_s, u"v"_s}, {u"c"_s, u"\r"_s}}
            << QStringLiteral("o.txt")
            << QByteArray("entry 3 (\"c\"): the value holds a carriage return")
            << QByteArray("2 entries would");
    }

    void lossyConversionIsRefused()
    {
        QFETCH(EntryList, entries);
        QFETCH(QString, output);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArray, count);
        TableFixture fixture;
        const QString input = fixture.write(QStringLiteral("in.json"), entries);
        QVERIFY(!input.isEmpty());
        const QByteArray oldBytes("an earlier output");
        const QString target = fixture.writeBytes(output, oldBytes);
        QVERIFY(!target.isEmpty());
        // Each loss must be reported after the target's path and ": ".
        const QByteArray named = QString(target + QStringLiteral(": ")).toUtf8() + reason;
        ToolRun run = runTool({QStringLiteral("convert"), input, target});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(named), run.err.constData());
        // The count goes before "not come back unchanged", which is how the refusal is recognised.
        QVERIFY2(run.err.contains(QByteArray(count + " not come back unchanged")),
                 run.err.constData());
        // Stopped part-way through, the write leaves the old file and nothing beside it.
        QCOMPARE(readWholeFile(target), oldBytes);
        // Only the input and the old target may be in the folder.
        QCOMPARE(fixture.files(), (QStringList{QStringLiteral("in.json"), output}));

        // --allow-lossy writes anyway and exits 0, still names the loss, leaves out the refusal
        // text, and replaces the old bytes.
        run = runTool({QStringLiteral("convert"), QStringLiteral("--allow-lossy"), input, target});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains(named), run.err.constData());
        QVERIFY(!run.err.contains("not come back unchanged"));
        QVERIFY(readWholeFile(target) != oldBytes);
    }

    void tableBeyondBinaryLimitsIsRefused()
    {
        TableFixture fixture;
        // Written out by hand: the tool's own writers refuse such a table.
        QByteArray json = "[";
        // Running i from 0 up to binaryFormatMaxCount inclusive writes one entry more than that
        // count.
        for (int i = 0; i <= binaryFormatMaxCount; ++i)
            json +=
                (i ? ",{\"key\":\"" : "{\"key\":\"") + QByteArray::number(i) + "\",\"value\":\"\"}";
        const QString input = fixture.writeBytes(QStringLiteral("big.json"), json + "]");
        QVERIFY(!input.isEmpty());
        // An existing output whose bytes must be unchanged after the refusal.
        const QString output =
            fixture.writeBytes(QStringLiteral("old.txt.strings.bin"), leBytes({2, 2048, 0, 0, 0}));
        QVERIFY(!output.isEmpty());
        const ToolRun run = runTool({QStringLiteral("convert"), input, output});
        QCOMPARE(run.exitCode, 2);
        // The reader stops at the entry a table cannot hold.
        QVERIFY2(run.err.contains("more than 32767 entries"), run.err.constData());
        QCOMPARE(readWholeFile(output), leBytes({2, 2048, 0, 0, 0}));
    }

    // Two tables that each fit make one that does not: no output format takes it, since no
    // reader would read it back, and nothing is written.
    void mergeBeyondTheLimitsIsWrittenNowhere_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("binary") << u"m.txt.strings.bin"_s;
        QTest::newRow("text") << u"m.txt"_s;
        QTest::newRow("JSON") << u"m.json"_s;
        QTest::newRow("standard output") << u"-"_s;
    }

    void mergeBeyondTheLimitsIsWrittenNowhere()
    {
        QFETCH(QString, output);
        TableFixture fixture;
        // Two halves add up to one more than the limit: if the limit is 32767, half is 16384 and
        // the two tables together hold 32768, the number the message gives.
        const int half = (binaryFormatMaxCount + 1) / 2;
        const QString first = fixture.write(u"1.json"_s, numbered(u"a"_s, half));
        const QString second = fixture.write(u"2.json"_s, numbered(u"b"_s, half));
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        // "-" means standard output; it has no ending, so --to json supplies the format.
        const bool toStream = output == u"-"_s;
        QStringList arguments{u"merge"_s, first, second, u"-o"_s,
                              toStream ? output : fixture.path(output)};
        if (toStream)
            arguments << u"--to"_s << u"json"_s;
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        // The same message is expected for every output row, standard output included.
        QVERIFY2(run.err.contains("the table has 32768 entries; the format holds at most 32767"),
                 run.err.constData());
        // Nothing is printed either, so a merge to standard output is refused before any entry
        // goes out.
        QVERIFY(run.out.isEmpty());
        // No merged file is written, whatever its format.
        QCOMPARE(fixture.files(), (QStringList{u"1.json"_s, u"2.json"_s}));
    }
};

QTEST_GUILESS_MAIN(TestCliConvert)
#include "tst_cli_convert.moc"
