#include "formats/formatresult.h"
#include "formats/readbounds.h"
#include "formats/xlsxfile.h"
#include "pipedevice.h"
#include "table/exchangedocument.h"
#include "testbytes.h"
#include "workbookbytes.h"

#include <QBuffer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

WriteResult writeTo(const ExchangeDocument &document, QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return writeXlsx(buffer, document);
}

QByteArray written(const ExchangeDocument &document)
{
    QByteArray bytes;
    if (const WriteResult result = writeTo(document, bytes); !result.ok)
        qFatal("the XLSX writer failed: %s", qPrintable(result.error));
    return bytes;
}

ReadResult readBytes(const QByteArray &bytes, ExchangeDocument &document)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readXlsx(buffer, document);
}

using Rows = QList<QStringList>;

Rows rowsOf(const ExchangeDocument &document)
{
    Rows rows;
    for (const ExchangeUnit &unit : document.units)
        rows.append({unit.key, unit.source, unit.translation});
    return rows;
}

const QByteArray header = inlineRow(
    {{"A1", u"key"_s}, {"B1", u"reference"_s}, {"C1", u"translation"_s}, {"D1", u"status"_s}});

// A sheet of the header and `count` rows of one key each.
QByteArray rowsOfKeys(int count)
{
    QByteArray rows = header;
    for (int row = 2; row < count + 2; ++row)
        rows += "<row><c r=\"A" + QByteArray::number(row) + "\" t=\"n\"><v>" +
                QByteArray::number(row) + "</v></c></row>";
    return rows;
}

} // namespace

