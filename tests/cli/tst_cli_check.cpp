/*
 * Runs the tool's check command on files written by a TableFixture and compares every printed
 * line. checkFindsEachProblem writes a data row's raw bytes, binary tables or, for the t.json
 * rows, JSON text. It expects each problem line prefixed with the path and exit code 1.
 * checkOfCleanAndUnreadableFiles covers the other outcomes: no output and 0 for clean files, and 2
 * when a path cannot be read.
 */
#include "sampletables.h"
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

// check: every problem of a binary file's layout or of its entries, one line each.
class TestCliCheck : public QObject
{
    Q_OBJECT

private slots:
    void checkFindsEachProblem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem"); // one line or several
        const QString binary = QStringLiteral("t.txt.strings.bin");
        const QString a = QStringLiteral("a");
        const QString v = QStringLiteral("v");
        // leBytes numbers are 16-bit words, so the header is 8 bytes: 2 at byte 0, 2048 at byte 2,
        // the entry count at byte 4 and 0 at byte 6; an empty table then ends with the closing
        // word 0.
        QTest::newRow("first header word")
            << binary << leBytes({3, 2048, 0, 0, 0})
            << QStringLiteral("the header word at byte 0 is 3, not 2");
        QTest::newRow("last header word")
            << binary << leBytes({2, 2048, 0, 0xFFFF, 0})
            << QStringLiteral("the header word at byte 6 is 65535, not 0");
        QTest::newRow("negative count")
            << binary << negativeCountFile
            << QStringLiteral("the entry count 0x8000 is negative as a signed 16-bit number; the "
                              "reader refuses the file");
        QTest::newRow("fewer entries than announced")
            << binary << shortOfEntriesFile
            << QStringLiteral("the file ends after 16 bytes, before the 3 entries its count "
                              "announces are complete");
        // 8 header bytes, the key length and "a" at 2 bytes each, the value length 2 more, then
        // one 2-byte code unit of the 3 announced: 16 bytes in all.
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
        // The closing word ends at byte 10; the word 5 (2 bytes) and the raw byte "x" (1 byte)
        // after it give the 3 bytes reported.
        QTest::newRow("bytes after the closing word")
            << binary << leBytes({2, 2048, 0, 0, 0, 5, QByteArray("x")})
            << QStringLiteral("3 bytes follow the closing word");
        // Only this line is expected: nothing read out of step after the bad length is reported.
        QTest::newRow("negative length")
            << binary << leBytes({2, 2048, 1, 0, 0x8001, 1, v, 0})
            << QStringLiteral("entry 1, key at byte 8: the length word 0x8001 is negative as a "
                              "signed 16-bit number; no text is read and the strings after it are "
                              "read out of step");
        // Positions name the length word: key length at 8, "a" at 10, value length at 12; of the
        // value's 3 units v, U+0000, v, only the first is kept.
        QTest::newRow("text cut at U+0000")
            << binary << leBytes({2, 2048, 1, 0, 1, a, 3, v, 0, v, 0})
            << QStringLiteral("entry 1, value at byte 12: the text holds U+0000, where the reader "
                              "cuts it (1 of 3 code units kept)");
        QTest::newRow("key that the text format would cut")
            << binary << leBytes({2, 2048, 1, 0, 3, QStringLiteral("a}b"), 1, v, 0})
            << QStringLiteral("entry 1 (\"a}b\") would not survive the text exchange format: the "
                              "key holds \"}\"");
        // "\\n\r" is a backslash, an n and a carriage return, 3 code units to match the length
        // word 3.
        QTest::newRow("value that the text format would change")
            << binary << leBytes({2, 2048, 1, 0, 1, a, 3, QStringLiteral("\\n\r"), 0})
            << QStringLiteral("entry 1 (\"a\") would not survive the text exchange format: the "
                              "value holds a carriage return and a backslash-n");
        QTest::newRow("repeated key") << binary << leBytes({2, 2048, 2, 0, 1, a, 0, 1, a, 1, v, 0})
                                      << QStringLiteral("entry 2 (\"a\"): the key repeats entry 1");
        // Column 13 is the entry's closing brace: [ is 1, { is 2, "key" ends at 7, the colon and
        // space are 8 and 9, "a" ends at 12.
        QTest::newRow("JSON that is no table")
            << QStringLiteral("t.json") << QByteArray("[{\"key\": \"a\"}]")
            << QStringLiteral("line 1, column 13: the entry lacks its \"value\" member");
        // One entry can give a line for each format, the text exchange format first.
        QTest::newRow("U+0000 that both formats would lose")
            << QStringLiteral("t.json") << QByteArray("[{\"key\": \"a\\u0000\", \"value\": \"\"}]")
            << QStringLiteral("entry 1 (\"a\\0\") would not survive the text exchange format: the "
                              "key holds U+0000\n"
                              "entry 1 (\"a\\0\") would not survive the binary format: the key "
                              "holds U+0000");
        // What the formats would lose comes before the repeat, entry by entry.
        QTest::newRow("a repeated key that both formats would lose")
            << QStringLiteral("t.json")
            << QByteArray(
                   "[{\"key\": \"a\\r\", \"value\": \"\"}, {\"key\": \"b\", \"value\": \"\"}, "
                   "{\"key\": \"a\\r\", \"value\": \"\\u0000\"}]")
            << QStringLiteral("entry 1 (\"a\\r\") would not survive the text exchange format: the "
                              "key holds a carriage return\n"
                              "entry 3 (\"a\\r\") would not survive the text exchange format: the "
                              "key holds a carriage return; the value holds U+0000\n"
                              "entry 3 (\"a\\r\") would not survive the binary format: the value "
                              "holds U+0000\n"
                              "entry 3 (\"a\\r\"): the key repeats entry 1");
    }

    void checkFindsEachProblem()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        TableFixture fixture;
        const QString file = fixture.writeBytes(name, bytes);
        QVERIFY(!file.isEmpty());
        const ToolRun run = runTool({QStringLiteral("check"), file});
        // Each line of the row's problem becomes its own output line, prefixed with the file's
        // path and ": ".
        QString expected;
        for (const QString &line : problem.split(u'\n'))
            expected += file + QStringLiteral(": ") + line + u'\n';
        QCOMPARE(QString::fromUtf8(run.out), expected);
        // Any problem found gives exit code 1, with nothing on standard error.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.isEmpty());
    }

    void checkOfCleanAndUnreadableFiles()
    {
        TableFixture fixture;
        // A line feed in a value and an empty value both pass in the binary format.
        const QString clean = fixture.write(QStringLiteral("clean.txt.strings.bin"),
                                            {{u"a"_s, u"1\n2"_s}, {u"b"_s, QString()}});
        QVERIFY(!clean.isEmpty());
        const QString text = fixture.write(QStringLiteral("clean.txt"), {{u"a"_s, u"1"_s}});
        QVERIFY(!text.isEmpty());
        // Clean files print nothing at all, not even a header, and exit 0.
        ToolRun run = runTool({QStringLiteral("check"), clean, text});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());

        // Both "a" entries reach the file, so check has a repeat to report.
        const QString repeated =
            fixture.write(QStringLiteral("r.json"), {{u"a"_s, u"1"_s}, {u"a"_s, u"2"_s}});

        QVERIFY(!repeated.isEmpty());
        // A path in the fixture folder that is never written, so it cannot be read.
        const QString missing = fixture.path(QStringLiteral("missing.txt.strings.bin"));
        // The unreadable file comes first, yet the files after it are still checked and the repeat
        // is still printed.
        run = runTool({QStringLiteral("check"), missing, repeated, clean});
        QCOMPARE(run.exitCode, 2); // an unreadable file outweighs the problems found
        const QString problem = QStringLiteral(": entry 2 (\"a\"): the key repeats entry 1\n");
        QCOMPARE(run.out, QString(repeated + problem).toUtf8());
        // The missing file's diagnostic is on standard error; standard output holds only the
        // repeated key's line, and clean adds nothing.
        QVERIFY(run.err.startsWith(diagnosticAbout(missing)));
    }
};

QTEST_GUILESS_MAIN(TestCliCheck)
#include "tst_cli_check.moc"
