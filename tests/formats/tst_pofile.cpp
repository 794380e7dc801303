/*
 * Checks the PO exchange format from both sides: writtenBytes turns an ExchangeDocument into PO
 * bytes, readBytes turns bytes back into a document, and readPo reads straight from a device. Each
 * `_data` slot declares columns and rows, and the slot of the same name without `_data` fetches
 * one row per run. Writer rows compare exact bytes, with the header split off at the first empty
 * line and its date masked. Reader rows check the units, the languages and the statuses read, or
 * the reason, the error text and an untouched document when the input is refused.
 */
#include "exchangesamples.h"
#include "formats/pofile.h"
#include "formats/readbounds.h"
#include "testbytes.h"

#include <QRegularExpression>
#include <QTest>

using namespace Quillet;
using namespace Qt::StringLiterals;

namespace {

// What the writer puts after its header: the entries.
QByteArray entriesOf(const QByteArray &po)
{
    // The header ends at the first empty line. Slicing from the second of its two line feeds keeps
    // that line feed, so each expected entry below starts with "\n". Input with no empty line
    // gives an empty result, which writesTheHeader expects for a document without units.
    const qsizetype end = po.indexOf("\n\n");
    return end < 0 ? QByteArray() : po.mid(end + 1);
}

// The header with its date, the one thing that changes from run to run, left out.
QByteArray headerOf(const QByteArray &po)
{
    const qsizetype end = po.indexOf("\n\n");
    // left(end + 1) keeps the header's last line feed but not the blank line after it.
    QString header = QString::fromUtf8(end < 0 ? po : po.left(end + 1));
    // Only a UTC stamp ending in +0000 is masked; a date in any other form stays in place and
    // fails the comparison.
    header.replace(
        QRegularExpression(u"PO-Revision-Date: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\\+0000"_s),
        u"PO-Revision-Date: DATE"_s);
    return header.toUtf8();
}

const QByteArray header = "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n"
                          "\"Content-Type: text/plain; charset=UTF-8\\n\"\n";

// Plain concatenation; a count of zero or less gives an empty array.
QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out.append(piece);
    return out;
}

} // namespace

