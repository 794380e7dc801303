/*
 * Checks the three table formats (binary, text and JSON) through their FileFormat descriptors and
 * their writer and reader functions. The tests cover how a path's ending is matched with and
 * without case, whether each format's carries() rule agrees with an actual write-then-read of a
 * single entry, and whether each writer refuses a table beyond the readers' bounds before writing
 * anything, both to a QBuffer and to a path. The rows name formats as strings, and formatNamed and
 * roundTrips turn each name into a descriptor or into the matching writer and reader.
 */
#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace Quillet;
using namespace Qt::StringLiterals;

namespace {

// Any name other than "binary" or "text" selects the JSON descriptor, which is how the rows'
// "json" name reaches it.
const FileFormat &formatNamed(const QString &name)
{
    return name == u"binary"_s ? binaryFileFormat
           : name == u"text"_s ? textFileFormat
                               : jsonFileFormat;
}

// True when the entry comes back unchanged through the named format's writer and reader.
bool roundTrips(const QString &format, const StringEntry &entry)
{
    // A fresh table holding only the given entry's key and value, so the read-back check below can
    // demand exactly one entry.
    StringTable table;
    StringEntry *written = table.insertAfterCursor();
    written->key = entry.key;
    written->value = entry.value;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The same name-to-format dispatch as formatNamed; a writer that refuses the entry makes the
    // round trip count as failed.
    const WriteResult write = format == u"binary"_s ? writeBinaryTable(buffer, table)
                              : format == u"text"_s ? exportText(buffer, table)
                                                    : writeJsonTable(buffer, table);
    if (!write.ok)
        return false;
    // Closing and reopening read-only keeps the QBuffer's bytes and puts the position back at 0,
    // so the reader starts at the first written byte.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    StringTable readBack;
    const ReadResult read = format == u"binary"_s ? readBinaryTable(buffer, readBack, false)
                            : format == u"text"_s ? importText(buffer, readBack)
                                                  : readJsonTable(buffer, readBack);
    // The pointer is only dereferenced after size() == 1 has been checked, because && stops at the
    // first false operand.
    const StringEntry *first = readBack.firstEntry();
    return read.ok && readBack.size() == 1 && first->key == entry.key &&
           first->value == entry.value;
}

} // namespace

