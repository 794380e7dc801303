#include "documentcommandtest.h"
#include "testfixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Only the texts whose filling the tests check; every other text shows as its key, so a warning
// names the very reason the editor chose.
const EntryList readFailureCatalogue{{u"WINDOW_ERROR"_s, u"Error"_s},
                                     {u"REASON_NOT_UTF16LE"_s, u"not UTF-16LE but %1"_s},
                                     {u"TEXT_ENDS_EARLY"_s, u"%1 of %2 read"_s},
                                     {u"TEXT_REFERENCE_ENDS_EARLY"_s, u"%1 of %2 compared"_s}};

const EntryList document{{u"old"_s, u"1"_s}, {u"other"_s, u"2"_s}, {u"third"_s, u"3"_s}};

// The commands that read a file the user names, each as the user starts it.
enum class Reader { Open, Merge, Import, StartUp, Reference };

// What a fixture file holds or is.
enum class Fixture {
    Missing,
    Folder,
    Pipe,
    Unreadable,
    NegativeCount,
    LengthBeyondLimit,
    Utf8,
    Utf16BeWithMark,
    Utf32LeWithMark,
    Utf16LeWithoutMark,
    EmptyFile,
    TooManyTextEntries,
    TooLongTextValue,
    FillsTheDocumentBeyondLimit,
    FullTable,
};

// A text file of `count` entries.
QByteArray textFileOf(int count, int valueLength)
{
    QStringList lines;
    for (int index = 0; index < count; ++index)
        lines.append(u"{k"_s + QString::number(index) + u'}' + QString(valueLength, u'v'));
    return textFileBytes(lines);
}

bool makeFixture(Fixture fixture, const QString &path)
{
    switch (fixture) {
    case Fixture::Missing:
        return true;
    case Fixture::Folder:
        return QDir().mkdir(path);
    case Fixture::Pipe:
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Fixture::Unreadable:
        return writeWholeFile(path, binaryTableBytes(document)) &&
               QFile::setPermissions(path, QFileDevice::WriteOwner);
    case Fixture::NegativeCount:
        return writeWholeFile(path, leBytes({2, 2048, 0x8000, 0, 1, u"k"_s, 1, u"v"_s, 0}));
    case Fixture::LengthBeyondLimit:
        return writeWholeFile(path, leBytes({2, 2048, 1, 0, 1, u"k"_s, 0x8000, u"v"_s, 0}));
    case Fixture::Utf8:
        return writeWholeFile(path, "{k}v\r\n");
    case Fixture::Utf16BeWithMark:
        return writeWholeFile(path, QByteArray("\xFE\xFF\0{\0k\0}", 8));
    case Fixture::Utf32LeWithMark:
        return writeWholeFile(path, QByteArray("\xFF\xFE\0\0{\0\0\0", 8));
    case Fixture::Utf16LeWithoutMark:
        return writeWholeFile(path, leBytes({u"{k}v"_s}));
    case Fixture::EmptyFile:
        return writeWholeFile(path, QByteArray());
    case Fixture::TooManyTextEntries:
        return writeWholeFile(path, textFileOf(32768, 1));
    case Fixture::TooLongTextValue:
        return writeWholeFile(path, textFileOf(1, 32768));
    case Fixture::FillsTheDocumentBeyondLimit:
        return storeTable(path, numbered(u"m"_s, 32768 - int(document.size())));
    case Fixture::FullTable:
        return storeTable(path, numbered(u"m"_s, 32767));
    }
    return false;
}

} // namespace

// Open, Merge, Import and the start-up parameter: every file they refuse is reported in a warning
// that names the file and the reason, and the document, its listing, its mark and its name stay
// exactly as they were; a binary table that ends early is taken with a warning saying so.
class TestCommandsReadFailures : public Quillet::DocumentCommandTest
{
    Q_OBJECT

private:
    void run(Reader reader, const QString &path)
    {
        requesters.pathAnswers = {path};
        switch (reader) {
        case Reader::Open:
            editor.document().openDocument();
            break;
        case Reader::Merge:
            editor.document().mergeDocument();
            break;
        case Reader::Import:
            editor.document().importDocument();
            break;
        case Reader::StartUp:
            editor.document().openStartupDocument(path);
            break;
        case Reader::Reference:
            editor.reference().chooseReference();
            break;
        }
    }

    // What the warning's first line says went wrong: the start-up parameter is imported when it
    // names a text file.
    static QString failureKey(Reader reader, const QString &name)
    {
        switch (reader) {
        case Reader::Merge:
            return u"TEXT_MERGE_ERROR"_s;
        case Reader::Import:
            return u"TEXT_IMPORT_ERROR"_s;
        case Reader::StartUp:
            return name.endsWith(u".txt"_s) ? u"TEXT_IMPORT_ERROR"_s : u"TEXT_OPEN_ERROR"_s;
        case Reader::Reference:
            return u"TEXT_REFERENCE_ERROR"_s;
        case Reader::Open:
            break;
        }
        return u"TEXT_OPEN_ERROR"_s;
    }

