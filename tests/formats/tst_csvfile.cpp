/*
 * Tests the CSV exchange file through two helpers that write a document into an in-memory buffer
 * and read given bytes back from one, so no test touches the disk. The tests check the exact bytes
 * written, that awkward texts come back unchanged after a write and a read, that the layouts
 * spreadsheets produce are read, and that bad input is refused with a reason and an error text
 * while the document keeps its old units. Each test builds its own document and buffer, so no
 * state is shared between them.
 */
#include "formats/csvfile.h"
#include "table/exchangedocument.h"

#include <QBuffer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Aborts the whole test run through qFatal when the writer fails, so callers always receive bytes
// and never have to check a result.
QByteArray written(const ExchangeDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const WriteResult result = writeCsv(buffer, document);
    if (!result.ok)
        qFatal("the CSV writer failed: %s", qPrintable(result.error));
    return buffer.data();
}

// The data is set before the buffer is opened, so readCsv starts reading at the first of the given
// bytes.
ReadResult readBytes(const QByteArray &bytes, ExchangeDocument &document)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readCsv(buffer, document);
}

} // namespace

// The spreadsheet exchange file: what goes out must come back exactly, however awkward the text,
// and what a spreadsheet writes must be read.
class TestCsvFile : public QObject
{
    Q_OBJECT

private slots:
    void writesRowsAsSpreadsheetsReadThem()
    {
        const ExchangeDocument document{
            u"en"_s,
            u"fr"_s,
            {{u"greeting"_s, u"Hello, \"world\""_s, u"Bonjour"_s, ExchangeStatus::Done, {}},
             {u"sum"_s, u"=1+1"_s, QString(), ExchangeStatus::NeedsWork, {u"note"_s}}}};
        // Expected output: a UTF-8 byte-order mark, a four-column header and CR LF line ends; a
        // field holding a comma or quote is quoted with its quotes doubled, "=1+1" goes out as
        // "'=1+1", an empty translation is an empty field, and the last member of each unit does
        // not appear.
        QCOMPARE(written(document), "\xEF\xBB\xBFkey,reference,translation,status\r\n"
                                    "greeting,\"Hello, \"\"world\"\"\",Bonjour,done\r\n"
                                    "sum,\"'=1+1\",,needs-work\r\n"_ba);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("plain") << u"Open file"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("comma, quote and semicolon") << u"a, \"b\"; c"_s;
        QTest::newRow("line feeds") << u"one\ntwo\n"_s;
        QTest::newRow("CR LF and a lone CR") << u"one\r\ntwo\rthree"_s;
        QTest::newRow("white space around") << u"  padded\t"_s;
        QTest::newRow("formula") << u"=SUM(A1:A9)"_s;
        QTest::newRow("plus, minus, at") << u"+1 -2 @me"_s;
        QTest::newRow("minus alone") << u"-"_s;
        // This row and the next three start with an apostrophe: whether or not the writer adds one
        // in front, the read must give back exactly the apostrophes the text had.
        QTest::newRow("already protected formula") << u"'=1"_s;
        QTest::newRow("two apostrophes before a formula") << u"''@x"_s;
        QTest::newRow("apostrophe before a word") << u"'s morgens"_s;
        QTest::newRow("apostrophe alone") << u"'"_s;
        QTest::newRow("leading tab") << u"\tindented"_s;
        QTest::newRow("outside the basic plane") << u"\U0001F600 ok"_s;
        // The explicit length of 3 keeps the NUL as a character in the middle of the string.
        QTest::newRow("NUL") << QStringView(u"a\0b", 3).toString();
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        const ExchangeDocument document{
            u"en"_s, u"de"_s, {{text, text, text, ExchangeStatus::Problem, {}}}};
        ExchangeDocument read;
        const ReadResult result = readBytes(written(document), read);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(read.units.size(), 1);
        QCOMPARE(read.units[0].key, text);
        QCOMPARE(read.units[0].source, text);
        QCOMPARE(read.units[0].translation, text);
    }

    void readsWhatSpreadsheetsWrite_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("translations");

