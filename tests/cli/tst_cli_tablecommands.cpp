/*
 * Runs the command-line tool as a separate process on tables written by TableFixture, then checks
 * its exit code, its standard output and error, and the bytes of the files afterward. Each test
 * writes its inputs into a fresh fixture folder and calls runTool one or more times in order. It
 * reads results back as raw bytes or, for binary tables, as entries through readBinary. Each
 * data-driven test pairs a _data function that adds rows with a test that fetches the columns by
 * the same names. In these tests exit code 0 is success, 1 is a finding from check or diff, and 2
 * is a refusal after which the input is checked to be byte for byte as it was.
 */
#include "sampletables.h"
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

// The commands that work on tables: sort, dedupe, merge and diff.
class TestCliTableCommands : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the extra options and the values of the sorted entries, read in order and
    // joined. The dedupe test shows the keys of unsortedTable. The expected strings then imply a
    // stable sort by code unit: ascending puts the empty key first, then B, a, b, giving
    // 5,2,3,1,4. The two entries keyed b keep 1 before 4 in both directions, so descending gives
    // 1,4,3,2,5.
    void sortOrdersByKey_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("values");
        QTest::newRow("ascending, stable") << QStringList{} << QStringLiteral("52314");
        QTest::newRow("descending, stable")
            << QStringList{QStringLiteral("--descending")} << QStringLiteral("14325");
    }

    void sortOrdersByKey()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, values);
        TableFixture fixture;
        // The input is named in upper case and the copy in lower case, yet both runs must treat
        // the file as a binary table that readBinary can read back.
        const QString file = fixture.write(QStringLiteral("T.TXT.STRINGS.BIN"), unsortedTable);
        QVERIFY(!file.isEmpty());
        // Kept so the next check can show that sorting with -o leaves the input untouched.
        const QByteArray before = readWholeFile(file);
        const QString copy = fixture.path(QStringLiteral("sorted.txt.strings.bin"));

        ToolRun run = runTool(
            QStringList{QStringLiteral("sort"), file, QStringLiteral("-o"), copy} + options);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(readWholeFile(file), before);

        // The options now come before the file, so their position must not matter; the in-place
        // result must equal the -o copy byte for byte.
        run = runTool(QStringList{QStringLiteral("sort")} + options + QStringList{file});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(readWholeFile(file), readWholeFile(copy));
        QString got;
        for (const auto &entry : fixture.readBinary(QStringLiteral("T.TXT.STRINGS.BIN")))
            got += entry.second;
        QCOMPARE(got, values);
        // Only the input and the copy remain: neither run may leave another file in the folder.
        QCOMPARE(fixture.files().size(), 2);
    }

    // The first run writes a JSON file with --output and reports its one removal on standard
    // error, printing nothing on standard output. The second run removes in place, keeping the
    // first entry of each key where it stood. Its result must then match the JSON copy, shown by
    // diff exiting 0 across the two formats.
    void dedupeKeepsFirstOfEachKey()
    {
        TableFixture fixture;
        const QString file = fixture.write(QStringLiteral("t.txt.strings.bin"), unsortedTable);
        QVERIFY(!file.isEmpty());
        const QString copy = fixture.path(QStringLiteral("clean.json"));
        ToolRun run = runTool({QStringLiteral("dedupe"), file, QStringLiteral("--output"), copy});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.err,
                 diagnosticAbout(file) + "removed 1 entry whose key repeats an earlier one\n");
        QVERIFY(run.out.isEmpty());

        run = runTool({QStringLiteral("dedupe"), file});
        QCOMPARE(run.exitCode, 0);
        const EntryList expected = {
            {u"b"_s, u"1"_s}, {u"B"_s, u"2"_s}, {u"a"_s, u"3"_s}, {QString(), u"5"_s}};
        QCOMPARE(fixture.readBinary(QStringLiteral("t.txt.strings.bin")), expected);
        QCOMPARE(runTool({QStringLiteral("diff"), file, copy}).exitCode, 0);

        // A repeated in-place dedupe finds no repeats and must stay silent.
        run = runTool({QStringLiteral("dedupe"), file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData()); // nothing removed, nothing said
    }

    // Three inputs in three formats are merged into one binary table: entries follow argument
    // order, then file order, and the repeated key a keeps both of its values.
    void mergeAppendsInOrder()
    {
        TableFixture fixture;
        const QString first = fixture.write(QStringLiteral("1.txt.strings.bin"),
                                            {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}});
        QVERIFY(!first.isEmpty());
        const QString second = fixture.write(QStringLiteral("2.json"), {{u"a"_s, u"3"_s}});
        QVERIFY(!second.isEmpty());
        const QString third = fixture.write(QStringLiteral("3.txt"), {{u"c"_s, u"4"_s}});
        QVERIFY(!third.isEmpty());
        const QString output = fixture.path(QStringLiteral("all.txt.strings.bin"));
        const ToolRun run =
            runTool({QStringLiteral("merge"), first, second, third, QStringLiteral("-o"), output});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(
            fixture.readBinary(QStringLiteral("all.txt.strings.bin")),
            (EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"a"_s, u"3"_s}, {u"c"_s, u"4"_s}}));
    }

    // Each row gives table A, written as binary, table B, written as JSON, the extra options and
    // the exact standard output. The markers are > for a move, - removed, ~ changed, + added, and
    // * for a key whose repeats differ, with its count in each table.
    void diffComparesByKey_data()
    {
        QTest::addColumn<EntryList>("a");
        QTest::addColumn<EntryList>("b");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("out");
        const EntryList base = {{u"same"_s, u"1"_s}, {u"gone"_s, u"2"_s}, {u"changed"_s, u"3"_s}};
        const QStringList none;
        QTest::newRow("identical") << base << base << none << QByteArray();
        // Only changed leaves its place among the shared keys, so a single move line is printed
        // rather than one for each shifted key.
        QTest::newRow("a key moved to the top is one move")
            << base << EntryList{base[2], base[0], base[1]} << none << QByteArray("> changed\n");
        QTest::newRow("removed, changed, added")
            << base << EntryList{{u"new"_s, u"9"_s}, {u"changed"_s, u"33"_s}, {u"same"_s, u"1"_s}}
            << none << QByteArray("> same\n- gone\n~ changed\n+ new\n");
        // With --values each changed key is followed by its old and new value, indented, with the
        // line feed printed as a backslash and n.
        QTest::newRow("values shown, escaped")
            << EntryList{{u"k"_s, u"old\nline"_s}} << EntryList{{u"k"_s, u"new"_s}}
            << QStringList{u"--values"_s} << QByteArray("~ k\n  - old\\nline\n  + new\n");
        QTest::newRow("a repeat's value changed")
            << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"2"_s}}
            << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"other"_s}} << none
            << QByteArray("* k (2 in A, 2 in B)\n");
        QTest::newRow("a repeat added")
            << EntryList{{u"k"_s, u"1"_s}} << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"2"_s}} << none
            << QByteArray("* k (1 in A, 2 in B)\n");
        // Each key's own entries keep their values and order; only their interleaving with x
        // changes, which is reported as one line naming no key.
        QTest::newRow("a repeat moved among other keys")
            << EntryList{{u"k"_s, u"1"_s}, {u"x"_s, u"2"_s}, {u"k"_s, u"3"_s}}
            << EntryList{{u"k"_s, u"1"_s}, {u"k"_s, u"3"_s}, {u"x"_s, u"2"_s}} << none
            << QByteArray("> (repeated entries stand in another order)\n");
        // Keys match by exact code units, so Key and key differ, and a line break inside a key is
        // escaped in the output.
        QTest::newRow("keys differ in case and line breaks")
            << EntryList{{u"Key"_s, u"1"_s}, {u"a\nb"_s, u"2"_s}} << EntryList{{u"key"_s, u"1"_s}}
            << none << QByteArray("- Key\n- a\\nb\n+ key\n");
    }

    void diffComparesByKey()
    {
        QFETCH(EntryList, a);
        QFETCH(EntryList, b);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, out);
        TableFixture fixture;
        const QString first = fixture.write(QStringLiteral("a.txt.strings.bin"), a);
        const QString second = fixture.write(QStringLiteral("b.json"), b);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        const ToolRun run =
            runTool(QStringList{QStringLiteral("diff")} + options + QStringList{first, second});
        QCOMPARE(run.out, out);
        // Any output means a difference and exit code 1, a pure move included; identical tables
        // print nothing and exit 0.
        QCOMPARE(run.exitCode, out.isEmpty() ? 0 : 1);
        QVERIFY(run.err.isEmpty());
    }

    // Each row holds text bytes that are not UTF-16LE with a byte-order mark, and the words the
    // tool must use to name what it found instead.
    void textNotInUtf16LeIsRefusedAndKeptWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("looksLike");
        const QString lines = QStringLiteral("{a}b\r\n{c}d\r\n");
        QTest::newRow("UTF-8") << lines.toUtf8() << QByteArray("UTF-8");
        // Swapping each pair of bytes in the little-endian form, the mark included, gives the
        // big-endian form.
        QByteArray bigEndian = leBytes({0xFEFF, lines});
        for (qsizetype i = 0; i + 1 < bigEndian.size(); i += 2)
            std::swap(bigEndian[i], bigEndian[i + 1]);
        QTest::newRow("UTF-16BE with its mark") << bigEndian << QByteArray("UTF-16BE");
        QTest::newRow("UTF-16LE without its mark")
            << leBytes({lines}) << QByteArray("UTF-16LE without its byte-order mark");
        // An empty file has no mark either, and must be named as empty rather than as some
        // encoding.
        QTest::newRow("empty") << QByteArray() << QByteArray("; it is empty");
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
            // check reports the problem and exits 1; the commands that read or rewrite the table
            // refuse with 2.
            QCOMPARE(run.exitCode, command == u"check" ? 1 : 2);
            // check prints its findings on standard output and the others print diagnostics on
            // standard error, so either stream may hold the words.
            QVERIFY2(run.err.contains(looksLike) || run.out.contains(looksLike),
                     run.err.constData());
            // Not even the rewriting commands may touch the file.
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
        // The line starting with U+00AC and the stray line hold no entry, so rewriting the table
        // from its entries would lose both.
        const QByteArray bytes =
            leBytes({0xFEFF, QStringLiteral("\u00AC keep me\r\n{b}2\r\nstray\r\n{a}1\r\n")});
        const QString file = fixture.writeBytes(QStringLiteral("t.txt"), bytes);

        // In place, the loss is refused with exit 2 and the file keeps its bytes.
        ToolRun run = runTool({command, file});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("2 lines hold no entry"), run.err.constData());
        QCOMPARE(readWholeFile(file), bytes);

        run = runTool({QStringLiteral("check"), file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("2 lines hold no entry"), run.out.constData());

        // Writing elsewhere succeeds with the same warning, since the input keeps its lines.
        const QString copy = fixture.path(QStringLiteral("copy.txt"));
        run = runTool({command, file, QStringLiteral("-o"), copy});
        QVERIFY2(run.exitCode == 0 && run.err.contains("2 lines hold no entry"),
                 run.err.constData());
        QCOMPARE(readWholeFile(file), bytes);

        // --allow-lossy accepts the loss in place; the result must equal what -o wrote.
        run = runTool({command, QStringLiteral("--allow-lossy"), file});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(readWholeFile(file), readWholeFile(copy));
    }

    // A rewrite of the input is known by the file, not by how its name is spelled, and a binary
    // file's data past the entries its count announces is as much at stake as a text file's
    // comments.
    void rewriteOfTheInputUnderAnyNameKeepsWhatTheTableLacks_data()
    {
        // Each row names the input file, its bytes, a command whose output resolves to that same
        // input, and the text expected for what would be lost.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("command"); // IN and FOLDER stand for the paths
        QTest::addColumn<QByteArray>("passedOver");
        const QByteArray text = leBytes({0xFEFF, u"\u00AC keep me\r\n{b}2\r\nstray\r\n{a}1\r\n"_s});
        const QByteArray lines("2 lines hold no entry");
        const auto textRow = [&](const char *name, const QStringList &command) {
            QTest::newRow(name) << u"t.txt"_s << text << command << lines;
        };
        // Each text row reaches the input through another spelling: a ./ segment, a walk up to the
        // parent and back by the folder's own name, a symbolic link, the same path twice, and
        // merge's output named as one of its inputs.
        textRow("sort -o ./", {u"sort"_s, u"IN"_s, u"-o"_s, u"FOLDER/./t.txt"_s});
        textRow("sort -o through the parent",
                {u"sort"_s, u"IN"_s, u"-o"_s, u"FOLDER/../FOLDERNAME/t.txt"_s});
        textRow("dedupe -o a symbolic link",
                {u"dedupe"_s, u"IN"_s, u"-o"_s, u"FOLDER/alias.txt"_s});
        textRow("convert onto itself", {u"convert"_s, u"IN"_s, u"IN"_s});
        textRow("merge into one of its inputs",
                {u"merge"_s, u"IN"_s, u"FOLDER/x.json"_s, u"-o"_s, u"IN"_s});
        // The count says 1, the file holds 2 entries: the second is never read.
        const QByteArray countTooLow =
            leBytes({2, 2048, 1, 0, 1, u"b"_s, 1, u"2"_s, 1, u"a"_s, 1, u"1"_s, 0});
        QTest::newRow("binary sort in place")
            << u"t.txt.strings.bin"_s << countTooLow << QStringList{u"sort"_s, u"IN"_s}
            << QByteArray("8 bytes after the closing word are not read");
    }

    void rewriteOfTheInputUnderAnyNameKeepsWhatTheTableLacks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, command);
        QFETCH(QByteArray, passedOver);
        TableFixture fixture;
        const QString file = fixture.writeBytes(name, bytes);
        // x.json is the second input of the merge row; it and the link alias.txt are made for
        // every row.
        QVERIFY(!fixture.write(u"x.json"_s, {{u"x"_s, u"9"_s}}).isEmpty());
        QVERIFY(QFile::link(file, fixture.path(u"alias.txt"_s)));
        // FOLDERNAME is replaced before FOLDER because FOLDER is its prefix: the other order would
        // turn FOLDERNAME into the folder path followed by NAME.
        for (QString &argument : command)
            argument.replace(u"IN"_s, file)
                .replace(u"FOLDERNAME"_s, QFileInfo(fixture.folder()).fileName())
                .replace(u"FOLDER"_s, fixture.folder());

        ToolRun run = runTool(command);
        // Every spelling must be recognized as the input: exit 2, a message naming what would be
        // lost and that nothing was written, and the file's bytes unchanged.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(passedOver) && run.err.contains("nothing written"),
                 run.err.constData());
        QCOMPARE(readWholeFile(file), bytes);

        // With --allow-lossy appended, the rewrite goes ahead and the file's bytes change.
        run = runTool(command + QStringList{u"--allow-lossy"_s});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(readWholeFile(file) != bytes);
    }
};

QTEST_GUILESS_MAIN(TestCliTableCommands)
#include "tst_cli_tablecommands.moc"
