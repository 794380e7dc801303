/*
 * Runs the tool's check command with --spelling against a small Esperanto dictionary that the test
 * writes itself, and compares standard output, standard error and the exit code with what each row
 * expects. initTestCase writes the dictionary, the tables and a word list once, into a fixture
 * that lives as long as the test object, and points DICPATH at that folder; every later slot reads
 * the paths it stored. Rows name files by placeholders (TABLE, REF, WORDS, MISSING, DICTIONARIES),
 * and the test slots replace these with the stored paths before running the tool or comparing.
 */
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A dictionary of Esperanto of a few words, in a folder that $DICPATH names, so that the tool
// finds it before any the machine may have.
const QByteArray affixes = "SET UTF-8\nTRY oiaeldrs\n"_ba;
// The first line is the word count the dictionary format expects. The affix file defines no rules,
// so only these six forms are known and an inflected form such as "dosieron" is not.
const QByteArray words = "6\nla\ndosiero\nmalfermi\nkonservi\nfermi\nde\n"_ba;

// Keys and order match translationEntries, so --against compares each entry with its own reference
// value. Only "quit" has the same value in both, which the --against rows report as untranslated.
const EntryList referenceEntries = {
    {u"open"_s, u"Open the file"_s}, {u"save"_s, u"Save Quillet's file"_s}, {u"quit"_s, u"Quit"_s}};
// "dosierro" is misspelt, "Quillet" is a name the dictionary lacks, and "Quit" is the key's own
// word.
const EntryList translationEntries = {{u"open"_s, u"Malfermi la dosierro"_s},
                                      {u"save"_s, u"Konservi la dosieron de Quillet"_s},
                                      {u"quit"_s, u"Quit"_s}};

// The plain check's line for a spelling finding.
QString plainLine(const QString &file, int entry, const QString &key, const QString &unknown)
{
    // For example, plainLine("t.json", 1, "open", "dosierro") gives t.json: entry 1 ("open"):
    // spelling: warning: unknown words: dosierro followed by a newline. Entries count from 1, so
    // "open" is entry 1 and "save" entry 2.
    return file + u": entry %1 (\""_s.arg(entry) + key +
           u"\"): spelling: warning: unknown words: "_s + unknown + u'\n';
}

} // namespace