    // The document listed with its second entry selected, an edit in progress and the mark.
    void showDocument()
    {
        fillTable(state.documentTable, document);
        state.documentBase = pathOf(u"menu"_s);
        editor.listing().displayAll();
        view.selectIndex(1);
        view.setKeyText(u"typed key"_s);
        view.setValueText(u"typed value"_s);
        view.windowTitle = markedTitle;
    }

private slots:
    void init()
    {
        QVERIFY(resetDocumentTest());
        fillTable(state.catalogueTable, readFailureCatalogue);
    }

    void refusedFileIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<QString>("reason");

        const QList<std::pair<Reader, QString>> binaryReaders{{Reader::Open, u"open"_s},
                                                              {Reader::Merge, u"merge"_s},
                                                              {Reader::StartUp, u"start-up"_s},
                                                              {Reader::Reference, u"reference"_s}};
        const QList<std::pair<Reader, QString>> textReaders{{Reader::Import, u"import"_s},
                                                            {Reader::StartUp, u"start-up"_s}};
        const QList<std::tuple<QString, Fixture, QString>> anyFile{
            {u"missing"_s, Fixture::Missing, u"REASON_MISSING"_s},
            {u"a folder"_s, Fixture::Folder, u"REASON_FOLDER"_s},
            {u"a pipe without a writer"_s, Fixture::Pipe, u"REASON_SPECIAL_FILE"_s},
            {u"unreadable"_s, Fixture::Unreadable, u"REASON_PERMISSION"_s}};
        const QList<std::tuple<QString, Fixture, QString>> binaryFile{
            {u"negative count"_s, Fixture::NegativeCount, u"REASON_NEGATIVE_COUNT"_s},
            {u"length word beyond the limit"_s, Fixture::LengthBeyondLimit,
             u"REASON_TEXT_TOO_LONG"_s}};
        const QList<std::tuple<QString, Fixture, QString>> textFile{
            {u"UTF-8"_s, Fixture::Utf8, u"not UTF-16LE but ENCODING_8BIT"_s},
            {u"UTF-16BE"_s, Fixture::Utf16BeWithMark, u"not UTF-16LE but ENCODING_UTF16_BE"_s},
            {u"UTF-32LE"_s, Fixture::Utf32LeWithMark, u"not UTF-16LE but ENCODING_UTF32_LE"_s},
            {u"UTF-16LE without its mark"_s, Fixture::Utf16LeWithoutMark,
             u"not UTF-16LE but ENCODING_UTF16_LE_NO_MARK"_s},
            {u"empty"_s, Fixture::EmptyFile, u"not UTF-16LE but ENCODING_EMPTY"_s},
            {u"more entries than a table holds"_s, Fixture::TooManyTextEntries,
             u"REASON_TOO_MANY_ENTRIES"_s},
            {u"a value longer than a table holds"_s, Fixture::TooLongTextValue,
             u"REASON_TEXT_TOO_LONG"_s}};