// Data-driven tests, each of whose rows names a format as a string and states what that format
// must do.
class TestFileFormat : public QObject
{
    Q_OBJECT

private slots:
    // "exact" is the expected result of a case-sensitive match and "ignoringAtoZ" of a match that
    // folds only ASCII letters. "MENU.TXT.STRINGS.BIN", for example, fails the first and passes
    // the second.
    void endingTests_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("ignoringAtoZ");
        QTest::newRow("binary ending")
            << u"binary"_s << u"dir/menu.txt.strings.bin"_s << true << true;
        QTest::newRow("binary ending in capitals")
            << u"binary"_s << u"MENU.TXT.STRINGS.BIN"_s << false << true;
        QTest::newRow("binary ending in mixed case")
            << u"binary"_s << u"menu.Txt.strings.BIN"_s << false << true;
        QTest::newRow("binary ending alone")
            << u"binary"_s << u".txt.strings.bin"_s << true << true;
        // Neither case mode may match a path with fewer characters than the ending.
        QTest::newRow("path shorter than the binary ending")
            << u"binary"_s << u"s.bin"_s << false << false;
        // U+017F folds to "s" under full Unicode case folding; ignoring only A to Z must not treat
        // it as "s".
        QTest::newRow("long s is not folded to s")
            << u"binary"_s << u"menu.txt.\u017Ftrings.bin"_s << false << false;
        QTest::newRow("text name under the binary test")
            << u"binary"_s << u"menu.txt"_s << false << false;
        QTest::newRow("text ending") << u"text"_s << u"words.txt"_s << true << true;
        QTest::newRow("text ending in capitals") << u"text"_s << u"LIST.TXT"_s << false << true;
        QTest::newRow("binary name under the text test")
            << u"text"_s << u"menu.txt.strings.bin"_s << false << false;
        QTest::newRow("no ending") << u"text"_s << u"glossary"_s << false << false;
        // An empty path has no ending, so both withoutEnding calls must hand it back unchanged.
        QTest::newRow("empty path") << u"text"_s << QString() << false << false;
        QTest::newRow("JSON ending in capitals") << u"json"_s << u"T.JSON"_s << false << true;
        QTest::newRow("JSON without its dot") << u"json"_s << u"tjson"_s << false << false;
    }

    void endingTests()
    {
        QFETCH(QString, format);
        QFETCH(QString, path);
        QFETCH(bool, exact);
        QFETCH(bool, ignoringAtoZ);
        const FileFormat &descriptor = formatNamed(format);
        QCOMPARE(descriptor.hasEnding(path, EndingCase::Exact), exact);
        QCOMPARE(descriptor.hasEnding(path, EndingCase::IgnoreAtoZ), ignoringAtoZ);
        // When the ending matches ignoring case, exactly the ending's length is chopped off the
        // path; otherwise chopped(0) leaves the path whole.
        const QString cut = path.chopped(ignoringAtoZ ? descriptor.ending.size() : 0);
        QCOMPARE(descriptor.withoutEnding(path, EndingCase::IgnoreAtoZ), cut);
        // In exact mode a path that ends in the ending with different capitals is returned
        // untouched, not cut.
        QCOMPARE(descriptor.withoutEnding(path, EndingCase::Exact), exact ? cut : path);
    }

    // Each format's rule for what it cannot carry must agree with what its reader and writer do.
    void carryRuleMatchesTheRoundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("binary");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("json");
        // A string of exactly one U+0000 character, which the literal syntax used in the rows
        // cannot spell.
        const QString nul(1, QChar(u'\0'));
        // Each row's JSON column is always true: every key and value listed here, U+0000 and a
        // lone surrogate included, is expected to survive JSON.
        const auto row = [](const char *name, const QString &key, const QString &value, bool binary,
                            bool text) {
            QTest::newRow(name) << key << value << binary << text << true;
        };
        row("plain texts, a line feed in the value", u"key"_s, u"two\nlines"_s, true, true);
        // The text format carries a closing brace in a value but not in a key; the binary format
        // carries both.
        row("closing brace in the key", u"a}b"_s, u"v"_s, true, false);
        row("closing brace in the value", u"k"_s, u"a}b"_s, true, true);
        row("comment sign in the key", u"a\u00ACb"_s, u"v"_s, true, false);
        row("comment sign in the value", u"k"_s, u"a \u00AC note"_s, true, false);
        row("carriage return in the key", u"a\rb"_s, u"v"_s, true, false);
        row("carriage return in the value", u"k"_s, u"a\rb"_s, true, false);
        row("line feed in the key", u"a\nb"_s, u"v"_s, true, false);
        // The same backslash-n characters are expected to survive the text format in a key but not
        // in a value.
        row("backslash-n in the key", u"a\\nb"_s, u"v"_s, true, true);
        row("backslash-n in the value", u"k"_s, u"a\\nb"_s, true, false);
        // Neither the binary nor the text format is expected to carry U+0000, whether in a key or
        // a value.
        row("U+0000 in the key", u"a"_s + nul, u"v"_s, false, false);
        row("U+0000 in the value", u"k"_s, nul + u"b"_s, false, false);
        row("lone surrogate", QString(1, QChar(0xD800)), u"v"_s, true, true);
    }

    void carryRuleMatchesTheRoundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, binary);
        QFETCH(bool, text);
        QFETCH(bool, json);
        StringTable table;
        StringEntry *entry = table.insertAfterCursor();
        entry->key = key;
        entry->value = value;
        // Each format is checked both ways, its rule and a real round trip, so the rule cannot
        // drift from what its reader and writer actually do.
        const std::pair<QString, bool> expectations[] = {
            {u"binary"_s, binary}, {u"text"_s, text}, {u"json"_s, json}};
        for (const auto &[format, carried] : expectations) {
            // The format's name is the failure message, so a failing row shows which of the three
            // formats disagreed.
            QVERIFY2(formatNamed(format).carries(*entry) == carried, qPrintable(format));
            QVERIFY2(roundTrips(format, *entry) == carried, qPrintable(format));
        }
    }

    // A writer never makes a file that a reader of its format refuses: a table beyond the bounds
    // the readers keep to is refused before a byte is written, with the same words in every
    // format, to a device and to a path alike.
    void everyWriterRefusesWhatItsReaderWould_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<int>("valueLength");
        QTest::addColumn<WriteFailure>("failure");
        QTest::addColumn<QString>("error");
        // Three rows per format, nine in all, each exceeding one bound by exactly one: 32768
        // against a limit of 32767.
        for (const QString &format : {u"binary"_s, u"text"_s, u"json"_s}) {
            QTest::addRow("%s: 32768 entries", qPrintable(format))
                << format << 32768 << 1 << 0 << WriteFailure::TooManyEntries
                << u"the table has 32768 entries; the format holds at most 32767"_s;
            // A single entry whose key is one code unit too long; 32768 copies of u'k' make 32768
            // UTF-16 units.
            QTest::addRow("%s: a key of 32768 units", qPrintable(format))
                << format << 1 << 32768 << 0 << WriteFailure::TextTooLong
                << u"a key or value has 32768 characters; the format holds at most 32767"_s;
            // Both entries get the same lengths from the fill loop below, so both values are 32768
            // units long.
            QTest::addRow("%s: a value of 32768 units", qPrintable(format))
                << format << 2 << 1 << 32768 << WriteFailure::TextTooLong
                << u"a key or value has 32768 characters; the format holds at most 32767"_s;
        }
    }

    void everyWriterRefusesWhatItsReaderWould()
    {
        QFETCH(QString, format);
        QFETCH(int, entries);
        QFETCH(int, keyLength);
        QFETCH(int, valueLength);
        QFETCH(WriteFailure, failure);
        QFETCH(QString, error);
        StringTable table;
        // Every entry gets the same key and value; only the count and the lengths matter to these
        // rows.
        for (int i = 0; i < entries; ++i) {
            StringEntry *entry = table.insertAfterCursor();
            entry->key = QString(keyLength, u'k');
            entry->value = QString(valueLength, u'v');
        }
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        const WriteResult toDevice = format == u"binary"_s ? writeBinaryTable(buffer, table)
                                     : format == u"text"_s ? exportText(buffer, table)
                                                           : writeJsonTable(buffer, table);
        QVERIFY(!toDevice.ok);
        QCOMPARE(toDevice.reason, failure);
        QCOMPARE(toDevice.error, error);
        // An empty buffer shows that the refusal came before any byte reached the device, not part
        // way through a write.
        QVERIFY(buffer.data().isEmpty());

        // A fresh temporary folder, so that its being empty afterwards shows the path writer
        // created no file at all, partial or otherwise.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"table"_s);
        const WriteResult toPath = format == u"binary"_s ? writeBinaryTableToPath(path, table)
                                   : format == u"text"_s ? exportTextToPath(path, table)
                                                         : writeJsonTableToPath(path, table);
        QCOMPARE(toPath.reason, failure);
        QCOMPARE(toPath.error, error);
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFileFormat)
#include "tst_fileformat.moc"