// check --spelling: the words of each value that the dictionary of the table's language does not
// know, as warnings.
class TestCliSpelling : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any data function or test. Every placeholder path a row uses is therefore
    // known, and DICPATH is set, before the tool first runs.
    void initTestCase()
    {
        dictionaries = fixture.path(u"dictionaries"_s);
        QVERIFY(QDir().mkpath(dictionaries));
        QVERIFY(writeWholeFile(dictionaries + u"/eo.aff"_s, affixes));
        QVERIFY(writeWholeFile(dictionaries + u"/eo.dic"_s, words));
        // The note of the "no dictionary" row lists this folder first, ahead of the system
        // folders.
        qputenv("DICPATH", QFile::encodeName(dictionaries));
        reference = fixture.write(u"app.json"_s, referenceEntries);
        translation = fixture.write(u"app-eo.json"_s, translationEntries);
        // Holds the same entries as the translation, but its name carries no language tag, so
        // languageFromTheCommandLine needs --lang to spell it.
        untagged = fixture.write(u"untagged.txt.strings.bin"_s, translationEntries);
        // Accepts "dosieron" and "Quillet", the two words of entry 2 the dictionary lacks, so with
        // --words only entry 1 is reported.
        wordList = fixture.writeBytes(u"accepted.txt"_s, "\xEF\xBB\xBF"
                                                         "dosieron\nQuillet\n"_ba);
        // An empty path means a write failed, and every slot depends on these files.
        QVERIFY(!reference.isEmpty() && !translation.isEmpty() && !untagged.isEmpty() &&
                !wordList.isEmpty());
    }

    // besideTable is written next to the translation as its word list, and a null array means no
    // such file. output and note are the expected standard output and standard error.
    void reportsUnknownWords_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("besideTable"); // the word list beside the table, if any
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("exitCode");

        // Entry 1 has "dosierro", and entry 2 has "dosieron" and "Quillet". "Malfermi" and
        // "Konservi" pass although the dictionary holds them only in lower case.
        const QString both = plainLine(u"TABLE"_s, 1, u"open"_s, u"dosierro"_s) +
                             plainLine(u"TABLE"_s, 2, u"save"_s, u"dosieron, Quillet"_s);
        const QString first = plainLine(u"TABLE"_s, 1, u"open"_s, u"dosierro"_s);
        QTest::newRow("from the table's name")
            << QStringList{u"--spelling"_s, u"TABLE"_s} << QByteArray() << both << QString() << 0;
        QTest::newRow("with --words")
            << QStringList{u"--spelling"_s, u"--words"_s, u"WORDS"_s, u"TABLE"_s} << QByteArray()
            << first << QString() << 0;
        // The blank line between the two words is tolerated and gives the same result as --words
        // with the same two words.
        QTest::newRow("with the word list beside the table")
            << QStringList{u"--spelling"_s, u"TABLE"_s} << "dosieron\n\nQuillet\n"_ba << first
            << QString() << 0;
        // The two lists add up: the one beside the table accepts "dosierro" and --words accepts
        // the other two, so nothing is reported.
        QTest::newRow("both word lists")
            << QStringList{u"--spelling"_s, u"--words"_s, u"WORDS"_s, u"TABLE"_s} << "dosierro\n"_ba
            << QString() << QString() << 0;
        // With --against, findings are grouped under the file and the untranslated warning for
        // "quit" is added; warnings alone leave the exit code at 0.
        QTest::newRow("a warning does not fail --against")
            << QStringList{u"--against"_s, u"REF"_s, u"--spelling"_s, u"TABLE"_s} << QByteArray()
            << u"TABLE: 0 errors, 3 warnings\n"
               "  open: spelling: warning: unknown words: dosierro\n"
               "  save: spelling: warning: unknown words: dosieron, Quillet\n"
               "  quit: untranslated: warning: the value equals the reference's\n"
               "0 errors, 3 warnings in 1 file\n"_s
            << QString() << 0;
        // --ignore drops the untranslated warning and --words drops the save entry's, leaving one
        // warning, which --fail-on=warning turns into exit code 1.
        QTest::newRow("--fail-on warning") << QStringList{u"--against"_s,
                                                          u"REF"_s,
                                                          u"--spelling"_s,
                                                          u"--ignore=untranslated"_s,
                                                          u"--fail-on=warning"_s,
                                                          u"--words"_s,
                                                          u"WORDS"_s,
                                                          u"TABLE"_s}
                                           << QByteArray()
                                           << u"TABLE: 0 errors, 1 warning\n"
                                              "  open: spelling: warning: unknown words: dosierro\n"
                                              "0 errors, 1 warning in 1 file\n"_s
                                           << QString() << 1;
        // No ii dictionary exists, so the note names each folder searched, DICPATH's first. The
        // check goes on with nothing reported and exit code 0.
        QTest::newRow("no dictionary of the language")
            << QStringList{u"--spelling"_s, u"--lang"_s, u"ii"_s, u"TABLE"_s} << QByteArray()
            << QString()
            << u"quillet-tool: no Sichuan Yi (ii) dictionary found in DICTIONARIES, "
               "/usr/share/hunspell, /usr/share/myspell/dicts, /usr/share/myspell; spelling "
               "skipped\n"_s
            << 0;
    }

    void reportsUnknownWords()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, besideTable);
        QFETCH(QString, output);
        QFETCH(QString, note);
        QFETCH(int, exitCode);
        // Removed before the run so that no earlier row's list is used, and again after it so that
        // none is left for the next row.
        const QString beside = translation + u".words.txt"_s;
        QFile::remove(beside);
        // isNull rather than isEmpty: only a null array means no file, and an empty non-null array
        // would still be written as an empty list.
        if (!besideTable.isNull())
            QVERIFY(writeWholeFile(beside, besideTable));
        // replaceInStrings replaces inside each argument, so each placeholder becomes the path it
        // stands for.
        arguments.replaceInStrings(u"TABLE"_s, translation)
            .replaceInStrings(u"REF"_s, reference)
            .replaceInStrings(u"WORDS"_s, wordList);
        const ToolRun run = runTool(QStringList{u"check"_s} + arguments);
        QFile::remove(beside);
        // Standard error is compared in full, so any note the row does not expect fails it.
        QCOMPARE(QString::fromUtf8(run.err),
                 QString(note).replace(u"DICTIONARIES"_s, dictionaries));
        QCOMPARE(QString::fromUtf8(run.out), QString(output).replace(u"TABLE"_s, translation));
        QCOMPARE(run.exitCode, exitCode);
    }

    // Without a language, the note goes to standard error, nothing is reported and the exit code
    // stays 0.
    void languageFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("note");
        QTest::newRow("--lang") << QStringList{u"--lang"_s, u"eo"_s}
                                << plainLine(u"TABLE"_s, 1, u"open"_s, u"dosierro"_s) +
                                       plainLine(u"TABLE"_s, 2, u"save"_s, u"dosieron, Quillet"_s)
                                << QString();
        QTest::newRow("no language") << QStringList() << QString()
                                     << u"quillet-tool: TABLE: its language is unknown (its name "
                                        "carries no language tag; see --lang); spelling "
                                        "skipped\n"_s;
    }

    // A table whose name carries no language is spelled in --lang's, or not at all.
    void languageFromTheCommandLine()
    {
        QFETCH(QStringList, language);
        QFETCH(QString, output);
        QFETCH(QString, note);
        const ToolRun run =
            runTool(QStringList{u"check"_s, u"--spelling"_s} + language + QStringList{untagged});
        QCOMPARE(QString::fromUtf8(run.err), QString(note).replace(u"TABLE"_s, untagged));
        QCOMPARE(QString::fromUtf8(run.out), QString(output).replace(u"TABLE"_s, untagged));
        QCOMPARE(run.exitCode, 0);
    }

    // The reports say spelling was checked only where a dictionary served.
    void checkedOnlyWhereItRan_data()
    {
        QTest::addColumn<QStringList>("spelling");
        QTest::addColumn<bool>("checked");
        QTest::newRow("with a dictionary") << QStringList{u"--spelling"_s} << true;
        QTest::newRow("without --spelling") << QStringList() << false;
        QTest::newRow("without a dictionary")
            << QStringList{u"--spelling"_s, u"--lang=ii"_s} << false;
    }

    // The JUnit report always has a case named spelling. It carries a skipped element unless a
    // dictionary was used, which is not the case with --lang=ii, since no dictionary for it
    // exists.
    void checkedOnlyWhereItRan()
    {
        QFETCH(QStringList, spelling);
        QFETCH(bool, checked);
        const ToolRun run =
            runTool(QStringList{u"check"_s, u"--against"_s, reference, u"--format=junit"_s} +
                    spelling + QStringList{translation});
        QCOMPARE(run.exitCode, 0);
        // Matches only when the skipped element comes straight after the tag that ends with that
        // name, with whitespace allowed between them.
        static const QRegularExpression skippedSpelling(u"name=\"spelling\">\\s*<skipped"_s);
        QVERIFY2(QString::fromUtf8(run.out).contains(u"name=\"spelling\""_s), run.out.constData());
        QCOMPARE(QString::fromUtf8(run.out).contains(skippedSpelling), !checked);
    }

    // Each note need only appear somewhere within standard error. MISSING becomes the path of a
    // file that is never created, so for that row only the path is looked for.
    void refusedCalls_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("note");
        QTest::newRow("--lang without --spelling")
            << QStringList{u"--lang"_s, u"eo"_s} << u"--lang needs --spelling"_s;
        QTest::newRow("--words without --spelling")
            << QStringList{u"--words"_s, u"WORDS"_s} << u"--words needs --spelling"_s;
        QTest::newRow("not a language")
            << QStringList{u"--spelling"_s, u"--lang"_s, u"Esperanto"_s}
            << u"--lang takes a language tag such as fr or pt-BR, not \"Esperanto\""_s;
        QTest::newRow("a missing --words file")
            << QStringList{u"--spelling"_s, u"--words"_s, u"MISSING"_s} << u"MISSING"_s;
    }

    // Options that cannot be followed stop the check before anything is reported.
    void refusedCalls()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, note);
        const QString missing = fixture.path(u"missing.txt"_s);
        arguments.replaceInStrings(u"WORDS"_s, wordList).replaceInStrings(u"MISSING"_s, missing);
        // Each call is made with and without --against, showing that both kinds of check refuse it
        // with exit code 2 and empty standard output.
        for (const QStringList &against : {QStringList(), QStringList{u"--against"_s, reference}}) {
            const ToolRun run =
                runTool(QStringList{u"check"_s} + against + arguments + QStringList{translation});
            QCOMPARE(run.exitCode, 2);
            QVERIFY(run.out.isEmpty());
            QVERIFY2(
                QString::fromUtf8(run.err).contains(QString(note).replace(u"MISSING"_s, missing)),
                run.err.constData());
        }
    }

private:
    // Lives as long as the test object, so the files initTestCase writes stay for every slot; the
    // fields below hold their paths.
    TableFixture fixture;
    QString dictionaries;
    QString reference;
    QString translation;
    QString untagged;
    QString wordList;
};

QTEST_APPLESS_MAIN(TestCliSpelling)
#include "tst_cli_spelling.moc"