class TestPoFile : public QObject
{
    Q_OBJECT

private slots:
    void writesTheHeader_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("languageLines");
        QTest::addColumn<QByteArray>("sourceLine");
        // The IETF tag fr-CA is written as gettext's fr_CA, and a known source language adds an
        // X-Source-Language line at the header's end.
        QTest::newRow("both known, tags in gettext's form")
            << u"en"_s << u"fr-CA"_s << QByteArray("\"Language: fr_CA\\n\"\n")
            << QByteArray("\"X-Source-Language: en\\n\"\n");
        // An unknown target still gets a Language line with an empty value; an unknown source gets
        // no line at all.
        QTest::newRow("both unknown")
            << QString() << QString() << QByteArray("\"Language: \\n\"\n") << QByteArray();
    }

    void writesTheHeader()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QByteArray, languageLines);
        QFETCH(QByteArray, sourceLine);
        // The document holds a source language, a target language and units; here there are no
        // units.
        const QByteArray po = writtenBytes(ExchangeFormat::Po, {source, target, {}});
        QCOMPARE(headerOf(po), "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: \\n\"\n"
                               "\"PO-Revision-Date: DATE\\n\"\n\"Last-Translator: \\n\"\n"
                               "\"Language-Team: \\n\"\n" +
                                   languageLines +
                                   "\"MIME-Version: 1.0\\n\"\n"
                                   "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                   "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                                   "\"Plural-Forms: nplurals=1; plural=0;\\n\"\n" +
                                   sourceLine);
        QCOMPARE(entriesOf(po), QByteArray());
    }

    void writesExactEntries_data()
    {
        QTest::addColumn<ExchangeUnit>("unit");
        QTest::addColumn<QByteArray>("entry");
        // Ö goes out as its UTF-8 bytes C3 96. The literal is split after \x96 because a C++ hex
        // escape would otherwise swallow the hex digits of "ffnen".
        QTest::newRow("done") << doneUnit(u"menu.open"_s, u"Open"_s, u"Öffnen"_s)
                              << QByteArray(
                                     "\nmsgctxt \"menu.open\"\nmsgid \"Open\"\nmsgstr \"\xC3\x96"
                                     "ffnen\"\n");
        // NeedsWork writes an empty msgstr even though a translation is set. Each note line
        // becomes a "#." line, CR LF counts as one break, an empty note line gives a bare "#.",
        // U+0001 becomes U+FFFD (EF BF BD), and the tab is kept.
        QTest::newRow("needs work: no translation, notes line by line, controls replaced")
            << ExchangeUnit{u"k"_s,
                            u"Save"_s,
                            u"Save"_s,
                            ExchangeStatus::NeedsWork,
                            {u"same as the reference"_s, u"two\nlines\r\n\nend\u0001\t"_s}}
            << QByteArray("\n#. same as the reference\n#. two\n#. lines\n#.\n"
                          "#. end\xEF\xBF\xBD\t\n"
                          "msgctxt \"k\"\nmsgid \"Save\"\nmsgstr \"\"\n");
        // Unlike NeedsWork, Problem keeps the translation and adds no flag.
        QTest::newRow("a problem keeps its translation")
            << ExchangeUnit{u"k"_s, u"%1 files"_s, u"%2 Dateien"_s, ExchangeStatus::Problem, {}}
            << QByteArray("\nmsgctxt \"k\"\nmsgid \"%1 files\"\nmsgstr \"%2 Dateien\"\n");
        // The key's quote and backslash become \" and \\. Controls with a C name use it, and the
        // rest get three-digit octal: 0x7F is \177, so the '7' after it stays a literal digit.
        QTest::newRow("C escapes, octal for the rest")
            << doneUnit(u"q\"\\"_s, u"\t\r\a\b\f\v"_s, units({0, 1, 0x1F, 0x7F, u'7'}))
            << QByteArray("\nmsgctxt \"q\\\"\\\\\"\nmsgid \"\\t\\r\\a\\b\\f\\v\"\n"
                          "msgstr \"\\000\\001\\037\\1777\"\n");
        // A text with more than one line starts with an empty msgid "" and puts each line in its
        // own string, broken after its \n.
        QTest::newRow("lines broken after each line feed")
            << doneUnit(u"k"_s, u"one\ntwo\n"_s, u"eins\nzwei\n"_s)
            << QByteArray("\nmsgctxt \"k\"\nmsgid \"\"\n\"one\\n\"\n\"two\\n\"\n"
                          "msgstr \"\"\n\"eins\\n\"\n\"zwei\\n\"\n");
        QTest::newRow("one line feed at the end stays on the line")
            << doneUnit(u"k"_s, u"end\n"_s, u"Ende\n"_s)
            << QByteArray("\nmsgctxt \"k\"\nmsgid \"end\\n\"\nmsgstr \"Ende\\n\"\n");
        // The first string holds 76 characters plus two quotes, 78 columns; adding "once " would
        // pass 79, so the break falls at that space. The 90 x's have no space and stay on the
        // msgstr line whole.
        QTest::newRow("long lines wrapped after a space within 79 columns, or not at all")
            << doneUnit(u"k"_s,
                        u"The quick brown fox jumps over the lazy dog, and then it jumps over the "
                        "dog once more."_s,
                        QString(90, u'x'))
            << QByteArray("\nmsgctxt \"k\"\nmsgid \"\"\n"
                          "\"The quick brown fox jumps over the lazy dog, and then it jumps over "
                          "the dog \"\n\"once more.\"\nmsgstr \"" +
                          QByteArray(90, 'x') + "\"\n");
        // msgid " plus 73 characters plus the closing quote is 81 columns. On a line of its own
        // the string takes 75, so it moves under an empty msgid "".
        QTest::newRow("one line that fits only on a line of its own")
            << doneUnit(u"k"_s, QString(73, u'a'), {})
            << QByteArray("\nmsgctxt \"k\"\nmsgid \"\"\n\"" + QByteArray(73, 'a') +
                          "\"\nmsgstr \"\"\n");
        // A Done unit still gets "#, fuzzy" when only one of source and translation ends in a line
        // feed.
        QTest::newRow("line breaks at the ends that differ: fuzzy")
            << doneUnit(u"k"_s, u"Line\n"_s, u"Zeile"_s)
            << QByteArray("\n#, fuzzy\nmsgctxt \"k\"\nmsgid \"Line\\n\"\nmsgstr \"Zeile\"\n");
        QTest::newRow("an empty source")
            << doneUnit(u"empty"_s, {}, u"leer"_s)
            << QByteArray("\nmsgctxt \"empty\"\nmsgid \"\"\nmsgstr \"leer\"\n");
    }

    void writesExactEntries()
    {
        QFETCH(ExchangeUnit, unit);
        QFETCH(QByteArray, entry);
        // Every row is written as English to German, and only the entries are compared.
        QCOMPARE(entriesOf(writtenBytes(ExchangeFormat::Po, {u"en"_s, u"de"_s, {unit}})), entry);
    }

    // Each awkward text, and control characters PO carries as escapes, as a key, a source and a
    // translation comes back as it went out.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("text");
        for (const auto &[name, text] : awkwardTexts())
            QTest::newRow(name) << text;
        // The '1' after U+0000 checks that the reader stops after the three digits of \000.
        QTest::newRow("control characters") << units({0, u'1', 1, 0x1B, 0x7F, 7, 8, 0xC, 0xB});
        QTest::newRow("U+FFFE and U+FFFF") << units({0xFFFE, 0xFFFF});
    }

    void roundTrips()
    {
        QFETCH(QString, text);
        // A translation goes out as it is when its line breaks at the ends match its source's.
        const ExchangeDocument sent{u"en-GB"_s,
                                    u"pt-BR"_s,
                                    {doneUnit(text, text, text), doneUnit(u"k"_s + text, {}, {}),
                                     doneUnit(u"key with spaces \"q\""_s, text, {})}};
        ExchangeDocument back;
        const ReadResult read =
            readBytes(ExchangeFormat::Po, writtenBytes(ExchangeFormat::Po, sent), back);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(unitTexts(back), unitTexts(sent));
        // Both tags come back in their IETF form, though the header carries gettext's form.
        QCOMPARE(back.sourceLanguage, sent.sourceLanguage);
        QCOMPARE(back.targetLanguage, sent.targetLanguage);
    }

    void refusesWhatPoCannotCarry_data()
    {
        QTest::addColumn<ExchangeUnit>("unit");
        QTest::addColumn<QString>("error");
        // The entry is named by its key, and the surrogate by its code point.
        QTest::newRow("lone surrogate in the source")
            << doneUnit(u"k"_s, units({u'a', 0xDC00}), u"t"_s)
            << u"the source of the entry \"k\" holds the lone surrogate U+DC00, which UTF-8 "
               "cannot carry"_s;
        // The key quoted in the message shows U+FFFD in place of the surrogate.
        QTest::newRow("lone surrogate in the key, shown replaced")
            << doneUnit(units({u'k', 0xD800}), u"s"_s, u"t"_s)
            << u"the key of the entry \"k\uFFFD\" holds the lone surrogate U+D800, which UTF-8 "
               "cannot carry"_s;
        // This key repeats the first unit's key, which refusesWhatPoCannotCarry always puts first.
        QTest::newRow("a key twice")
            << doneUnit(u"fine"_s, u"other"_s, {})
            << u"the key \"fine\" comes more than once; msgfmt refuses a repeated msgctxt"_s;
    }

    void refusesWhatPoCannotCarry()
    {
        QFETCH(ExchangeUnit, unit);
        QFETCH(QString, error);
        WriteResult result;
        const ExchangeDocument document{{}, {}, {doneUnit(u"fine"_s, u"s"_s, u"t"_s), unit}};
        // A refused write gives no bytes at all, not a partial file.
        QCOMPARE(writtenBytes(ExchangeFormat::Po, document, &result), QByteArray());
        QCOMPARE(result.reason, WriteFailure::WouldLose);
        QCOMPARE(result.error, error);
    }

    // Files as Poedit, msgmerge and other tools write them.
    void readsOtherToolsFiles_data()
    {
        QTest::addColumn<QByteArray>("po");
        QTest::addColumn<UnitTexts>("units");
        QTest::addColumn<QString>("language");
        // Only the entry k1 is read. The header's own fuzzy flag, the "#|" previous msgid and the
        // "#~" obsolete entry add nothing, and the wrapped strings are joined. pt_BR comes back as
        // pt-BR.
        QTest::newRow("msgmerge: references, wrapped lines, obsolete entries, previous msgid")
            << QByteArray("# Translators' comment\n#, fuzzy\nmsgid \"\"\nmsgstr \"\"\n"
                          "\"Project-Id-Version: app 1.0\\n\"\n\"Language: pt_BR\\n\"\n"
                          "\"Content-Type: text/plain; charset=utf-8\\n\"\n"
                          "\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n\n"
                          "#. a note\n#: src/main.cpp:10 src/main.cpp:20\n#| msgid \"Old\"\n"
                          "msgctxt \"k1\"\nmsgid \"\"\n\"A long text that \"\n\"goes on.\"\n"
                          "msgstr \"\"\n\"Um texto longo \"\n\"que continua.\"\n\n"
                          "#~ msgctxt \"gone\"\n#~ msgid \"Gone\"\n#~ msgstr \"Foi\"\n")
            << UnitTexts{{u"k1"_s, u"A long text that goes on."_s,
                          u"Um texto longo que continua."_s}}
            << u"pt-BR"_s;
        // A fuzzy flag drops the entry's translation; c-format alone does not.
        QTest::newRow("fuzzy translations are none")
            << header + "\n#, fuzzy, c-format\nmsgctxt \"a\"\nmsgid \"%d files\"\n"
                        "msgstr \"%d Dateien\"\n\n#, c-format\nmsgctxt \"b\"\nmsgid \"x\"\n"
                        "msgstr \"y\"\n"
            << UnitTexts{{u"a"_s, u"%d files"_s, {}}, {u"b"_s, u"x"_s, u"y"_s}} << u"de"_s;
        // The replace puts a CR LF before the second msgid, so the input has a byte-order mark, no
        // header, an indented msgctxt and trailing spaces after a string. With no header, the
        // language comes back empty.
        QTest::newRow("no blank lines, indentation, CRLF and a byte-order mark")
            << QByteArray("\xEF\xBB\xBFmsgctxt \"a\"\r\nmsgid \"1\"\r\nmsgstr \"eins\"\r\n"
                          "  msgctxt \"b\"\tmsgid \"2\"\r\n")
                       .replace("\tmsgid", "\r\nmsgid") +
                   "msgstr \"zwei\"  \r\n"
            << UnitTexts{{u"a"_s, u"1"_s, u"eins"_s}, {u"b"_s, u"2"_s, u"zwei"_s}} << QString();
        // \x41 is A, \x7e is ~, \7 is bell and octal \12 is a line feed. The bytes \xc3\xa9 decode
        // as UTF-8 to é.
        QTest::newRow("escapes C has: hexadecimal, short octal, question mark")
            << header + "msgctxt \"k\"\nmsgid \"\\x41\\x7e\\7\\12\\?\\'\"\nmsgstr \"\\xc3\\xa9\"\n"
            << UnitTexts{{u"k"_s, u"A~\a\n?'"_s, u"é"_s}} << u"de"_s;
        // An empty input is read successfully and gives no units and no language.
        QTest::newRow("an empty file") << QByteArray() << UnitTexts{} << QString();
    }

    void readsOtherToolsFiles()
    {
        QFETCH(QByteArray, po);
        QFETCH(UnitTexts, units);
        QFETCH(QString, language);
        // The document starts filled, so the comparisons show that a read replaces the units and
        // the target language instead of merging with them.
        ExchangeDocument document{u"old"_s, u"old"_s, {doneUnit(u"old"_s, {}, {})}};
        const ReadResult read = readBytes(ExchangeFormat::Po, po, document);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(unitTexts(document), units);
        QCOMPARE(document.targetLanguage, language);
        // The status follows the translation alone: empty gives NeedsWork, anything else Done.
        for (const ExchangeUnit &unit : document.units)
            QCOMPARE(unit.status,
                     unit.translation.isEmpty() ? ExchangeStatus::NeedsWork : ExchangeStatus::Done);
    }

    // What is refused, why, and on which line; the document stays as it was.
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("po");
        QTest::addColumn<ReadFailure>("reason");
        QTest::addColumn<QString>("error");
        QTest::newRow("plural forms")
            << header + "\nmsgctxt \"k\"\nmsgid \"file\"\nmsgid_plural \"files\"\n"
                        "msgstr[0] \"Datei\"\n"
            << ReadFailure::NotATable
            << u"line 8: msgid_plural begins plural forms, which a string table does not have"_s;
        QTest::newRow("no msgctxt")
            << header + "\n#: key\nmsgid \"Open\"\nmsgstr \"\"\n"
            << ReadFailure::NotATable << u"line 7: the entry has no msgctxt, which holds its key"_s;
        // Column 9 is the backslash: m through d take columns 1 to 5, then the space, the quote
        // and 'a'.
        QTest::newRow("an escape C lacks")
            << QByteArray("msgctxt \"k\"\nmsgid \"a\\qb\"\nmsgstr \"\"\n") << ReadFailure::NotATable
            << u"line 2, column 9: an escape that is not one of C's"_s;
        // Octal 777 is 511, more than a byte holds; the column is again the backslash's.
        QTest::newRow("an octal escape past a byte")
            << QByteArray("msgctxt \"k\"\nmsgid \"\\777\"\nmsgstr \"\"\n") << ReadFailure::NotATable
            << u"line 2, column 8: an escape that is not one of C's"_s;
        // The line ends after k in column 10, so the missing quote is reported at column 11.
        QTest::newRow("no closing quote")
            << QByteArray("msgctxt \"k\nmsgid \"a\"\nmsgstr \"\"\n") << ReadFailure::NotATable
            << u"line 1, column 11: the string has no closing quote"_s;
        // The closing quote is in column 11, the space in 12 and x in 13.
        QTest::newRow("something after the string")
            << QByteArray("msgctxt \"k\" x\n") << ReadFailure::NotATable
            << u"line 1, column 13: something after the string's closing quote"_s;
        QTest::newRow("msgstr without msgid")
            << QByteArray("msgctxt \"k\"\nmsgstr \"\"\n") << ReadFailure::NotATable
            << u"line 2: msgstr without msgid before it"_s;
        QTest::newRow("a comment inside an entry")
            << QByteArray("msgctxt \"k\"\n# hm\nmsgid \"\"\nmsgstr \"\"\n")
            << ReadFailure::NotATable << u"line 2: a comment inside an entry, before its msgstr"_s;
        QTest::newRow("an unknown keyword")
            << QByteArray("\n  msgtxt \"k\"\n") << ReadFailure::NotATable
            << u"line 2, column 3: \"msgtxt\" is none of msgctxt, msgid and msgstr"_s;
        QTest::newRow("a string with no keyword")
            << QByteArray("\"k\"\n") << ReadFailure::NotATable
            << u"line 1: a string without msgctxt, msgid or msgstr before it"_s;
        QTest::newRow("another character set")
            << QByteArray(
                   "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n")
            << ReadFailure::NotATable
            << u"line 1: the header gives the character set \"ISO-8859-1\"; only UTF-8 is read"_s;
        QTest::newRow("not UTF-8")
            << QByteArray("\nmsgctxt \"k\"\nmsgid \"caf\xE9\"\nmsgstr \"\"\n")
            << ReadFailure::NotATable << u"line 2: the entry is not UTF-8"_s;
        QTest::newRow("the end inside an entry")
            << QByteArray("msgctxt \"k\"\nmsgid \"a\"\n") << ReadFailure::NotATable
            << u"line 2: the file ends inside an entry, before its msgstr"_s;
        QTest::newRow("a binary file") << QByteArray("\xDE\x12\x04\x95\0\0\0\0", 8)
                                       << ReadFailure::NotATable << u"line 1, column 1: "_s;
        QTest::newRow("too many entries")
            << repeated("msgctxt \"k\"\nmsgid \"\"\nmsgstr \"\"\n", readerMaxEntries + 1)
            << ReadFailure::TooManyEntries
            << u"line 98302: more than 32767 entries, the most a table holds"_s;
        QTest::newRow("a text too long over several lines")
            << "msgctxt \"k\"\nmsgid \"\"\n" + repeated("\"" + QByteArray(1000, 'a') + "\"\n", 33) +
                   "msgstr \"\"\n"
            << ReadFailure::TextTooLong
            << u"line 1: the entry has a text longer than 32767 characters"_s;
        QTest::newRow("a line too long")
            << "msgctxt \"" + QByteArray(poReaderMaxLineLength + 1, 'k') + "\"\n"
            << ReadFailure::TextTooLong << u"line 1: the line is longer than 131100 bytes"_s;
    }

    void refuses()
    {
        QFETCH(QByteArray, po);
        QFETCH(ReadFailure, reason);
        QFETCH(QString, error);
        // The starting document must come through every refusal unchanged.
        const ExchangeDocument before{u"en"_s, u"de"_s, {doneUnit(u"k"_s, u"s"_s, u"t"_s)}};
        ExchangeDocument document = before;
        const ReadResult read = readBytes(ExchangeFormat::Po, po, document);
        QVERIFY(!read.ok);
        QCOMPARE(read.reason, reason);
        // The error only has to start with the expected text, so the reader may add details after
        // it.
        QVERIFY2(read.error.startsWith(error), qPrintable(read.error));
        QCOMPARE(unitTexts(document), unitTexts(before));
    }

    // A comment longer than any line we write is passed over, not refused.
    void passesOverLongComments()
    {
        ExchangeDocument document;
        // The comment line is three times the line limit that refuses a msgctxt line in
        // refuses_data.
        const QByteArray po = "#: " + QByteArray(poReaderMaxLineLength * 3, 'r') +
                              "\nmsgctxt \"k\"\nmsgid \"s\"\nmsgstr \"t\"\n";
        const ReadResult read = readBytes(ExchangeFormat::Po, po, document);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(unitTexts(document), (UnitTexts{{u"k"_s, u"s"_s, u"t"_s}}));
    }

    // Input without end stops at the first bound it passes, in bounded memory.
    void endlessInputStops_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("repeated");
        QTest::addColumn<ReadFailure>("reason");
        // The same three-line entry forever, until the entry count passes its limit.
        QTest::newRow("entries") << QByteArray()
                                 << QByteArray("msgctxt \"k\"\nmsgid \"\"\nmsgstr \"\"\n")
                                 << ReadFailure::TooManyEntries;
        // An entry whose msgid never ends, until the joined text is too long.
        QTest::newRow("continuation lines")
            << QByteArray("msgctxt \"k\"\nmsgid \"\"\n") << QByteArray("\"aaaaaaaa\"\n")
            << ReadFailure::TextTooLong;
        // A string that never closes, so no line feed ever comes and the line length limit stops
        // it.
        QTest::newRow("one line") << QByteArray("msgctxt \"") << QByteArray(4096, 'a')
                                  << ReadFailure::TextTooLong;
    }

    void endlessInputStops()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, repeated);
        QFETCH(ReadFailure, reason);
        // The device gives start once and then repeated without end.
        EndlessDevice device(start, repeated);
        ExchangeDocument document;
        const ReadResult read = readPo(device, document);
        QVERIFY(!read.ok);
        QCOMPARE(read.reason, reason);
        // A failed read leaves no units in the document.
        QVERIFY(document.units.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPoFile)
#include "tst_pofile.moc"