        QTest::newRow("no byte-order mark, LF lines")
            << "key,reference,translation\na,A,x\nb,B,y\n"_ba << QStringList{u"a"_s, u"b"_s}
            << QStringList{u"x"_s, u"y"_s};
        // Header names are matched regardless of case and surrounding spaces, and the unknown
        // Comment column is ignored.
        QTest::newRow("columns in another order, names in capitals, an extra column")
            << "\xEF\xBB\xBF Translation ,Comment,KEY,Reference\r\nx,looks fine,a,A\r\n"_ba
            << QStringList{u"a"_s} << QStringList{u"x"_s};
        QTest::newRow("semicolons, as spreadsheets in comma-decimal languages save")
            << "key;reference;translation;status\r\na;\"A;1\";x,y;done\r\n"_ba
            << QStringList{u"a"_s} << QStringList{u"x,y"_s};
        QTest::newRow("tabs") << "key\treference\ttranslation\na\tA\tx\n"_ba << QStringList{u"a"_s}
                              << QStringList{u"x"_s};
        // The blank line and the ",," row give no units, the short row "a,A" gives an empty
        // translation, and the last row is read even without a line end.
        QTest::newRow("short rows and blank lines")
            << "key,reference,translation\r\n\r\na,A\r\n,,\r\nb,B,y"_ba
            << QStringList{u"a"_s, u"b"_s} << QStringList{QString(), u"y"_s};
        QTest::newRow("header only")
            << "key,reference,translation,status\r\n"_ba << QStringList() << QStringList();
        QTest::newRow("quoted line break") << "key,reference,translation\r\na,A,\"x\r\ny\"\r\n"_ba
                                           << QStringList{u"a"_s} << QStringList{u"x\r\ny"_s};
    }

    void readsWhatSpreadsheetsWrite()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, translations);
        ExchangeDocument read;
        const ReadResult result = readBytes(bytes, read);
        QVERIFY2(result.ok, qPrintable(result.error));
        QStringList readKeys, readTranslations;
        for (const ExchangeUnit &unit : read.units) {
            readKeys.append(unit.key);
            readTranslations.append(unit.translation);
        }
        QCOMPARE(readKeys, keys);
        QCOMPARE(readTranslations, translations);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ReadFailure>("reason");
        QTest::addColumn<QString>("errorPart");

        QTest::newRow("empty file") << QByteArray() << ReadFailure::NotATable << u"\"key\""_s;
        QTest::newRow("no translation column")
            << "key,reference\na,A\n"_ba << ReadFailure::NotATable << u"\"translation\""_s;
        QTest::newRow("Windows-1252, not UTF-8") << "key,reference,translation\na,caf\xE9,x\n"_ba
                                                 << ReadFailure::NotATable << u"UTF-8"_s;
        QTest::newRow("unclosed quote")
            << "key,reference,translation\na,A,\"x\n"_ba << ReadFailure::NotATable << u"line 2"_s;
        QTest::newRow("text after a closing quote")
            << "key,reference,translation\n\n\na,\"A\"B,x\n"_ba << ReadFailure::NotATable
            << u"line 4"_s;
        // 32768 characters is one more than the longest text that is accepted.
        QTest::newRow("field too long")
            << "key,reference,translation\na,A," + QByteArray(32768, 'x') + "\n"
            << ReadFailure::TextTooLong << u"line 2"_s;
        // 64 commas make a row of 65 fields.
        QTest::newRow("too many columns")
            << "key,reference,translation\n" + QByteArray(64, ',') + "\n"
            << ReadFailure::NotATable << u"columns"_s;
    }

    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ReadFailure, reason);
        QFETCH(QString, errorPart);
        // The document starts with one unit so that the final check can see it left untouched.
        ExchangeDocument read{u"en"_s, u"fr"_s, {{u"kept"_s, {}, {}, {}, {}}}};
        const ReadResult result = readBytes(bytes, read);
        QVERIFY(!result.ok);
        QCOMPARE(result.reason, reason);
        QVERIFY2(result.error.contains(errorPart), qPrintable(result.error));
        QCOMPARE(read.units.size(), 1); // a refused file leaves the document as it was
    }

    void refusesMoreRowsThanATable()
    {
        QByteArray bytes = "key,reference,translation\n"_ba;
        // The loop runs for rows 0 through 32767, which makes 32768 rows, one more than a table
        // can hold.
        for (int row = 0; row <= 32767; ++row)
            bytes += "k,r,t\n";
        ExchangeDocument read;
        const ReadResult result = readBytes(bytes, read);
        QVERIFY(!result.ok);
        QCOMPARE(result.reason, ReadFailure::TooManyEntries);
    }

    void refusesEndlessBlankRows()
    {
        ExchangeDocument read;
        // The input is 262145 line feeds and holds no row at all, yet it is refused as too many
        // entries, so blank lines count against the bound as well.
        const ReadResult result =
            readBytes("key,reference,translation\n"_ba + QByteArray(8 * 32768 + 1, '\n'), read);
        QVERIFY(!result.ok);
        QCOMPARE(result.reason, ReadFailure::TooManyEntries);
    }

    void refusesToWriteALoneSurrogate()
    {
        // 0xD800 is an unpaired high surrogate and has no UTF-8 form, so the writer refuses with
        // WouldLose and names the key of the unit in its error.
        const ExchangeDocument document{
            {}, {}, {{u"broken"_s, QString(QChar(0xD800)), {}, ExchangeStatus::Done, {}}}};
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const WriteResult result = writeCsv(buffer, document);
        QVERIFY(!result.ok);
        QCOMPARE(result.reason, WriteFailure::WouldLose);
        QVERIFY(result.error.contains(u"broken"_s));
    }
};

QTEST_GUILESS_MAIN(TestCsvFile)
#include "tst_csvfile.moc"
