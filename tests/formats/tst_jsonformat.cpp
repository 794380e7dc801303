/*
 * Exercises the JSON table writer and reader entirely through in-memory buffers. It checks the
 * exact bytes written for chosen entries and that those bytes read back, that every UTF-16 code
 * unit survives a round trip, that each accepted input form reads as expected, and that each
 * rejected input gives a message with its line and column. A rejected read must leave the table
 * and its cursor as they were. writeToBytes and readFromBytes wrap writeJsonTable and
 * readJsonTable, while fillTable and entriesOf convert between entry lists and tables.
 */
#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QBuffer>
#include <QTest>

using namespace Quillet;

namespace {

// On failure the bytes carry "failed: " and the writer's error, so a comparison against the
// expected JSON prints the reason instead of an empty array.
QByteArray writeToBytes(StringTable &table)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const WriteResult result = writeJsonTable(buffer, table);
    return result.ok ? buffer.data() : QByteArray("failed: ") + result.error.toUtf8();
}

// The bytes are set before the buffer is opened read-only, so reading starts at the first byte;
// the reader's error is copied out whether or not the read succeeded.
bool readFromBytes(const QByteArray &bytes, StringTable &table, QString &error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const ReadResult read = readJsonTable(buffer, table);
    error = read.error;
    return read.ok;
}

// Serves both as the expected result of several accepted forms and as the starting contents that a
// rejected read must leave untouched.
const EntryList twoEntries = {{QStringLiteral("a"), QStringLiteral("1")},
                              {QStringLiteral("b"), QStringLiteral("2")}};

} // namespace

