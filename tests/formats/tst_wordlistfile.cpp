/*
 * Tests the reader and appender for a project's accepted-word list, a plain-text file with one
 * word a line stored beside a table. Each test writes bytes into its own temporary folder, calls
 * read or addAndSave, and checks the list's words() and contains(), along with the ok, reason and
 * error fields of the result. Reading trims white space, skips blank lines, accepts CR LF and a
 * byte-order mark, and keeps each word once in first-seen order. A failed read or save leaves the
 * list in memory as it was, or with the new word added. A save appends to the file as it stands on
 * disk.
 */
#include "formats/wordlistfile.h"
#include "testbytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

// The words a project accepts beyond the dictionary, in the file beside its table.
class TestWordListFile : public QObject
{
    Q_OBJECT

private slots:
    void pathBesideTheTable()
    {
        // The suffix is added after the whole name; the ".bin" extension is kept rather than
        // replaced.
        QCOMPARE(WordListFile::pathFor(u"/tables/app_fr.txt.strings.bin"_s),
                 u"/tables/app_fr.txt.strings.bin.words.txt"_s);
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");

        // An empty file is a successful read with no words, not an error.
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("one word a line")
            << "Quillet\nWorkbench\n"_ba << QStringList{u"Quillet"_s, u"Workbench"_s};
        QTest::newRow("no line feed at the end")
            << "Quillet\nWorkbench"_ba << QStringList{u"Quillet"_s, u"Workbench"_s};
        QTest::newRow("CR LF lines")
            << "Quillet\r\nWorkbench\r\n"_ba << QStringList{u"Quillet"_s, u"Workbench"_s};
        QTest::newRow("blank lines and white space around words")
            << "\n  Quillet \n\t\n\tWorkbench\t\n\n"_ba
            << QStringList{u"Quillet"_s, u"Workbench"_s};
        // The three leading bytes are the byte-order mark and must not become part of the first
        // word; the rest decodes as UTF-8.
        QTest::newRow("UTF-8 with a byte-order mark")
            << "\xEF\xBB\xBFl\xE2\x80\x99heure\ncr\xC3\xA9\xC3\xA9\n"_ba
            << QStringList{u"l’heure"_s, u"créé"_s};
        // The second "Quillet" is dropped and the order stays as first seen.
        QTest::newRow("a word twice is kept once")
            << "Quillet\nWorkbench\nQuillet\n"_ba << QStringList{u"Quillet"_s, u"Workbench"_s};
    }

    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"words.txt"_s);
        QVERIFY(writeWholeFile(path, bytes));
        WordListFile list;
        const ReadResult result = list.read(path);
        // On failure, the reader's own error text is printed.
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(list.words(), expected);
        // Lookup is checked as well as the list, so both views of the words must agree.
        for (const QString &word : expected)
            QVERIFY(list.contains(word));
    }

    void missingFileIsAnEmptyList()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"words.txt"_s);
        QVERIFY(writeWholeFile(path, "Quillet\n"));
        WordListFile list;
        QVERIFY(list.read(path).ok);
        QVERIFY(QFile::remove(path));
        // The first read filled the list, so a successful second read on the removed file must
        // empty it rather than keep stale words.
        QVERIFY(list.read(path).ok);
        QVERIFY(list.words().isEmpty());
    }

    void failedReadKeepsTheList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ReadFailure>("reason");
        QTest::newRow("a folder") << u"folder"_s << ReadFailure::CannotOpen;
        QTest::newRow("a file past the bound") << u"huge"_s << ReadFailure::TooLarge;
    }

    void failedReadKeepsTheList()
    {
        QFETCH(QString, name);
        QFETCH(ReadFailure, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Both obstacles are made for every row; the row's name picks which one to read.
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
        // A sparse file, a byte longer than any word list is read.
        QFile huge(dir.filePath(u"huge"_s));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(64 * 1024 * 1024 + 1));
        huge.close();
        const QString kept = dir.filePath(u"kept"_s);
        QVERIFY(writeWholeFile(kept, "Quillet\n"));

        WordListFile list;
        // A good read first, so the failure can be shown to keep "Quillet".
        QVERIFY(list.read(kept).ok);
        const ReadResult result = list.read(dir.filePath(name));
        QVERIFY(!result.ok);
        QCOMPARE(result.reason, reason);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(list.words(), QStringList{u"Quillet"_s});
    }

    void addsAndSaves()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"table.words.txt"_s);
        WordListFile list;
        // A path with no file reads as an empty list, which lets a new list be started.
        QVERIFY(list.read(path).ok);
        QVERIFY(list.addAndSave(u"Quillet"_s, path).ok);
        QVERIFY(list.addAndSave(u"l’heure"_s, path).ok);
        // Adding a word already held writes nothing more, so the file ends with two lines.
        QVERIFY(list.addAndSave(u"Quillet"_s, path).ok);
        QCOMPARE(readWholeFile(path), "Quillet\nl\xE2\x80\x99heure\n"_ba);

        WordListFile again;
        QVERIFY(again.read(path).ok);
        QCOMPARE(again.words(), list.words());
    }

    // Adding a word never loses what the file holds: words written by another program since the
    // list was read, and lines as they stand, bytes the list cannot decode included.
    void addingKeepsTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"table.words.txt"_s);
        WordListFile list;
        QVERIFY(list.read(path).ok);
        QVERIFY(list.addAndSave(u"Quillet"_s, path).ok);
        QFile outside(path);
        QVERIFY(outside.open(QIODevice::Append));
        // The outside text starts with a blank line, holds a byte that is not valid UTF-8 on its
        // own and ends without a line feed.
        outside.write("\ncaf\xE9\nNimbus");
        outside.close();
        QVERIFY(list.addAndSave(u"Zephyr"_s, path).ok);
        // The save appends after the bytes now on disk, closing "Nimbus" with a line feed; the
        // blank and undecodable lines stay byte for byte.
        QCOMPARE(readWholeFile(path), "Quillet\n\ncaf\xE9\nNimbus\nZephyr\n"_ba);
        // The save also takes in words that another program wrote.
        QVERIFY(list.contains(u"Nimbus"_s));
    }

    void unreadableListIsNotReplaced()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"table.words.txt"_s);
        // A folder at the list's path makes the list unreadable.
        QVERIFY(QDir(dir.path()).mkdir(u"table.words.txt"_s));
        WordListFile list;
        QVERIFY(!list.addAndSave(u"Quillet"_s, path).ok);
        QVERIFY(QFileInfo(path).isDir());
        // The failed save still adds the word to the list in memory.
        QVERIFY(list.contains(u"Quillet"_s));
    }

    void failedSaveKeepsTheWord()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The parent folder does not exist, so the file cannot be created.
        const QString path = dir.filePath(u"missing-folder/table.words.txt"_s);
        WordListFile list;
        const WriteResult result = list.addAndSave(u"Quillet"_s, path);
        QVERIFY(!result.ok);
        QCOMPARE(result.reason, WriteFailure::CannotCreate);
        QVERIFY(list.contains(u"Quillet"_s));
        // A failed save leaves no partial file behind.
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_APPLESS_MAIN(TestWordListFile)
#include "tst_wordlistfile.moc"
