/*
 * Checks how readTextLine splits little-endian UTF-16 data read through a LittleEndianReader into
 * lines. Each row is read from a whole QBuffer and again through PipeDevices that give 1, 3 or 7
 * bytes a read. The rows on the reader's buffer put terminators right at and across its chunkSize
 * boundary.
 */
#include "formats/littleendianreader.h"
#include "formats/textformat.h"
#include "pipedevice.h"
#include "testbytes.h"

#include <QBuffer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Every line `readTextLine` finds in `device`, read until no byte is left.
QStringList linesOf(QIODevice &device)
{
    // readTextLine returns one line per call. The loop stops once no byte is left, so a final
    // terminator adds no empty line.
    LittleEndianReader reader(device);
    QStringList lines;
    while (!reader.atEnd())
        lines.append(readTextLine(reader));
    return lines;
}

} // namespace

// How the text exchange format's reader splits UTF-16 data into lines: any of CR LF, LF, CR and
// U+0000 ends one, wherever the device's reads and the reader's buffer happen to cut the data.
class TestReadTextLine : public QObject
{
    Q_OBJECT

private slots:
    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty data") << QByteArray() << QStringList();
        QTest::newRow("LF") << leBytes({u"ab\ncd\n"_s}) << QStringList{u"ab"_s, u"cd"_s};
        QTest::newRow("CR LF") << leBytes({u"ab\r\ncd\r\n"_s}) << QStringList{u"ab"_s, u"cd"_s};
        QTest::newRow("lone CR") << leBytes({u"ab\rcd\r"_s}) << QStringList{u"ab"_s, u"cd"_s};
        QTest::newRow("NUL") << leBytes({u"ab"_s, 0, u"cd"_s, 0}) << QStringList{u"ab"_s, u"cd"_s};
        QTest::newRow("all four mixed") << leBytes({u"a\r\nb\nc\rd"_s, 0, u"e"_s})
                                        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
        QTest::newRow("last line without terminator")
            << leBytes({u"ab\ncd"_s}) << QStringList{u"ab"_s, u"cd"_s};
        // A CR with nothing after it ends the line, and no line follows.
        QTest::newRow("CR as the very last unit") << leBytes({u"ab\r"_s}) << QStringList{u"ab"_s};
        // The first CR ends "a"; the CR LF pair after it ends an empty line.
        QTest::newRow("CR CR LF: an empty line between")
            << leBytes({u"a\r\r\nb"_s}) << QStringList{u"a"_s, QString(), u"b"_s};
        QTest::newRow("LF CR: two terminators")
            << leBytes({u"a\n\rb"_s}) << QStringList{u"a"_s, QString(), u"b"_s};
        QTest::newRow("CR NUL: two terminators")
            << leBytes({u"a\r"_s, 0, u"b"_s}) << QStringList{u"a"_s, QString(), u"b"_s};
        QTest::newRow("empty lines") << leBytes({u"\n\r\n"_s}) << QStringList{QString(), QString()};
        // A trailing odd byte is half a code unit; it ends the open line and adds nothing to it.
        QTest::newRow("odd last byte ends an open line")
            << leBytes({u"ab"_s, QByteArray("c")}) << QStringList{u"ab"_s};
        // After a terminator, that half unit still gives a line, an empty one.
        QTest::newRow("odd last byte after a terminator gives an empty line")
            << leBytes({u"ab\n"_s, QByteArray("c")}) << QStringList{u"ab"_s, QString()};
        QTest::newRow("a single byte") << QByteArray("x") << QStringList{QString()};
        // Surrogates are not checked for pairing, and U+FEFF in the middle stays as text; the
        // unpaired D800 and DC00 land on either side of the line feed.
        QTest::newRow("surrogates and U+FEFF pass through")
            << leBytes({0xD83D, 0xDE00, 0xFEFF, 0xD800, 0x000A, 0xDC00})
            << QStringList{u"\U0001F600\uFEFF"_s + QChar(0xD800), QString(QChar(0xDC00))};
        // Units that share a byte with a terminator, or sit just above one, are text.
        QTest::newRow("near misses are text")
            << leBytes({0x0A0D, 0x0D0A, 0x0A00, 0x0D00, 0x0100, 0x000B, 0x000C, 0x000E, 0x8000,
                        0xFFFF, 0x000A})
            << QStringList{QString::fromUtf16(u"\u0A0D\u0D0A\u0A00\u0D00\u0100\u000B\u000C"
                                              u"\u000E\u8000\uFFFF")};
        // The line lengths 0 to 7 put terminators at every position modulo four units.
        QTest::newRow("terminators at every place within four units")
            << leBytes({u"\n1\n12\n123\n1234\n12345\n123456\n1234567\n"_s})
            << QStringList{QString(), u"1"_s,     u"12"_s,     u"123"_s,
                           u"1234"_s, u"12345"_s, u"123456"_s, u"1234567"_s};
    }

    void readsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(linesOf(buffer), lines);
        // A few bytes a read, so that code units and CR LF pairs get split between two reads at
        // every possible place.
        for (const qint64 step : {1, 3, 7}) {
            PipeDevice trickle(bytes, step);
            QCOMPARE(linesOf(trickle), lines);
        }
    }

    void readsLinesAcrossTheReadersBuffer_data()
    {
        QTest::addColumn<qsizetype>("firstLineBytes"); // where the first terminator starts
        QTest::addColumn<QString>("terminator");
        const qsizetype boundary = LittleEndianReader::chunkSize;
        // The first line takes chunkSize - 2 bytes, so the CR is the last unit of the first chunk
        // and the LF the first unit of the next.
        QTest::newRow("CR LF split by the buffer's end") << boundary - 2 << u"\r\n"_s;
        QTest::newRow("CR LF right after the buffer's end") << boundary << u"\r\n"_s;
        QTest::newRow("CR at the buffer's end, no LF after") << boundary - 2 << u"\r"_s;
        // 2.5 chunks, so the line spans a full chunk between two partial ones.
        QTest::newRow("line of two and a half buffers") << 5 * boundary / 2 << u"\n"_s;
    }

    void readsLinesAcrossTheReadersBuffer()
    {
        QFETCH(qsizetype, firstLineBytes);
        QFETCH(QString, terminator);
        // The line is half its byte count in units, since each UTF-16 unit is two bytes.
        QString first(firstLineBytes / 2, QChar(u'x'));
        // A non-ASCII unit in the middle has a non-zero high byte, so a swapped or misaligned read
        // would change the line.
        first[first.size() / 2] = QChar(0x00E9);
        QBuffer buffer;
        buffer.setData(leBytes({first, terminator, u"next"_s}));
        buffer.open(QIODevice::ReadOnly);
        const QStringList lines = linesOf(buffer);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0] == first);
        QCOMPARE(lines[1], u"next"_s);
    }
};

QTEST_GUILESS_MAIN(TestReadTextLine)
#include "tst_readtextline.moc"
