#include "exchangesamples.h"
#include "formats/readbounds.h"
#include "formats/xlifffile.h"
#include "testbytes.h"

#include <QTest>

using namespace Quillet;
using namespace Qt::StringLiterals;

namespace {

const QByteArray prologue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<xliff version=\"1.2\" "
                            "xmlns=\"urn:oasis:names:tc:xliff:document:1.2\">\n";
const QByteArray epilogue = "    </body>\n  </file>\n</xliff>\n";

// An XLIFF 1.2 document around `units`, as other tools write one.
QByteArray xliffAround(const QByteArray &units)
{
    return "<?xml version=\"1.0\"?>\n<xliff version=\"1.2\" "
           "xmlns=\"urn:oasis:names:tc:xliff:document:1.2\">\n<file original=\"x\" "
           "source-language=\"en\" target-language=\"de\" datatype=\"plaintext\"><body>\n" +
           units + "\n</body></file></xliff>\n";
}

QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out.append(piece);
    return out;
}

} // namespace

class TestXliffFile : public QObject
{
    Q_OBJECT

private slots:
    void writesExactBytes_data()
    {
        QTest::addColumn<ExchangeDocument>("document");
        QTest::addColumn<QByteArray>("xliff");
        QTest::newRow("no units, languages known")
            << ExchangeDocument{u"en"_s, u"fr-CA"_s, {}}
            << prologue +
                   "  <file original=\"quillet\" source-language=\"en\" target-language=\"fr-CA\" "
                   "datatype=\"plaintext\">\n    <body>\n" +
                   epilogue;
        QTest::newRow("languages unknown: und, no target language")
            << ExchangeDocument{{}, {}, {}}
            << prologue +
                   "  <file original=\"quillet\" source-language=\"und\" "
                   "datatype=\"plaintext\">\n    <body>\n" +
                   epilogue;
        QTest::newRow("states, an empty translation has no target, notes")
            << ExchangeDocument{u"en"_s,
                                u"de"_s,
                                {{u"a"_s, u"Open"_s, u"Öffnen"_s, ExchangeStatus::Done, {}},
                                 {u"b"_s,
                                  u"Save"_s,
                                  u"Save"_s,
                                  ExchangeStatus::NeedsWork,
                                  {u"same"_s}},
                                 {u"c"_s,
                                  u"Quit"_s,
                                  u"Ende %1"_s,
                                  ExchangeStatus::Problem,
                                  {u"one"_s, u"two"_s}},
                                 {u"d"_s, u"Help"_s, {}, ExchangeStatus::NeedsWork, {}}}}
            << prologue +
                   "  <file original=\"quillet\" source-language=\"en\" target-language=\"de\" "
                   "datatype=\"plaintext\">\n    <body>\n"
                   "      <trans-unit id=\"a\" resname=\"a\" xml:space=\"preserve\">\n"
                   "        <source>Open</source>\n"
                   "        <target state=\"translated\">\xC3\x96"
                   "ffnen</target>\n"
                   "      </trans-unit>\n"
                   "      <trans-unit id=\"b\" resname=\"b\" xml:space=\"preserve\">\n"
                   "        <source>Save</source>\n"
                   "        <target state=\"needs-translation\">Save</target>\n"
                   "        <note from=\"quillet\">same</note>\n"
                   "      </trans-unit>\n"
                   "      <trans-unit id=\"c\" resname=\"c\" xml:space=\"preserve\">\n"
                   "        <source>Quit</source>\n"
                   "        <target state=\"translated\">Ende %1</target>\n"
                   "        <note from=\"quillet\">one</note>\n"
                   "        <note from=\"quillet\">two</note>\n"
                   "      </trans-unit>\n"
                   "      <trans-unit id=\"d\" resname=\"d\" xml:space=\"preserve\">\n"
                   "        <source>Help</source>\n"
                   "      </trans-unit>\n" +
                   epilogue;
        QTest::newRow("escapes in attributes and text")
            << ExchangeDocument{u"en"_s,
                                u"de"_s,
                                {{u"k \"<&>\"\t\r\n"_s,
                                  u"a]]>\"b\"\r\n\t"_s,
                                  u"&"_s,
                                  ExchangeStatus::Done,
                                  {u"x\u0001y"_s}}}}
            << prologue +
                   "  <file original=\"quillet\" source-language=\"en\" target-language=\"de\" "
                   "datatype=\"plaintext\">\n    <body>\n"
                   "      <trans-unit id=\"k &quot;&lt;&amp;&gt;&quot;&#9;&#13;&#10;\" "
                   "resname=\"k &quot;&lt;&amp;&gt;&quot;&#9;&#13;&#10;\" "
                   "xml:space=\"preserve\">\n"
                   "        <source>a]]&gt;\"b\"&#13;\n\t</source>\n"
                   "        <target state=\"translated\">&amp;</target>\n"
                   "        <note from=\"quillet\">x\xEF\xBF\xBDy</note>\n"
                   "      </trans-unit>\n" +
                   epilogue;
    }