        for (const auto &[reader, command] : binaryReaders) {
            for (const auto &[kind, fixture, reason] : anyFile + binaryFile)
                QTest::addRow("%s: %s", qPrintable(command), qPrintable(kind))
                    << reader << u"table.txt.strings.bin"_s << fixture << reason;
        }
        for (const auto &[reader, command] : textReaders) {
            for (const auto &[kind, fixture, reason] : anyFile + textFile)
                QTest::addRow("%s of text: %s", qPrintable(command), qPrintable(kind))
                    << reader << u"table.txt"_s << fixture << reason;
        }
        // The file itself fits, so the reason speaks of the table the merge would make.
        QTest::newRow("merge: the document would pass the limit")
            << Reader::Merge << u"table.txt.strings.bin"_s << Fixture::FillsTheDocumentBeyondLimit
            << u"REASON_MERGED_TOO_MANY"_s;
        QTest::newRow("merge: a full table into a document that is not empty")
            << Reader::Merge << u"table.txt.strings.bin"_s << Fixture::FullTable
            << u"REASON_MERGED_TOO_MANY"_s;
        QTest::newRow("start-up: another ending")
            << Reader::StartUp << u"table.csv"_s << Fixture::NegativeCount << u"REASON_ENDING"_s;
    }

    void refusedFileIsReportedAndChangesNothing()
    {
        QFETCH(Reader, reader);
        QFETCH(QString, name);
        QFETCH(Fixture, fixture);
        QFETCH(QString, reason);
        if (fixture == Fixture::Unreadable && geteuid() == 0)
            QSKIP("the superuser reads any file");
        const QString path = pathOf(name);
        QVERIFY(makeFixture(fixture, path));
        showDocument();
        const QList<StringEntry *> listed = tableEntries(state.documentTable);

        run(reader, path);

        QCOMPARE(requesters.warnings.size(), 1);
        QCOMPARE(requesters.warnings[0].title, u"Error"_s);
        QCOMPARE(requesters.warnings[0].text.split(u'\n'),
                 (QStringList{failureKey(reader, name), path, reason}));
        QCOMPARE(entriesOf(state.documentTable), document);
        QCOMPARE(tableEntries(state.documentTable), listed);
        QCOMPARE(view.itemTexts(), keysOf(document));
        QCOMPARE(view.selected, 1);
        QCOMPARE(view.key, u"typed key"_s);
        QCOMPARE(view.value, u"typed value"_s);
        QCOMPARE(view.windowTitle, markedTitle);
        QCOMPARE(state.documentBase, pathOf(u"menu"_s));
        QVERIFY(!editor.reference().isSet());
    }

    void cancelledRequesterStaysSilent_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::newRow("open") << Reader::Open;
        QTest::newRow("merge") << Reader::Merge;
        QTest::newRow("import") << Reader::Import;
    }

    void cancelledRequesterStaysSilent()
    {
        QFETCH(Reader, reader);
        showDocument();
        view.windowTitle = plainTitle;
        run(reader, QString());
        QVERIFY(requesters.warnings.isEmpty());
        QCOMPARE(entriesOf(state.documentTable), document);
        QCOMPARE(view.itemTexts(), keysOf(document));
        QCOMPARE(view.windowTitle, plainTitle);
    }

    void fileThatEndsEarlyIsTakenWithAWarning_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<EntryList>("read");
        QTest::addColumn<QString>("warning");
        const QByteArray cut = leBytes({2, 2048, 3, 0, 1, u"a"_s, 1, u"1"_s, 1, u"b"_s});
        const EntryList cutEntries{{u"a"_s, u"1"_s}, {u"b"_s, QString()}};
        const QByteArray headerOnly = leBytes({2, 2048});
        // Saving writes only what was read, except for a reference, which is never saved.
        for (const auto &[reader, command, cutWarning] :
             QList<std::tuple<Reader, QString, QString>>{
                 {Reader::Open, u"open"_s, u"2 of 3 read"_s},
                 {Reader::Merge, u"merge"_s, u"2 of 3 read"_s},
                 {Reader::StartUp, u"start-up"_s, u"2 of 3 read"_s},
                 {Reader::Reference, u"reference"_s, u"2 of 3 compared"_s}}) {
            QTest::addRow("%s: cut in the entries", qPrintable(command))
                << reader << cut << cutEntries << cutWarning;
            QTest::addRow("%s: cut in the header", qPrintable(command))
                << reader << headerOnly << EntryList{} << u"TEXT_HEADER_ENDS_EARLY"_s;
            QTest::addRow("%s: empty file", qPrintable(command))
                << reader << QByteArray() << EntryList{} << u"TEXT_HEADER_ENDS_EARLY"_s;
        }
    }

    void fileThatEndsEarlyIsTakenWithAWarning()
    {
        QFETCH(Reader, reader);
        QFETCH(QByteArray, bytes);
        QFETCH(EntryList, read);
        QFETCH(QString, warning);
        const QString path = pathOf(u"cut.txt.strings.bin"_s);
        QVERIFY(writeWholeFile(path, bytes));
        if (reader == Reader::Merge) {
            fillTable(state.documentTable, document);
            editor.listing().displayAll();
        }

        run(reader, path);

        if (reader == Reader::Reference) {
            QVERIFY(editor.reference().isSet());
            EntryList referenced;
            for (const StringEntry &entry : editor.reference().held().referenceTable().entries())
                referenced.append({entry.key, entry.value});
            QCOMPARE(referenced, read);
            QCOMPARE(state.documentTable.size(), 0);
        } else {
            const EntryList expected = reader == Reader::Merge ? document + read : read;
            QCOMPARE(entriesOf(state.documentTable), expected);
            if (reader != Reader::StartUp)
                QCOMPARE(view.itemTexts(), keysOf(expected));
        }
        QCOMPARE(requesters.warnings.size(), 1);
        QCOMPARE(requesters.warnings[0].title, u"WINDOW_WARNING"_s);
        QCOMPARE(requesters.warnings[0].text.split(u'\n'), (QStringList{path, warning}));
    }
};

QTEST_GUILESS_MAIN(TestCommandsReadFailures)
#include "tst_commands_readfailures.moc"