class TestJsonFormat : public QObject
{
    Q_OBJECT

private slots:
    // The written layout is "[" and a line feed, then one entry per line indented by two spaces as
    // {"key": ..., "value": ...} with a comma after every entry but the last, then "]" and a line
    // feed; an empty table is "[]" and a line feed.
    void writesExactBytes_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty table") << EntryList{} << QByteArray("[]\n");
        QTest::newRow("two entries, one per line")
            << EntryList{{QStringLiteral("A"), QStringLiteral("bc")}, {QString(), QString()}}
            << QByteArray("[\n  {\"key\": \"A\", \"value\": \"bc\"},\n"
                          "  {\"key\": \"\", \"value\": \"\"}\n]\n");
        QTest::newRow("quote, backslash, line breaks, tab")
            << EntryList{{QStringLiteral("\"\\"), QStringLiteral("a\nb\r\tc")}}
            << QByteArray("[\n  {\"key\": \"\\\"\\\\\", \"value\": \"a\\nb\\r\\tc\"}\n]\n");
        QTest::newRow("other control characters and DEL escaped")
            << EntryList{{units({0x0000, 0x0001, 0x0008, 0x000C, 0x001F}), units({0x007F})}}
            << QByteArray("[\n  {\"key\": \"\\u0000\\u0001\\u0008\\u000c\\u001f\", "
                          "\"value\": \"\\u007f\"}\n]\n");
        QTest::newRow("non-ASCII as UTF-8")
            << EntryList{{QStringLiteral("é€"), QStringLiteral("\U0001F600")}}
            << QByteArray("[\n  {\"key\": \"\xC3\xA9\xE2\x82\xAC\", "
                          "\"value\": \"\xF0\x9F\x98\x80\"}\n]\n");
        // A surrogate without its partner cannot be written as UTF-8, so each one is escaped on
        // its own, even in a reversed pair such as DC00 followed by D800.
        QTest::newRow("lone surrogates escaped")
            << EntryList{{units({0xD800}), units({0xDC00, 0xD800, u'x', 0xDBFF})}}
            << QByteArray("[\n  {\"key\": \"\\ud800\", "
                          "\"value\": \"\\udc00\\ud800x\\udbff\"}\n]\n");
        // These noncharacter and byte-order-mark code points are valid scalar values and are
        // written as raw UTF-8, not escaped.
        QTest::newRow("U+FFFF and U+FEFF as UTF-8")
            << EntryList{{units({0xFFFF}), units({0xFEFF})}}
            << QByteArray("[\n  {\"key\": \"\xEF\xBF\xBF\", \"value\": \"\xEF\xBB\xBF\"}\n]\n");
    }

    void writesExactBytes()
    {
        QFETCH(EntryList, entries);
        QFETCH(QByteArray, json);
        StringTable table;
        fillTable(table, entries);
        // The cursor is rewound before writing; after the write it is expected on the last entry.
        table.rewind();
        QCOMPARE(writeToBytes(table), json);
        QCOMPARE(table.currentEntry(), table.lastEntry());
        StringTable readBack;
        QString error;
        // Reading the expected bytes back makes each row test the reader as well as the writer.
        QVERIFY2(readFromBytes(json, readBack, error), qPrintable(error));
        QCOMPARE(entriesOf(readBack), entries);
    }

    void everyCodeUnitRoundTrips()
    {
        // Every code unit in order, so each surrogate stands next to others of its kind, and a
        // scrambled order, so high and low surrogates also meet as pairs and reversed pairs.
        QString ordered;
        QString scrambled;
        // The counter is a uint, because a char16_t counter could never exceed 0xFFFF and the loop
        // would not end.
        for (uint unit = 0; unit <= 0xFFFF; ++unit) {
            ordered.append(QChar(char16_t(unit)));
            // Multiplying by the odd number 40503 modulo 65536 is a bijection, so every code unit
            // still appears exactly once. For example, unit 0 maps to 7 and unit 1 maps to 40510.
            scrambled.append(QChar(char16_t((unit * 40503u + 7u) & 0xFFFF)));
        }
        // In pieces a table's text can hold.
        EntryList entries;
        // The 65536 units are cut into pieces of binaryFormatMaxLength each, the last one shorter,
        // since no single key or value may be longer.
        for (qsizetype at = 0; at < ordered.size(); at += binaryFormatMaxLength)
            entries.append(
                {ordered.mid(at, binaryFormatMaxLength), scrambled.mid(at, binaryFormatMaxLength)});
        // One extra entry pairs 999 scrambled units with the last three ordered ones, U+FFFD to
        // U+FFFF.
        entries.append({scrambled.left(999), ordered.right(3)});
        StringTable table;
        fillTable(table, entries);
        StringTable readBack;
        QString error;
        QVERIFY2(readFromBytes(writeToBytes(table), readBack, error), qPrintable(error));
        QCOMPARE(entriesOf(readBack), entries);
    }

    // White space around every token, members in either order, escapes inside member names, every
    // short escape including \/, hex digits in either case, escaped surrogates kept exactly as
    // given, UTF-8 of one to four bytes, and a leading byte-order mark.
    void readsEveryAcceptedForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<EntryList>("expected");
        QTest::newRow("empty array with white space")
            << QByteArray(" \t\r\n[ \n ]\r\n") << EntryList{};
        QTest::newRow("no white space at all")
            << QByteArray("[{\"key\":\"a\",\"value\":\"1\"},{\"key\":\"b\",\"value\":\"2\"}]")
            << twoEntries;
        QTest::newRow("value before key")
            << QByteArray(
                   "[{\"value\": \"1\", \"key\": \"a\"}, {\"value\": \"2\", \"key\": \"b\"}]")
            << twoEntries;
        QTest::newRow("escaped member names")
            << QByteArray("[{\"k\\u0065y\": \"a\", \"valu\\u0065\": \"1\"},"
                          "{\"key\": \"b\", \"value\": \"2\"}]")
            << twoEntries;
        QTest::newRow("every short escape")
            << QByteArray("[{\"key\": \"\\\"\\\\\\/\", \"value\": \"\\b\\f\\n\\r\\t\"}]")
            << EntryList{{QStringLiteral("\"\\/"), QStringLiteral("\b\f\n\r\t")}};
        QTest::newRow("unicode escapes in either case")
            << QByteArray("[{\"key\": \"\\u00e9\\u00E9\", \"value\": \"\\u0000\"}]")
            << EntryList{{QStringLiteral("éé"), units({0x0000})}};
        QTest::newRow("escaped surrogate pair and lone halves")
            << QByteArray("[{\"key\": \"\\ud83d\\ude00\", \"value\": \"\\ude00\\ud83d\"}]")
            << EntryList{{QStringLiteral("\U0001F600"), units({0xDE00, 0xD83D})}};
        // The four-byte sequences decode to U+10000 and U+10FFFF, which become the surrogate pairs
        // D800 DC00 and DBFF DFFF in the expected value.
        QTest::newRow("UTF-8 of every length")
            << QByteArray("[{\"key\": \"\x7F\xC2\x80\xDF\xBF\", "
                          "\"value\": \"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80"
                          "\xF4\x8F\xBF\xBF\"}]")
            << EntryList{{units({0x7F, 0x80, 0x7FF}),
                          units({0x800, 0xD7FF, 0xE000, 0xD800, 0xDC00, 0xDBFF, 0xDFFF})}};
        QTest::newRow("leading byte-order mark")
            << QByteArray("\xEF\xBB\xBF[{\"key\": \"a\", \"value\": \"1\"}, "
                          "{\"key\": \"b\", \"value\": \"2\"}]")
            << twoEntries;
    }

    void readsEveryAcceptedForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(EntryList, expected);
        StringTable table;
        // The table starts with an "old" entry that is absent from every expectation, so a
        // successful read must replace the table's contents rather than add to them.
        fillTable(table, {{QStringLiteral("old"), QString()}});
        QString error;
        QVERIFY2(readFromBytes(json, table, error), qPrintable(error));
        QCOMPARE(entriesOf(table), expected);
        // After a successful read the cursor is expected on the last entry read.
        QCOMPARE(table.currentEntry(), table.lastEntry());
    }

    void rejectsWithPosition_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        const auto row = [](const char *name, const QByteArray &json, const char *error) {
            QTest::newRow(name) << json << QString::fromUtf8(error);
        };
        row("empty file", "",
            "line 1, column 1: expected \"[\" to open the table, found the end "
            "of the file");
        row("an object instead of the array", "{\"key\": \"a\", \"value\": \"b\"}",
            "line 1, column 1: expected \"[\" to open the table, found \"{\"");
        row("an array of strings", "[\"a\"]",
            "line 1, column 2: expected \"{\" to open an entry, found \"\"\"");
        row("a nested array", "[[]]",
            "line 1, column 2: expected \"{\" to open an entry, found "
            "\"[\"");
        // Columns count from 1: "[" is column 1, the entry's closing brace is column 27, the comma
        // 28 and the stray "]" 29.
        row("a trailing comma in the array", "[{\"key\": \"a\", \"value\": \"b\"},]",
            "line 1, column 29: expected \"{\" to open an entry, found \"]\"");
        row("a missing comma between entries",
            "[{\"key\": \"a\", \"value\": \"b\"} {\"key\": \"c\", \"value\": \"d\"}]",
            "line 1, column 29: expected \",\" or \"]\" after an entry, found \"{\"");
        row("the array never closed", "[{\"key\": \"a\", \"value\": \"b\"}\n",
            "line 2, column 1: expected \",\" or \"]\" after an entry, found the end of the file");
        row("text after the array", "[]\n x",
            "line 2, column 2: expected the end of the file after the table, found \"x\"");
        row("a second array", "[] []",
            "line 1, column 4: expected the end of the file after the table, found \"[\"");
        row("an empty entry", "[{}]", "line 1, column 3: the entry lacks its \"key\" member");
        row("the value missing", "[\n  {\"key\": \"a\"}\n]",
            "line 2, column 14: the entry lacks its \"value\" member");
        row("the key missing", "[{\"value\": \"a\"}]",
            "line 1, column 15: the entry lacks its \"key\" member");
        row("an unknown member", "[{\"key\": \"a\", \"value\": \"b\", \"note\": \"c\"}]",
            "line 1, column 29: unknown member \"note\"; an entry holds only \"key\" and "
            "\"value\"");
        // A repeated member is reported at the start of its second name, whose opening quote is
        // column 15.
        row("a member twice", "[{\"key\": \"a\", \"key\": \"b\", \"value\": \"c\"}]",
            "line 1, column 15: the member \"key\" appears twice in this entry");
        row("a trailing comma in the entry", "[{\"key\": \"a\", \"value\": \"b\",}]",
            "line 1, column 28: expected a member name in double quotes, found \"}\"");
        row("an unquoted member name", "[{key: \"a\"}]",
            "line 1, column 3: expected a member name in double quotes, found \"k\"");
        row("the colon missing", "[{\"key\" \"a\"}]",
            "line 1, column 9: expected \":\" after the member name, found \"\"\"");
        row("a number as key", "[{\"key\": 1, \"value\": \"b\"}]",
            "line 1, column 10: expected a string as the \"key\", found \"1\"");
        row("null as value", "[{\"key\": \"a\", \"value\": null}]",
            "line 1, column 24: expected a string as the \"value\", found \"n\"");
        // A raw line feed inside a string is reported as a control character at column 12, where
        // it stands, before the missing closing quote is ever reached.
        row("a string never closed", "[{\"key\": \"a\n\n",
            "line 1, column 12: control character U+000A must be escaped inside a string");
        // A string cut off by the end of the file is reported at its opening quote, column 10.
        row("a string cut by the end", "[{\"key\": \"abc",
            "line 1, column 10: this string is not closed before the end of the file");
        row("a raw tab in a string", "[{\"key\": \"a\tb\", \"value\": \"\"}]",
            "line 1, column 12: control character U+0009 must be escaped inside a string");
        row("an unknown escape", "[{\"key\": \"a\\x\", \"value\": \"\"}]",
            "line 1, column 12: unknown escape; a backslash may be followed only by one of \" \\ / "
            "b f n r t u");
        // A backslash that is the file's last byte gives the unknown-escape message, pointing at
        // the backslash in column 11.
        row("a backslash at the end", "[{\"key\": \"\\",
            "line 1, column 11: unknown escape; a backslash may be followed only by one of \" \\ / "
            "b f n r t u");
        row("a short unicode escape", "[{\"key\": \"\\u12\", \"value\": \"\"}]",
            "line 1, column 11: \\u must be followed by four hexadecimal digits");
        row("a stray continuation byte", "[{\"key\": \"a\x80\", \"value\": \"\"}]",
            "line 1, column 12: invalid UTF-8: byte 0x80 cannot start a character");
        row("an overlong encoding", "[{\"key\": \"\xC0\xAF\", \"value\": \"\"}]",
            "line 1, column 11: invalid UTF-8: byte 0xC0 cannot start a character");
        row("an overlong three-byte form", "[{\"key\": \"\xE0\x80\xAF\", \"value\": \"\"}]",
            "line 1, column 11: invalid UTF-8 sequence starting with byte 0xE0");
        row("a sequence cut short", "[{\"key\": \"\xE2\x82\", \"value\": \"\"}]",
            "line 1, column 11: invalid UTF-8 sequence starting with byte 0xE2");
        row("a surrogate in UTF-8", "[{\"key\": \"\xED\xA0\x80\", \"value\": \"\"}]",
            "line 1, column 11: invalid UTF-8: a surrogate cannot be encoded in UTF-8; write it as "
            "a \\uXXXX escape");
        row("beyond U+10FFFF", "[{\"key\": \"\xF4\x90\x80\x80\", \"value\": \"\"}]",
            "line 1, column 11: invalid UTF-8 sequence starting with byte 0xF4");
        // "é" takes two bytes and "€" three, but each counts as one column, which puts the 0 at
        // column 25 rather than 28.
        row("columns count characters, not bytes",
            "[{\"key\": \"\xC3\xA9\xE2\x82\xAC\", \"value\": 0}]",
            "line 1, column 25: expected a string as the \"value\", found \"0\"");
        // The three bytes of the byte-order mark are skipped before counting, so the "{" is still
        // column 1.
        row("a byte-order mark does not count as a column", "\xEF\xBB\xBF{",
            "line 1, column 1: expected \"[\" to open the table, found \"{\"");

        // Faults megabytes in, after the parse has dropped what it passed: lines and columns
        // still count from the start of the file.
        const QByteArray longValue = QByteArray(100, 'x').replace("x", "\xC3\xA9");
        // Each entry is 127 characters: 23 before the value, 100 in it, and the closing quote,
        // brace, comma and space, or 227 bytes.
        const QByteArray entry = "{\"key\": \"k\", \"value\": \"" + longValue + "\"}, ";
        QTest::newRow("a fault on a late line")
            << "\xEF\xBB\xBF[\n" + QByteArray(entry + "\n").repeated(8000) + "  {\"key\": 1}"
            << QStringLiteral(
                   "line 8002, column 11: expected a string as the \"key\", found \"1\"");
        // "[" takes column 1 and the entries fill 8000 × 127 columns, so the "x" lands at column 2
        // + 1016000, about 1.8 MB into the file.
        QTest::newRow("a fault late on a long line")
            << "\xEF\xBB\xBF[" + entry.repeated(8000) + "x"
            << QStringLiteral("line 1, column %1: expected \"{\" to open an entry, found \"x\"")
                   .arg(2 + 8000 * 127);
    }

    // The table holds twoEntries and its cursor is placed on the first entry; a rejected read must
    // change neither the entries nor the cursor.
    void rejectsWithPosition()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        StringTable table;
        fillTable(table, twoEntries);
        StringEntry *cursor = table.firstEntry();
        table.setCurrent(cursor);
        QString got;
        QVERIFY(!readFromBytes(json, table, got));
        QCOMPARE(got, error);
        QCOMPARE(table.currentEntry(), cursor);
        QCOMPARE(entriesOf(table), twoEntries);
    }
};

QTEST_GUILESS_MAIN(TestJsonFormat)
#include "tst_jsonformat.moc"