    void writesExactBytes()
    {
        QFETCH(ExchangeDocument, document);
        QFETCH(QByteArray, xliff);
        QCOMPARE(writtenBytes(ExchangeFormat::Xliff, document), xliff);
    }

    // Each awkward text as a key, a source and a translation comes back as it went out.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("text");
        for (const auto &[name, text] : awkwardTexts())
            QTest::newRow(name) << text;
    }

    void roundTrips()
    {
        QFETCH(QString, text);
        const ExchangeDocument sent{u"en-GB"_s,
                                    u"pt-BR"_s,
                                    {doneUnit(text, text, text), doneUnit(u"k"_s + text, {}, text),
                                     doneUnit(u"key with spaces \"q\""_s, text, {})}};
        ExchangeDocument back;
        const ReadResult read =
            readBytes(ExchangeFormat::Xliff, writtenBytes(ExchangeFormat::Xliff, sent), back);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(unitTexts(back), unitTexts(sent));
        QCOMPARE(back.sourceLanguage, sent.sourceLanguage);
        QCOMPARE(back.targetLanguage, sent.targetLanguage);
    }

    // XML 1.0 cannot carry these characters at all; the writer refuses and names the entry.
    void refusesWhatXmlCannotCarry_data()
    {
        QTest::addColumn<ExchangeDocument>("document");
        QTest::addColumn<QString>("error");
        const auto one = [](const ExchangeUnit &unit) {
            return ExchangeDocument{u"en"_s, u"de"_s, {doneUnit(u"fine"_s, u"x"_s, u"y"_s), unit}};
        };
        QTest::newRow("control character in the source")
            << one(doneUnit(u"k"_s, u"a\u0001b"_s, u"y"_s))
            << u"the source of the entry \"k\" holds U+0001, which XML 1.0 cannot carry"_s;
        QTest::newRow("NUL in the translation")
            << one(doneUnit(u"k"_s, u"x"_s, units({u'a', 0})))
            << u"the translation of the entry \"k\" holds U+0000, which XML 1.0 cannot carry"_s;
        QTest::newRow("escape character in the key, shown replaced")
            << one(doneUnit(u"k\u001B"_s, u"x"_s, u"y"_s))
            << u"the key of the entry \"k\uFFFD\" holds U+001B, which XML 1.0 cannot carry"_s;
        QTest::newRow("lone surrogate")
            << one(doneUnit(u"k"_s, units({u'a', 0xD800}), u"y"_s))
            << u"the source of the entry \"k\" holds U+D800, which XML 1.0 cannot carry"_s;
        QTest::newRow("U+FFFE") << one(doneUnit(u"k"_s, units({0xFFFE}), u"y"_s))
                                << u"the source of the entry \"k\" holds U+FFFE, which XML 1.0 "
                                   "cannot carry"_s;
        QTest::newRow("U+FFFF") << one(doneUnit(u"k"_s, u"x"_s, units({0xFFFF})))
                                << u"the translation of the entry \"k\" holds U+FFFF, which XML "
                                   "1.0 cannot carry"_s;
        QTest::newRow("a key twice")
            << one(doneUnit(u"fine"_s, u"z"_s, {}))
            << u"the key \"fine\" comes more than once; XLIFF names each unit once"_s;
    }

    void refusesWhatXmlCannotCarry()
    {
        QFETCH(ExchangeDocument, document);
        QFETCH(QString, error);
        WriteResult result;
        QCOMPARE(writtenBytes(ExchangeFormat::Xliff, document, &result), QByteArray());
        QCOMPARE(result.reason, WriteFailure::WouldLose);
        QCOMPARE(result.error, error);
    }

    // Files other tools write: units in groups or several files, keys by resname or by id, inline
    // elements, states, and what is not read.
    void readsOtherToolsFiles_data()
    {
        QTest::addColumn<QByteArray>("xliff");
        QTest::addColumn<UnitTexts>("units");
        QTest::addColumn<QList<ExchangeStatus>>("statuses");
        QTest::newRow("resname is the key, id a number")
            << xliffAround("<trans-unit id=\"1\" resname=\"menu.open\"><source>Open</source>"
                           "<target>\xC3\x96"
                           "ffnen</target></trans-unit>")
            << UnitTexts{{u"menu.open"_s, u"Open"_s, u"Öffnen"_s}}
            << QList<ExchangeStatus>{ExchangeStatus::Done};
        QTest::newRow("groups, a second file, no target, needs-review")
            << xliffAround("<group id=\"g\"><group><trans-unit id=\"a\"><source>A</source>"
                           "</trans-unit></group></group></body></file>"
                           "<file original=\"y\" source-language=\"en\" datatype=\"plaintext\">"
                           "<header><note>n</note></header><body>"
                           "<trans-unit id=\"b\"><source>B</source>"
                           "<target state=\"needs-review-translation\">b</target></trans-unit>")
            << UnitTexts{{u"a"_s, u"A"_s, {}}, {u"b"_s, u"B"_s, u"b"_s}}
            << QList<ExchangeStatus>{ExchangeStatus::NeedsWork, ExchangeStatus::NeedsWork};
        QTest::newRow("inline elements give their text")
            << xliffAround("<trans-unit id=\"k\"><source>Hi <g id=\"1\">bold</g> "
                           "<ph id=\"2\">%s</ph><mrk mtype=\"seg\">!</mrk></source>"
                           "<target state=\"final\"><bpt id=\"1\">&lt;b&gt;</bpt>Salut"
                           "<ept id=\"1\">&lt;/b&gt;</ept></target></trans-unit>")
            << UnitTexts{{u"k"_s, u"Hi bold %s!"_s, u"<b>Salut</b>"_s}}
            << QList<ExchangeStatus>{ExchangeStatus::Done};
        QTest::newRow("notes, alternatives, context and extensions are passed over")
            << xliffAround("<trans-unit id=\"k\" xmlns:x=\"urn:x\"><note>n</note>"
                           "<alt-trans><source>old</source><target>alt</target></alt-trans>"
                           "<source>S</source><x:ext><source>no</source></x:ext>"
                           "<context-group><context context-type=\"x\">c</context>"
                           "</context-group><target>T</target></trans-unit>")
            << UnitTexts{{u"k"_s, u"S"_s, u"T"_s}} << QList<ExchangeStatus>{ExchangeStatus::Done};
        QTest::newRow("CDATA, references and literal line ends")
            << xliffAround("<trans-unit id=\"a&amp;b\"><source><![CDATA[<x> & y]]></source>"
                           "<target>l1\r\nl2&#13;&#x1F600;</target></trans-unit>")
            << UnitTexts{{u"a&b"_s, u"<x> & y"_s, u"l1\nl2\r\U0001F600"_s}}
            << QList<ExchangeStatus>{ExchangeStatus::Done};
        QTest::newRow("a gettext header carried into XLIFF is no unit")
            << xliffAround("<trans-unit id=\"1\" restype=\"x-gettext-domain-header\">"
                           "<source>Language: de</source></trans-unit>"
                           "<trans-unit id=\"2\"><source>S</source><target/></trans-unit>")
            << UnitTexts{{u"2"_s, u"S"_s, {}}} << QList<ExchangeStatus>{ExchangeStatus::NeedsWork};
        QTest::newRow("XLIFF 1.1, as Translate Toolkit writes it")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><xliff "
                          "xmlns=\"urn:oasis:names:tc:xliff:document:1.1\" version=\"1.1\">"
                          "<file original=\"f\" source-language=\"en-US\" datatype=\"po\"><body>"
                          "<trans-unit id=\"3\" approved=\"yes\"><source>a</source>"
                          "<target state=\"translated\">b</target></trans-unit>"
                          "</body></file></xliff>")
            << UnitTexts{{u"3"_s, u"a"_s, u"b"_s}} << QList<ExchangeStatus>{ExchangeStatus::Done};
        QTest::newRow("a DTD without entities, UTF-16")
            << QByteArray("\xFF\xFE") +
                   leBytes({u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE xliff "
                            "PUBLIC \"-//XLIFF//DTD XLIFF//EN\" \"http://x/xliff.dtd\">"
                            "<xliff version=\"1.0\"><file original=\"f\" source-language=\"en\" "
                            "datatype=\"plaintext\"><body><trans-unit id=\"k\"><source>é"
                            "</source></trans-unit></body></file></xliff>"_s})
            << UnitTexts{{u"k"_s, u"é"_s, {}}} << QList<ExchangeStatus>{ExchangeStatus::NeedsWork};
    }

    void readsOtherToolsFiles()
    {
        QFETCH(QByteArray, xliff);
        QFETCH(UnitTexts, units);
        QFETCH(QList<ExchangeStatus>, statuses);
        ExchangeDocument document{u"old"_s, u"old"_s, {doneUnit(u"old"_s, {}, {})}};
        const ReadResult read = readBytes(ExchangeFormat::Xliff, xliff, document);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(unitTexts(document), units);
        QList<ExchangeStatus> read_statuses;
        for (const ExchangeUnit &unit : document.units)
            read_statuses.append(unit.status);
        QCOMPARE(read_statuses, statuses);
        QVERIFY(document.sourceLanguage.startsWith(u"en"));
    }

    void readsTheLanguages_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        const auto withFile = [](const QByteArray &attributes) -> QByteArray {
            return "<xliff version=\"1.2\" xmlns=\"urn:oasis:names:tc:xliff:document:1.2\">"
                   "<file original=\"o\" datatype=\"plaintext\" " +
                   attributes + "><body/></file></xliff>";
        };
        QTest::newRow("both") << withFile("source-language=\"en-US\" target-language=\"fr\"")
                              << u"en-US"_s << u"fr"_s;
        QTest::newRow("undetermined source, no target")
            << withFile("source-language=\"und\"") << QString() << QString();
    }

    void readsTheLanguages()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, source);
        QFETCH(QString, target);
        ExchangeDocument document;
        const ReadResult read = readBytes(ExchangeFormat::Xliff, file, document);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(document.sourceLanguage, source);
        QCOMPARE(document.targetLanguage, target);
        QVERIFY(document.units.isEmpty());
    }

    // What is refused, why, and where; the document stays as it was.
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("xliff");
        QTest::addColumn<ReadFailure>("reason");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty")
            << QByteArray() << ReadFailure::NotATable
            << u"line 1, column 0: not well-formed XML: premature end of document"_s;
        QTest::newRow("not XML") << QByteArray("key,value\n") << ReadFailure::NotATable
                                 << u"line 1, column 1: not well-formed XML: "_s;
        QTest::newRow("another root") << QByteArray("<html/>") << ReadFailure::NotATable
                                      << u"line 1, column 7: the document is <html>, not <xliff>"_s;
        QTest::newRow("XLIFF 2")
            << QByteArray("<xliff version=\"2.0\" xmlns=\"urn:oasis:names:tc:xliff:document:2.0\""
                          " srcLang=\"en\"/>")
            << ReadFailure::NotATable
            << u"line 1, column 81: only XLIFF 1.2 and its forerunners are read"_s;
        QTest::newRow("entities declared")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [<!ENTITY a \"aaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;\">]>\n<xliff version=\"1.2\">&b;</xliff>")
            << ReadFailure::NotATable
            << u"line 2, column 63: the document type declares entities, which are not "
               "expanded"_s;
        QTest::newRow("an external entity")
            << QByteArray("<!DOCTYPE xliff [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                          "<xliff>&e;</xliff>")
            << ReadFailure::NotATable << u"the document type declares entities"_s;
        QTest::newRow("an undeclared entity")
            << xliffAround("<trans-unit id=\"k\"><source>&nbsp;</source></trans-unit>")
            << ReadFailure::NotATable
            << u"line 4, column 33: not well-formed XML: entity 'nbsp' not declared"_s;
        QTest::newRow("a reference to a character XML cannot hold")
            << xliffAround("<trans-unit id=\"k\"><source>&#1;</source></trans-unit>")
            << ReadFailure::NotATable
            << u"line 4, column 31: not well-formed XML: invalid character reference"_s;
        QTest::newRow("an inline code without text")
            << xliffAround("<trans-unit id=\"k\"><source>a</source><target>b <x id=\"1\"/>"
                           "</target></trans-unit>")
            << ReadFailure::NotATable
            << u"line 4, column 58: an inline <x/> code, whose text is not in the file"_s;
        QTest::newRow("a unit without a name")
            << xliffAround("<trans-unit><source>a</source></trans-unit>") << ReadFailure::NotATable
            << u"line 4, column 12: a <trans-unit> with neither id nor resname"_s;
        QTest::newRow("a unit without a source")
            << xliffAround("<trans-unit id=\"k\"><target>b</target></trans-unit>")
            << ReadFailure::NotATable
            << u"line 4, column 50: the <trans-unit> \"k\" has no <source>"_s;
        QTest::newRow("tags that do not match")
            << xliffAround("<trans-unit id=\"k\"><source>a</target></trans-unit>")
            << ReadFailure::NotATable << u"line 4, column 37: not well-formed XML: "_s;
        QTest::newRow("cut short")
            << xliffAround("<trans-unit id=\"k\"><source>a</source>").chopped(30)
            << ReadFailure::NotATable << u"not well-formed XML: "_s;
        QTest::newRow("too many units")
            << xliffAround(
                   repeated("<trans-unit id=\"k\"><source/></trans-unit>", readerMaxEntries + 1))
            << ReadFailure::TooManyEntries << u"more than 32767 units, the most a table holds"_s;
        QTest::newRow("a text too long")
            << xliffAround("<trans-unit id=\"k\"><source>" + QByteArray(readerMaxTextLength, 'a') +
                           "&amp;</source></trans-unit>")
            << ReadFailure::TextTooLong
            << u"a text longer than 32767 characters, the most a table holds"_s;
        QTest::newRow("a key too long")
            << xliffAround("<trans-unit resname=\"" + QByteArray(readerMaxTextLength + 1, 'k') +
                           "\"><source/></trans-unit>")
            << ReadFailure::TextTooLong
            << u"a key longer than 32767 characters, the most a table holds"_s;
    }

    void refuses()
    {
        QFETCH(QByteArray, xliff);
        QFETCH(ReadFailure, reason);
        QFETCH(QString, error);
        const ExchangeDocument before{u"en"_s, u"de"_s, {doneUnit(u"k"_s, u"s"_s, u"t"_s)}};
        ExchangeDocument document = before;
        const ReadResult read = readBytes(ExchangeFormat::Xliff, xliff, document);
        QVERIFY(!read.ok);
        QCOMPARE(read.reason, reason);
        QVERIFY2(read.error.contains(error), qPrintable(read.error));
        QCOMPARE(unitTexts(document), unitTexts(before));
        QCOMPARE(document.targetLanguage, before.targetLanguage);
    }

    // Input without end stops at the first bound it passes, in bounded memory.
    void endlessInputStops_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("repeated");
        QTest::addColumn<ReadFailure>("reason");
        const QByteArray body = xliffAround({}).chopped(23);
        QTest::newRow("units") << body << QByteArray("<trans-unit id=\"k\"><source/></trans-unit>")
                               << ReadFailure::TooManyEntries;
        QTest::newRow("notes") << body + "<trans-unit id=\"k\">" << QByteArray("<note>n</note>")
                               << ReadFailure::TooLarge;
        QTest::newRow("one text") << body + "<trans-unit id=\"k\"><source>" << QByteArray(4096, 'a')
                                  << ReadFailure::TooLarge;
        QTest::newRow("one comment")
            << body + "<!--" << QByteArray(4096, 'c') << ReadFailure::TooLarge;
    }

    void endlessInputStops()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, repeated);
        QFETCH(ReadFailure, reason);
        EndlessDevice device(start, repeated);
        ExchangeDocument document;
        const ReadResult read = readXliff(device, document);
        QVERIFY(!read.ok);
        QCOMPARE(read.reason, reason);
        QVERIFY(document.units.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestXliffFile)
#include "tst_xlifffile.moc"
