/*
 * Runs quillet-tool as a separate process against tables in a temporary folder and checks its exit
 * code, standard output, standard error and the files it leaves. Each test writes its inputs with
 * TableFixture, runs the tool through the toolprocess helpers and compares outputs as exact bytes,
 * or checks that a diagnostic starts with the prefix from diagnosticAbout. The tests hold the tool
 * to three exit codes: 0 for success, 1 for differences or problems found, and 2 for usage errors,
 * unreadable input and refused writes. A refused write must leave the old output unchanged and
 * create no other file.
 */
#include "formats/binaryformat.h"
#include "quilletversion.h"
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QDir>
#include <QTest>

using namespace Quillet;

namespace {

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// Builds a text from raw UTF-16 code units, so a test can hold lone surrogates, U+0000 and
// noncharacters that a UTF-8 literal through key() could not carry.
QString units(std::initializer_list<char16_t> codeUnits)
{
    QString text;
    for (const char16_t unit : codeUnits)
        text.append(QChar(unit));
    return text;
}

// Reads a UTF-8 literal, so keys such as "é" keep their characters. The text stops at the first
// zero byte, which is why texts holding U+0000 are built with units().
QString key(const char *text)
{
    return QString::fromUtf8(text);
}

// The values 1 to 5 record the first order, so a sort test can read the new order by joining the
// values.
const EntryList unsorted = {{key("b"), key("1")},
                            {key("B"), key("2")},
                            {key("a"), key("3")},
                            {key("b"), key("4")},
                            {QString(), key("5")}};

// By the tests below, the entry count word 0x8000 is negative as a signed 16-bit number, and the
// reader refuses the file.
const QByteArray negativeCount = leBytes({2, 2048, 0x8000, 0});
// Announces 3 entries but holds only the first. The tests expect the file to end after 16 bytes.
const QByteArray shortOfEntries =
    leBytes({2, 2048, 3, 0, 1, QStringLiteral("a"), 1, QStringLiteral("b")});

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion()
    {
        ToolRun run = runTool({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        // Each command must appear as "quillet-tool COMMAND " with the trailing space, so a name
        // that merely begins a longer word does not count. --version must print exactly one line.
        for (const char *command : {"dump", "convert", "sort", "dedupe", "merge", "diff", "check"})
            QVERIFY2(run.out.contains(QByteArray(QByteArray("quillet-tool ") + command + ' ')),
                     command);
        run = runTool({QStringLiteral("sort"), QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("--descending"));
        run = runTool({QStringLiteral("--version")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("quillet-tool " QUILLET_VERSION_TEXT "\n"));
    }

    // Any argument holding a dot is a file name that usageErrors moves into the fixture's folder.
    // So t.json names the one table that exists, and t.csv names a file that does not.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        const QString table = QStringLiteral("t.json");
        QTest::newRow("no command") << QStringList{} << QByteArray("no command given");
        QTest::newRow("unknown command")
            << QStringList{QStringLiteral("show"), table} << QByteArray("unknown command \"show\"");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("sort"), QStringLiteral("--reverse"), table}
            << QByteArray("Unknown option 'reverse'");
        QTest::newRow("convert without output") << QStringList{QStringLiteral("convert"), table}
                                                << QByteArray("usage: quillet-tool convert");
        QTest::newRow("diff of three") << QStringList{QStringLiteral("diff"), table, table, table}
                                       << QByteArray("usage: quillet-tool diff");
        QTest::newRow("merge without -o") << QStringList{QStringLiteral("merge"), table, table}
                                          << QByteArray("merge needs -o OUTPUT");
        QTest::newRow("output of no known format")
            << QStringList{QStringLiteral("convert"), table, QStringLiteral("t.csv")}
            << QByteArray("t.csv: unknown format");
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        TableFixture fixture;
        const QString table = fixture.write(QStringLiteral("t.json"), unsorted);
        // Command names and options have no dot and stay as given.
        for (QString &argument : arguments) {
            if (argument.contains(u'.'))
                argument = fixture.path(argument);
        }
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("quillet-tool: ") && run.err.contains(message),
                 run.err.constData());
        QVERIFY(run.out.isEmpty());
        // A usage error writes nothing, so the folder still holds only the table made above.
        QCOMPARE(fixture.files(), QStringList{QStringLiteral("t.json")});
    }

    void unreadableInputs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("missing file")
            << QStringLiteral("missing.json") << QByteArray("cannot open: No such file");
        // The name carries a known table ending, but unreadableInputs makes it a folder, so
        // opening it fails although the format is recognised.
        QTest::newRow("a folder") << QStringLiteral("folder.txt.strings.bin")
                                  << QByteArray("cannot open");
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
        // Each reading command, dump, convert and diff, must fail on the same input the same way,
        // with the diagnostic starting with that file's path.
        for (const QStringList &arguments :
             {QStringList{QStringLiteral("dump"), input},
              QStringList{QStringLiteral("convert"), input, fixture.path(QStringLiteral("o.txt"))},
              QStringList{QStringLiteral("diff"), input, input}}) {
            const ToolRun run = runTool(arguments);
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.err.startsWith(diagnosticAbout(input)) && run.err.contains(reason),
                     run.err.constData());
        }
        // No failed convert may leave its output behind.
        QVERIFY(!QFile::exists(fixture.path(QStringLiteral("o.txt"))));
    }

    void dumpPrintsEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QByteArray>("expected");
        // In the lines form each entry is "{KEY}VALUE" on one line, a line feed is written as \n
        // and a backslash is doubled. The JSON form is an array of key and value objects. Both
        // keep the empty entry.
        const QByteArray lines = "{k}line 1\\nline 2\n"
                                 "{}\n"
                                 "{\xC3\xA9}C:\\\\new\n";
        const QByteArray json = "[\n  {\"key\": \"k\", \"value\": \"line 1\\nline 2\"},\n"
                                "  {\"key\": \"\", \"value\": \"\"},\n"
                                "  {\"key\": \"\xC3\xA9\", \"value\": \"C:\\\\new\"}\n]\n";
        QTest::newRow("binary as lines") << QStringLiteral("t.txt.strings.bin") << false << lines;
        QTest::newRow("binary as JSON") << QStringLiteral("t.txt.strings.bin") << true << json;
        QTest::newRow("JSON as lines") << QStringLiteral("t.json") << false << lines;
        // The ending is recognised whatever its letter case, so this file is still read as binary.
        QTest::newRow("upper-case ending") << QStringLiteral("T.TXT.STRINGS.BIN") << false << lines;
    }

    void dumpPrintsEntries()
    {
        QFETCH(QString, name);
        QFETCH(bool, json);
        QFETCH(QByteArray, expected);
        TableFixture fixture;
        const QString file = fixture.write(name, {{key("k"), key("line 1\nline 2")},
                                                  {QString(), QString()},
                                                  {key("é"), key("C:\\new")}});
        QStringList arguments{QStringLiteral("dump"), file};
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
        QTest::newRow("negative count")
            << negativeCount << QByteArray() << QByteArray("the entry count 0x8000 is negative");
        QTest::newRow("fewer entries than announced")
            << shortOfEntries << QByteArray("{a}b\n")
            << QByteArray("the file ends after 16 bytes, before the 3 entries its count "
                          "announces are complete");
        // Only the first two header words, so the expected message counts 4 bytes of an 8-byte
        // header.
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
        const ToolRun run = runTool({QStringLiteral("dump"), file});
        QCOMPARE(run.exitCode, 0); // git diff still shows the file
        // The entries read in full are still printed: one for the short file, none when the count
        // or the header is damaged.
        QCOMPARE(run.out, out);
        QVERIFY2(run.err.startsWith(diagnosticAbout(file)) && run.err.contains(warning),
                 run.err.constData());
    }

    void roundTripIsByteIdentical_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::newRow("empty table") << EntryList{};
        // Everything the text format allows but is easy to mangle: a repeated and an empty key, an
        // opening brace and spaces in a key, trailing line feeds, a backslash before a line feed,
        // a tab, quotes, a character beyond the BMP, and lone surrogates with a byte-order mark
        // and a noncharacter in a value.
        QTest::newRow("tables within the exchange rules")
            << EntryList{{key("k"), key("v")},
                         {QString(), QString()},
                         {key("k"), key("duplicate key")},
                         {key(" {spaced "), key(" braces { } ")},
                         {key("multi"), key("a\nb\n\n")},
                         {key("backslash before a line feed"), key("a\\\nb\\")},
                         {key("tab\tand \"quotes\""), key("é € \U0001F600")},
                         {units({0xD800}), units({0xDC00, u'x', 0xFEFF, 0xFFFF})}};
    }

    void roundTripIsByteIdentical()
    {
        QFETCH(EntryList, entries);
        TableFixture fixture;
        const QString start = fixture.write(QStringLiteral("start.txt.strings.bin"), entries);
        const QString text = fixture.path(QStringLiteral("middle.txt"));
        const QString json = fixture.path(QStringLiteral("middle.json"));
        const QString end = fixture.path(QStringLiteral("end.txt.strings.bin"));
        // Binary to text, text to JSON and JSON back to binary; each step must succeed without a
        // word on standard error.
        for (const auto &[from, to] : {std::pair{start, text}, {text, json}, {json, end}}) {
            const ToolRun run = runTool({QStringLiteral("convert"), from, to});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            QVERIFY(run.err.isEmpty());
        }
        // The last file must match the first byte for byte, not only in its entries, so no step
        // may reorder, trim or re-encode anything.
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
        const QString input = fixture.write(QStringLiteral("in.json"), unsorted);
        const ToolRun run = runTool({QStringLiteral("convert"), input, fixture.path(output)});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Only the input and the output exist, the output under exactly the name given, with its
        // case kept and no ending added.
        QCOMPARE(fixture.files(), (QStringList{QStringLiteral("in.json"), output}));
        // Read back through the tool: the file is in the format its ending names.
        const ToolRun back = runTool({QStringLiteral("dump"), fixture.path(output)});
        QCOMPARE(back.out, runTool({QStringLiteral("dump"), input}).out);
    }

    void lossyConversionIsRefused_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QByteArray>("reason");
        // Each row breaks one rule of the target format. The message names the entry by its
        // 1-based position and its key.
        QTest::newRow("key with a closing brace")
            << EntryList{{key("k}ey"), key("v")}} << QStringLiteral("o.txt")
            << QByteArray("entry 1 (\"k}ey\"): the key holds \"}\"");
        // The good first entry makes the bad one entry 2.
        QTest::newRow("key with a line feed")
            << EntryList{{key("ok"), key("v")}, {key("a\nb"), key("v")}} << QStringLiteral("o.txt")
            << QByteArray("entry 2 (\"a\\nb\"): the key holds a line feed");
        // One value breaking two rules gets one message that names both.
        QTest::newRow("value with a comment sign and CR")
            << EntryList{{key("k"), key("a¬b\rc")}} << QStringLiteral("o.txt")
            << utf8(QStringLiteral("entry 1 (\"k\"): the value holds \"¬\" and a carriage return"));
        QTest::newRow("value with backslash-n")
            << EntryList{{key("path"), key("C:\\new")}} << QStringLiteral("o.txt")
            << QByteArray("entry 1 (\"path\"): the value holds a backslash-n");
        // U+0000 is refused on the way into the binary format, whose reader cuts a text there, as
        // checkFindsEachProblem shows.
        QTest::newRow("U+0000 into the binary format")
            << EntryList{{key("k"), units({u'a', 0, u'b'})}} << QStringLiteral("o.txt.strings.bin")
            << QByteArray("entry 1 (\"k\"): the value holds U+0000");
    }

    void lossyConversionIsRefused()
    {
        QFETCH(EntryList, entries);
        QFETCH(QString, output);
        QFETCH(QByteArray, reason);
        TableFixture fixture;
        const QString input = fixture.write(QStringLiteral("in.json"), entries);
        const QString target = fixture.path(output);
        ToolRun run = runTool({QStringLiteral("convert"), input, target});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QByteArray(utf8(target + QStringLiteral(": ")) + reason)),
                 run.err.constData());
        // The summary counts 1 entry in every row, even where that entry breaks two rules.
        QVERIFY(run.err.contains("1 entry would not come back unchanged"));
        // A refused conversion creates no file at all.
        QVERIFY(!QFile::exists(target));

        // --allow-lossy writes the same table anyway and exits 0.
        run = runTool({QStringLiteral("convert"), QStringLiteral("--allow-lossy"), input, target});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(QFile::exists(target));
    }

    void tableBeyondBinaryLimitsIsRefused()
    {
        TableFixture fixture;
        EntryList entries;
        // One entry past binaryFormatMaxCount, so the binary format cannot hold the table.
        for (int i = 0; i <= binaryFormatMaxCount; ++i)
            entries.append({QString::number(i), QString()});
        const QString input = fixture.write(QStringLiteral("big.json"), entries);
        // An existing output file shows whether a refused write leaves the old bytes in place.
        const QString output =
            fixture.writeBytes(QStringLiteral("old.txt.strings.bin"), leBytes({2, 2048, 0, 0, 0}));
        const ToolRun run = runTool({QStringLiteral("convert"), input, output});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("32768 entries"), run.err.constData());
        QCOMPARE(readWholeFile(output), leBytes({2, 2048, 0, 0, 0}));
    }

    void sortOrdersByKey_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("values");
        // Ascending trace: the keys b1, B2, a3, b4 and the empty key 5 sort as "", "B", "a", "b",
        // so key order goes by code unit with case counting. The two "b" entries keep 1 before 4,
        // showing the sort is stable. Descending gives b (1, 4), a3, B2, then the empty key 5,
        // again with 1 before 4.
        QTest::newRow("ascending, stable") << QStringList{} << QStringLiteral("52314");
        QTest::newRow("descending, stable")
            << QStringList{QStringLiteral("--descending")} << QStringLiteral("14325");
    }

    void sortOrdersByKey()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, values);
        TableFixture fixture;
        const QString file = fixture.write(QStringLiteral("T.TXT.STRINGS.BIN"), unsorted);
        const QByteArray before = readWholeFile(file);
        const QString copy = fixture.path(QStringLiteral("sorted.txt.strings.bin"));

        // With -o the sorted table goes to the copy, and the input keeps its bytes.
        ToolRun run = runTool(
            QStringList{QStringLiteral("sort"), file, QStringLiteral("-o"), copy} + options);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(readWholeFile(file), before);

        // Options come before the file here and after it above, so both places must work. Without
        // -o the file is rewritten in place and must equal the copy.
        run = runTool(QStringList{QStringLiteral("sort")} + options + QStringList{file});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(readWholeFile(file), readWholeFile(copy));
        QString got;
        for (const auto &entry : fixture.readBinary(QStringLiteral("T.TXT.STRINGS.BIN")))
            got += entry.second;
        QCOMPARE(got, values);
        // No backup or temporary file is left beside the two tables.
        QCOMPARE(fixture.files().size(), 2);
    }

    void dedupeKeepsFirstOfEachKey()
    {
        TableFixture fixture;
        const QString file = fixture.write(QStringLiteral("t.txt.strings.bin"), unsorted);
        const QString copy = fixture.path(QStringLiteral("clean.json"));
        ToolRun run = runTool({QStringLiteral("dedupe"), file, QStringLiteral("--output"), copy});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Only the second "b" (value 4) goes: "B" differs in case and the empty key appears once.
        // The count is reported on standard error after the file prefix, and standard output stays
        // empty.
        QCOMPARE(run.err,
                 diagnosticAbout(file) + "removed 1 entry whose key repeats an earlier one\n");
        QVERIFY(run.out.isEmpty());

        run = runTool({QStringLiteral("dedupe"), file});
        QCOMPARE(run.exitCode, 0);
        const EntryList expected = {{key("b"), key("1")},
                                    {key("B"), key("2")},
                                    {key("a"), key("3")},
                                    {QString(), key("5")}};
        QCOMPARE(fixture.readBinary(QStringLiteral("t.txt.strings.bin")), expected);
        // diff exits 0, so the in-place result and the JSON copy agree key by key.
        QCOMPARE(runTool({QStringLiteral("diff"), file, copy}).exitCode, 0);

        // A second run has nothing to remove and still reports it, with the plural form for zero.
        run = runTool({QStringLiteral("dedupe"), file});
        QVERIFY(run.err.contains("removed 0 entries"));
    }

    void mergeAppendsInOrder()
    {
        TableFixture fixture;
        const QString first = fixture.write(QStringLiteral("1.txt.strings.bin"),
                                            {{key("a"), key("1")}, {key("b"), key("2")}});
        const QString second = fixture.write(QStringLiteral("2.json"), {{key("a"), key("3")}});
        const QString third = fixture.write(QStringLiteral("3.txt"), {{key("c"), key("4")}});
        const QString output = fixture.path(QStringLiteral("all.txt.strings.bin"));
        // Inputs in all three formats are appended in argument order. The repeated key "a" stays,
        // so merge does not dedupe.
        const ToolRun run =
            runTool({QStringLiteral("merge"), first, second, third, QStringLiteral("-o"), output});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(fixture.readBinary(QStringLiteral("all.txt.strings.bin")),
                 (EntryList{{key("a"), key("1")},
                            {key("b"), key("2")},
                            {key("a"), key("3")},
                            {key("c"), key("4")}}));
    }

    void diffComparesByKey_data()
    {
        QTest::addColumn<EntryList>("a");
        QTest::addColumn<EntryList>("b");
        QTest::addColumn<QByteArray>("out");
        const EntryList base = {
            {key("same"), key("1")}, {key("gone"), key("2")}, {key("changed"), key("3")}};
        QTest::newRow("identical") << base << base << QByteArray();
        QTest::newRow("order does not matter")
            << base << EntryList{base[2], base[0], base[1]} << QByteArray();
        // Lines begin "- " for a key only in the first table, "~ " for a changed value and "+ "
        // for a key only in the second. The expected output gives the removed key, then the
        // changed one, then the added one.
        QTest::newRow("removed, changed, added") << base
                                                 << EntryList{{key("new"), key("9")},
                                                              {key("changed"), key("33")},
                                                              {key("same"), key("1")}}
                                                 << QByteArray("- gone\n~ changed\n+ new\n");
        // Only the first entry of a key is compared, so differing later repeats print nothing.
        QTest::newRow("only the first entry of a key counts")
            << EntryList{{key("k"), key("1")}, {key("k"), key("2")}}
            << EntryList{{key("k"), key("1")}, {key("k"), key("other")}} << QByteArray();
        QTest::newRow("a later repeat is not a difference")
            << EntryList{{key("k"), key("1")}}
            << EntryList{{key("k"), key("1")}, {key("k"), key("2")}} << QByteArray();
        // Keys are compared exactly, case included. A line feed in a key is shown as \n, so each
        // key stays on one output line.
        QTest::newRow("keys differ in case and line breaks")
            << EntryList{{key("Key"), key("1")}, {key("a\nb"), key("2")}}
            << EntryList{{key("key"), key("1")}} << QByteArray("- Key\n- a\\nb\n+ key\n");
    }

    void diffComparesByKey()
    {
        QFETCH(EntryList, a);
        QFETCH(EntryList, b);
        QFETCH(QByteArray, out);
        TableFixture fixture;
        const ToolRun run =
            runTool({QStringLiteral("diff"), fixture.write(QStringLiteral("a.txt.strings.bin"), a),
                     fixture.write(QStringLiteral("b.json"), b)});
        QCOMPARE(run.out, out);
        // diff exits 1 when it prints a difference and 0 when the tables agree.
        QCOMPARE(run.exitCode, out.isEmpty() ? 0 : 1);
        QVERIFY(run.err.isEmpty());
    }

    void checkFindsEachProblem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem"); // one line or several
        const QString binary = QStringLiteral("t.txt.strings.bin");
        const QString a = QStringLiteral("a");
        const QString v = QStringLiteral("v");
        // Each row holds one kind of damage and the exact line or lines check prints for it. Byte
        // offsets in the messages count from the start of the file.
        QTest::newRow("first header word")
            << binary << leBytes({3, 2048, 0, 0, 0})
            << QStringLiteral("the header word at byte 0 is 3, not 2");
        QTest::newRow("last header word")
            << binary << leBytes({2, 2048, 0, 0xFFFF, 0})
            << QStringLiteral("the header word at byte 6 is 65535, not 0");
        QTest::newRow("negative count")
            << binary << negativeCount
            << QStringLiteral("the entry count 0x8000 is negative as a signed 16-bit number; the "
                              "reader refuses the file");
        QTest::newRow("fewer entries than announced")
            << binary << shortOfEntries
            << QStringLiteral("the file ends after 16 bytes, before the 3 entries its count "
                              "announces are complete");
        // The value's length word announces 3 code units but only one follows, so the file ends
        // inside entry 1.
        QTest::newRow("a text cut by the end")
            << binary << leBytes({2, 2048, 1, 0, 1, a, 3, v})
            << QStringLiteral("the file ends after 16 bytes, before the 1 entry its count "
                              "announces is complete");
        QTest::newRow("an empty file")
            << binary << QByteArray()
            << QStringLiteral("the file ends after 0 bytes, inside its 8-byte header");
        QTest::newRow("closing word missing")
            << binary << leBytes({2, 2048, 1, 0, 1, a, 1, v})
            << QStringLiteral("the closing word 0 after the last entry is missing");
        QTest::newRow("closing word not 0")
            << binary << leBytes({2, 2048, 1, 0, 1, a, 1, v, 7})
            << QStringLiteral("the word after the last entry is 7, not the closing word 0");
        QTest::newRow("bytes after the closing word")
            << binary << leBytes({2, 2048, 0, 0, 0, 5, QByteArray("x")})
            << QStringLiteral("3 bytes follow the closing word");
        QTest::newRow("negative length")
            << binary << leBytes({2, 2048, 1, 0, 0x8001, 1, v, 0})
            << QStringLiteral("entry 1, key at byte 8: the length word 0x8001 is negative as a "
                              "signed 16-bit number; no text is read and the strings after it are "
                              "read out of step");
        // The value announces 3 code units with U+0000 second, so the reader keeps only the one
        // before it.
        QTest::newRow("text cut at U+0000")
            << binary << leBytes({2, 2048, 1, 0, 1, a, 3, v, 0, v, 0})
            << QStringLiteral("entry 1, value at byte 12: the text holds U+0000, where the reader "
                              "cuts it (1 of 3 code units kept)");
        QTest::newRow("key that the text format would cut")
            << binary << leBytes({2, 2048, 1, 0, 3, QStringLiteral("a}b"), 1, v, 0})
            << QStringLiteral("entry 1 (\"a}b\") would not survive the text exchange format: the "
                              "key holds \"}\"");
        QTest::newRow("value that the text format would change")
            << binary << leBytes({2, 2048, 1, 0, 1, a, 3, QStringLiteral("\\n\r"), 0})
            << QStringLiteral("entry 1 (\"a\") would not survive the text exchange format: the "
                              "value holds a carriage return and a backslash-n");
        // Two entries keyed "a", the first with an empty value. The repeat is named by both
        // positions.
        QTest::newRow("repeated key") << binary << leBytes({2, 2048, 2, 0, 1, a, 0, 1, a, 1, v, 0})
                                      << QStringLiteral("entry 2 (\"a\"): the key repeats entry 1");
        QTest::newRow("JSON that is no table")
            << QStringLiteral("t.json") << QByteArray("[{\"key\": \"a\"}]")
            << QStringLiteral("line 1, column 13: the entry lacks its \"value\" member");
        // One problem per format gives two output lines, which checkFindsEachProblem splits and
        // prefixes one by one. A U+0000 in a key is shown as \0.
        QTest::newRow("U+0000 that both formats would lose")
            << QStringLiteral("t.json") << QByteArray("[{\"key\": \"a\\u0000\", \"value\": \"\"}]")
            << QStringLiteral("entry 1 (\"a\\0\") would not survive the text exchange format: the "
                              "key holds U+0000\n"
                              "entry 1 (\"a\\0\") would not survive the binary format: the key "
                              "holds U+0000");
    }

    void checkFindsEachProblem()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        TableFixture fixture;
        const QString file = fixture.writeBytes(name, bytes);
        const ToolRun run = runTool({QStringLiteral("check"), file});
        QString expected;
        // check prints each problem as its own line, after the file's path and ": ".
        for (const QString &line : problem.split(u'\n'))
            expected += file + QStringLiteral(": ") + line + u'\n';
        QCOMPARE(QString::fromUtf8(run.out), expected);
        // check exits 1 for problems in readable files and writes nothing to standard error.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.isEmpty());
    }

    void checkOfCleanAndUnreadableFiles()
    {
        TableFixture fixture;
        const QString clean = fixture.write(QStringLiteral("clean.txt.strings.bin"),
                                            {{key("a"), key("1\n2")}, {key("b"), QString()}});
        const QString text = fixture.write(QStringLiteral("clean.txt"), {{key("a"), key("1")}});
        // Clean files give exit 0 and no output, even with a line feed or an empty value in the
        // binary table.
        ToolRun run = runTool({QStringLiteral("check"), clean, text});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());

        const QString repeated =
            fixture.write(QStringLiteral("r.json"), {{key("a"), key("1")}, {key("a"), key("2")}});
        const QString missing = fixture.path(QStringLiteral("missing.txt.strings.bin"));
        run = runTool({QStringLiteral("check"), missing, repeated, clean});
        QCOMPARE(run.exitCode, 2); // an unreadable file outweighs the problems found
        const QString problem = QStringLiteral(": entry 2 (\"a\"): the key repeats entry 1\n");
        // Problems in readable files still reach standard output beside the missing file's error,
        // and the clean file adds nothing.
        QCOMPARE(run.out, utf8(repeated + problem));
        QVERIFY(run.err.startsWith(diagnosticAbout(missing)));
    }

    void damagedInputIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("command");
        // Both kinds of damage meet each of the five commands that read a table to write or
        // compare it: ten rows in all.
        for (const auto &[damage, bytes] : {std::pair{"negative count", negativeCount},
                                            std::pair{"short of entries", shortOfEntries}}) {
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
        const QString good = fixture.write(QStringLiteral("g.json"), unsorted);
        const QString output = fixture.path(QStringLiteral("out.json"));
        // merge and diff get the good table first, so the damaged file must be caught even after a
        // good one was read. convert, sort and dedupe take only the damaged file.
        QStringList arguments{command, good, damaged};
        if (command == u"convert" || command == u"sort" || command == u"dedupe")
            arguments = {command, damaged};
        if (command == u"convert")
            arguments.append(output);
        if (command == u"merge")
            arguments << QStringLiteral("-o") << output;
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(diagnosticAbout(damaged)), run.err.constData());
        QVERIFY(run.out.isEmpty());
        // The damaged file keeps its bytes, even under sort and dedupe, which rewrite their input
        // in place when given no -o.
        QCOMPARE(readWholeFile(damaged), bytes);
        // Neither convert nor merge may create its output.
        QVERIFY(!QFile::exists(output));
    }

    void textNotInUtf16LeIsRefusedAndKeptWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("looksLike");
        const QString lines = QStringLiteral("{a}b\r\n{c}d\r\n");
        QTest::newRow("UTF-8") << lines.toUtf8() << QByteArray("UTF-8");
        // Swapping each byte pair of the UTF-16LE bytes, mark included, gives the same lines in
        // UTF-16BE with its mark.
        QByteArray bigEndian = leBytes({0xFEFF, lines});
        for (qsizetype i = 0; i + 1 < bigEndian.size(); i += 2)
            std::swap(bigEndian[i], bigEndian[i + 1]);
        QTest::newRow("UTF-16BE with its mark") << bigEndian << QByteArray("UTF-16BE");
        // The right encoding without its byte-order mark is refused too, so the mark is required.
        QTest::newRow("UTF-16LE without its mark")
            << leBytes({lines}) << QByteArray("UTF-16LE without its byte-order mark");
    }

    void textNotInUtf16LeIsRefusedAndKeptWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, looksLike);
        TableFixture fixture;
        const QString file = fixture.writeBytes(QStringLiteral("t.txt"), bytes);
        for (const QString &command : {QStringLiteral("sort"), QStringLiteral("dedupe"),
                                       QStringLiteral("dump"), QStringLiteral("check")}) {
            const ToolRun run = runTool({command, file});
            // check reports the encoding as a problem with exit 1, while the other commands refuse
            // the file with exit 2. The hint naming the encoding may come on either stream, and no
            // command may change the file.
            QCOMPARE(run.exitCode, command == u"check" ? 1 : 2);
            QVERIFY2(run.err.contains(looksLike) || run.out.contains(looksLike),
                     run.err.constData());
            QCOMPARE(readWholeFile(file), bytes);
        }
    }

    void rewriteInPlaceRefusesToDropTextLines_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("sort") << QStringLiteral("sort");
        QTest::newRow("dedupe") << QStringLiteral("dedupe");
    }

    void rewriteInPlaceRefusesToDropTextLines()
    {
        QFETCH(QString, command);
        TableFixture fixture;
        // A UTF-16LE text with its mark, two entries and two lines that hold no entry. One line
        // starts with "¬", which lossyConversionIsRefused treats as a comment sign; the other is a
        // stray line.
        const QByteArray bytes =
            leBytes({0xFEFF, QStringLiteral("\u00AC keep me\r\n{b}2\r\nstray\r\n{a}1\r\n")});
        const QString file = fixture.writeBytes(QStringLiteral("t.txt"), bytes);

        // An in-place rewrite would drop those two lines, so it is refused with exit 2 and the
        // file keeps its bytes.
        ToolRun run = runTool({command, file});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("2 lines hold no entry"), run.err.constData());
        QCOMPARE(readWholeFile(file), bytes);

        // check reports the same two lines as a problem on standard output.
        run = runTool({QStringLiteral("check"), file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("2 lines hold no entry"), run.out.constData());

        const QString copy = fixture.path(QStringLiteral("copy.txt"));
        // Writing to another file is allowed and only warns about the loss. The input still keeps
        // its bytes.
        run = runTool({command, file, QStringLiteral("-o"), copy});
        QVERIFY2(run.exitCode == 0 && run.err.contains("2 lines hold no entry"),
                 run.err.constData());
        QCOMPARE(readWholeFile(file), bytes);

        // --allow-lossy lets the in-place rewrite go ahead, and the result equals the copy written
        // with -o.
        run = runTool({command, QStringLiteral("--allow-lossy"), file});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(readWholeFile(file), readWholeFile(copy));
    }

    void unwritableOutputKeepsOldFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("parent is a regular file") << QStringLiteral("parent-file");
        QTest::newRow("folder at the output's name") << QStringLiteral("folder");
        // The number after "full-" is the file-size limit in 512-byte blocks: 0, 8 (4 KiB) and 128
        // (64 KiB). So the write fails at its start or part way through.
        QTest::newRow("full disk, nothing written") << QStringLiteral("full-0");
        QTest::newRow("full disk after 4 KiB") << QStringLiteral("full-8");
        QTest::newRow("full disk after 64 KiB") << QStringLiteral("full-128");
    }

    void unwritableOutputKeepsOldFile()
    {
        QFETCH(QString, setup);
        TableFixture fixture;
        EntryList big;
        // 3000 entries with 30-character values make a JSON output well beyond the 64 KiB limit,
        // so each limit is reached during the write.
        for (int i = 0; i < 3000; ++i)
            big.append({QString::number(i), QString(30, QChar(u'v'))});
        const QString input = fixture.write(QStringLiteral("in.txt.strings.bin"), big);
        // The existing out.json is the old file that a failed convert must keep.
        QString output = fixture.write(QStringLiteral("out.json"), unsorted);
        const QByteArray old = readWholeFile(output);
        ToolRun run;
        if (setup.startsWith(u"full-")) {
            run =
                runToolOnFullDisk(setup.mid(5).toInt(), {QStringLiteral("convert"), input, output});
        } else {
            // A path under out.json asks to use a regular file as a folder, so the output cannot
            // even be created.
            if (setup == u"parent-file")
                output = fixture.path(QStringLiteral("out.json/inner.json"));
            else
                QVERIFY(QDir().mkpath(output = fixture.path(QStringLiteral("folder.json"))));
            run = runTool({QStringLiteral("convert"), input, output});
        }
        QCOMPARE(run.exitCode, 2);
        // The diagnostic names the path the tool was asked to write: out.json for a full disk, the
        // inner path or folder.json otherwise.
        QVERIFY2(run.err.startsWith(diagnosticAbout(output)), run.err.constData());
        // out.json keeps its old bytes in every setup, even when a full disk stopped the tool part
        // way through writing it.
        QCOMPARE(readWholeFile(fixture.path(QStringLiteral("out.json"))), old);
        QStringList expectedFiles{QStringLiteral("in.txt.strings.bin"), QStringLiteral("out.json")};
        if (setup == u"folder")
            expectedFiles.prepend(QStringLiteral("folder.json"));
        // No temporary or partial file is left behind. Only the folder made by the folder setup is
        // added, and it sorts first.
        QCOMPARE(fixture.files(), expectedFiles);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