// Excel workbooks: what goes out comes back exactly, what other programs write is read by its
// cells' places, and no workbook, however made, costs more than the largest table's.
class TestXlsxFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("plain") << u"Open file"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("XML's own characters") << u"<a href=\"x\">&amp; 'b'</a>"_s;
        QTest::newRow("line feeds, CR LF, a lone CR and a tab") << u"one\ntwo\r\nthree\rfour\t"_s;
        QTest::newRow("white space around") << u"  padded  "_s;
        QTest::newRow("control characters") << units({u'a', 0x0001, 0x0008, 0x001B, 0x001F});
        QTest::newRow("NUL") << units({u'a', 0x0000, u'b'});
        QTest::newRow("non-characters XML lacks") << units({0xFFFE, u'-', 0xFFFF});
        QTest::newRow("what looks like Excel's escapes")
            << u"_x0041_ _x005F_x0041_ _x00e9_ _x12_ _xZZZZ_"_s;
        QTest::newRow("formula") << u"=1+1"_s;
        QTest::newRow("plus, minus, at") << u"+1 -2 @me"_s;
        QTest::newRow("outside the basic plane") << u"\U0001F600 ok"_s;
        QTest::newRow("longest text") << QString(readerMaxTextLength, u'é');
        QTest::newRow("longest text of control characters")
            << QString(readerMaxTextLength, QChar(0x0001));
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        const ExchangeDocument document{
            u"en"_s,
            u"de"_s,
            {{text, text, text, ExchangeStatus::Problem, {}},
             {u"after"_s, u"source"_s, u"target"_s, ExchangeStatus::Done, {}}}};
        ExchangeDocument read;
        const ReadResult result = readBytes(written(document), read);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(rowsOf(read), rowsOf(document));
    }

    void writesEveryTextAsAString()
    {
        const QByteArray bytes =
            written({u"en"_s,
                     u"fr"_s,
                     {{u"sum"_s, u"=1+1"_s, u"=SUM(A1:A2)"_s, ExchangeStatus::Done, {}}}});
        const QByteArray sheet = zipMember(bytes, u"xl/worksheets/sheet1.xml"_s);
        QVERIFY(sheet.contains("<sheetData>"));
        QVERIFY(!sheet.contains("<f>"));
        QVERIFY(zipMember(bytes, u"xl/sharedStrings.xml"_s).contains("=SUM(A1:A2)"));
    }

    void refusesTextsItCannotCarry()
    {
        const ExchangeDocument document{
            u"en"_s, u"fr"_s, {{u"half"_s, units({u'a', 0xD800}), QString(), {}, {}}}};
        QByteArray bytes;
        const WriteResult result = writeTo(document, bytes);
        QCOMPARE(result.reason, WriteFailure::WouldLose);
        QVERIFY2(result.error.contains(u"\"half\""), qPrintable(result.error));
        QVERIFY(bytes.isEmpty());
    }

    void readsWhatOtherProgramsWrite_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<Rows>("rows");

        QTest::newRow("inline strings, cells left out")
            << zipOf(workbookMembers(header + inlineRow({{"A2", u"k"_s}, {"C2", u"t"_s}}) +
                                     "<row r=\"5\"><c r=\"B5\" t=\"inlineStr\"><is><t>only "
                                     "source</t></is></c></row>"))
            << Rows{{u"k"_s, QString(), u"t"_s}, {QString(), u"only source"_s, QString()}};
        QTest::newRow("columns in another order, names in any case, other columns")
            << zipOf(workbookMembers(inlineRow({{"B1", u" Translation "_s},
                                                {"C1", u"notes"_s},
                                                {"D1", u"KEY"_s},
                                                {"F1", u"Reference"_s}}) +
                                     inlineRow({{"B2", u"Salut"_s},
                                                {"C2", u"ignored"_s},
                                                {"D2", u"hi"_s},
                                                {"F2", u"Hi"_s}})))
            << Rows{{u"hi"_s, u"Hi"_s, u"Salut"_s}};
        QTest::newRow("shared strings, rich text runs, phonetic guides")
            << zipOf(workbookMembers(
                   "<row><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                   "<c r=\"C1\" t=\"s\"><v>2</v></c></row>"
                   "<row><c r=\"A2\" t=\"s\"><v>3</v></c><c r=\"B2\" t=\"s\"><v>4</v></c>"
                   "<c r=\"C2\" t=\"s\"><v>3</v></c></row>",
                   "<si><t>key</t></si><si><t>reference</t></si><si><t>translation</t></si>"
                   "<si><r><rPr><b/></rPr><t>bold</t></r><r><t xml:space=\"preserve\"> "
                   "plain</t></r></si>"
                   "<si><t>\xE6\xBC\xA2\xE5\xAD\x97</t><rPh sb=\"0\" eb=\"2\"><t>kanji</t></rPh>"
                   "</si>"))
            << Rows{{u"bold plain"_s, u"漢字"_s, u"bold plain"_s}};
        QTest::newRow("numbers, formulas by their values and cells without references")
            << zipOf(workbookMembers(header + "<row><c t=\"n\"><v>12.5</v></c><c><f>1+1</f>"
                                              "<v>2</v></c><c t=\"str\"><v>a_x000D_b</v></c>"
                                              "</row>"))
            << Rows{{u"12.5"_s, u"2"_s, u"a\rb"_s}};
        QTest::newRow("a formula copying another cell, and one not computed yet")
            << zipOf(workbookMembers(header + "<row><c t=\"str\"><f>B2</f><v>Nimbus</v></c>"
                                              "<c><f>1+1</f></c></row>"))
            << Rows{{u"Nimbus"_s, u"=1+1"_s, QString()}};
        QTest::newRow("a row whose only text is in a column not read")
            << zipOf(workbookMembers(header + inlineRow({{"D2", u"done"_s}}) +
                                     inlineRow({{"A3", u"k"_s}})))
            << Rows{{QString(), QString(), QString()}, {u"k"_s, QString(), QString()}};
        QTest::newRow("empty rows and a blank first row skipped")
            << zipOf(workbookMembers("<row r=\"1\"/>" + header + "<row r=\"3\"/>" +
                                     inlineRow({{"A4", u"k"_s}})))
            << Rows{{u"k"_s, QString(), QString()}};
        QTest::newRow("the first sheet listed, whatever its part's name")
            << zipOf(workbookMembers(header + inlineRow({{"A2", u"k"_s}}), {}, u"data.xml"_s))
            << Rows{{u"k"_s, QString(), QString()}};
    }

    void readsWhatOtherProgramsWrite()
    {
        QFETCH(QByteArray, archive);
        QFETCH(Rows, rows);
        ExchangeDocument read;
        const ReadResult result = readBytes(archive, read);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(rowsOf(read), rows);
    }

    void readsFromAPipe()
    {
        const QByteArray bytes = written(
            {u"en"_s, u"fr"_s, {{u"k"_s, u"Hello"_s, u"Bonjour"_s, ExchangeStatus::Done, {}}}});
        PipeDevice pipe(bytes, 1000);
        pipe.open(QIODevice::ReadOnly);
        ExchangeDocument read;
        const ReadResult result = readXlsx(pipe, read);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(rowsOf(read), (Rows{{u"k"_s, u"Hello"_s, u"Bonjour"_s}}));
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<ReadFailure>("reason");
        QTest::addColumn<QString>("says");

        const auto without = [](ZipMembers members, const QString &name) {
            members.removeIf([&](const auto &member) { return member.first == name; });
            return zipOf(members);
        };
        const ZipMembers plain = workbookMembers(header);
        QTest::newRow("not a ZIP archive")
            << QByteArray("key,reference\n") << ReadFailure::NotATable << u"ZIP"_s;
        QTest::newRow("nothing") << QByteArray() << ReadFailure::NotATable << u"ZIP"_s;
        QTest::newRow("no workbook part")
            << without(plain, u"xl/workbook.xml"_s) << ReadFailure::NotATable
            << u"xl/workbook.xml: missing"_s;
        QTest::newRow("no sheet part")
            << without(plain, u"xl/worksheets/sheet1.xml"_s) << ReadFailure::NotATable
            << u"xl/worksheets/sheet1.xml: missing"_s;
        QTest::newRow("a workbook without sheets")
            << zipOf({{u"xl/workbook.xml"_s, "<workbook><sheets/></workbook>"}})
            << ReadFailure::NotATable << u"lists no sheet"_s;
        QTest::newRow("no key column")
            << zipOf(workbookMembers(
                   inlineRow({{"A1", u"id"_s}, {"B1", u"reference"_s}, {"C1", u"translation"_s}})))
            << ReadFailure::NotATable << u"no \"key\" column"_s;
        QTest::newRow("a comment longer than any text, which deflates to little")
            << zipOf(workbookMembers(header + "<!--" + QByteArray(2 << 20, 'c') + "-->"))
            << ReadFailure::TooLarge << u"goes on past"_s;
        QTest::newRow("a cell's value longer than any text")
            << zipOf(workbookMembers(header + "<row><c><v>" + QByteArray(2 << 20, '7') +
                                     "</v></c></row>"))
            << ReadFailure::TooLarge << u"goes on past"_s;
        QTest::newRow("an empty sheet")
            << zipOf(workbookMembers({})) << ReadFailure::NotATable << u"empty"_s;
        QTest::newRow("a document type declaration")
            << zipOf({plain[0],
                      plain[1],
                      {u"xl/worksheets/sheet1.xml"_s,
                       "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY e \"key\">]>"
                       "<worksheet><sheetData/></worksheet>"}})
            << ReadFailure::NotATable << u"document type"_s;
        QTest::newRow("XML cut short")
            << zipOf({plain[0],
                      plain[1],
                      {u"xl/worksheets/sheet1.xml"_s, "<worksheet><sheetData><row>"}})
            << ReadFailure::NotATable << u"sheet1.xml: line 1"_s;
        QTest::newRow("a shared string that is not there")
            << zipOf(workbookMembers(header + "<row><c r=\"A2\" t=\"s\"><v>0</v></c></row>", ""))
            << ReadFailure::NotATable << u"A2 points to no shared string"_s;
        QTest::newRow("a cell no sheet has")
            << zipOf(workbookMembers(header + inlineRow({{"ABCD2", u"k"_s}})))
            << ReadFailure::NotATable << u"\"ABCD2\" is not a cell"_s;
        QTest::newRow("more rows than a table holds")
            << zipOf(workbookMembers(rowsOfKeys(readerMaxEntries + 1)))
            << ReadFailure::TooManyEntries << u"more than 32767 rows"_s;
        QTest::newRow("a text longer than a table's")
            << zipOf(workbookMembers(header +
                                     inlineRow({{"B2", QString(readerMaxTextLength + 1, u'x')}})))
            << ReadFailure::TextTooLong << u"the cell B2 is longer"_s;
        QTest::newRow("a member larger than its kind can be, by its header")
            << zipOf({{u"xl/workbook.xml"_s,
                       "<workbook>" + QByteArray(xlsxReaderMaxIndexSize, ' ') + "</workbook>"}})
            << ReadFailure::TooLarge << u"xl/workbook.xml: inflates to more than"_s;
        QTest::newRow("a member larger than its header says")
            << zipClaimingSize(u"xl/workbook.xml"_s,
                               "<workbook>" + QByteArray(1 << 20, ' ') + "</workbook>", 100)
            << ReadFailure::NotATable << u"xl/workbook.xml: its checksum does not match"_s;
        QTest::newRow("encrypted members")
            << encryptedZipOf(plain) << ReadFailure::NotATable
            << u"xl/workbook.xml: cannot be inflated: it is encrypted"_s;
    }

    void refuses()
    {
        QFETCH(QByteArray, archive);
        QFETCH(ReadFailure, reason);
        QFETCH(QString, says);
        ExchangeDocument document{u"en"_s, u"fr"_s, {{u"kept"_s, {}, {}, {}, {}}}};
        const ReadResult result = readBytes(archive, document);
        QVERIFY(!result.ok);
        QCOMPARE(result.reason, reason);
        QVERIFY2(result.error.contains(says), qPrintable(result.error));
        QCOMPARE(document.units.size(), 1);
    }

    void boundsReadingAtTheRowsItNeeds()
    {
        // The rows' limit counts entries, not the header.
        ExchangeDocument read;
        const ReadResult result =
            readBytes(zipOf(workbookMembers(rowsOfKeys(readerMaxEntries))), read);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(read.units.size(), readerMaxEntries);
    }
};

QTEST_GUILESS_MAIN(TestXlsxFile)
#include "tst_xlsxfile.moc"
