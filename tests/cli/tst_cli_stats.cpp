/*
 * Runs the tool's stats command on sets of tables written into a fixture, and checks which
 * languages it counts, how it counts them and how each of its three formats shows them. formats
 * writes one reference and four translations whose counts are worked out in expectedRows. It then
 * reads the text, JSON or CSV report back into rows of strings through textCells, jsonCells or
 * csvCells, so that one comparison covers every format. The other slots write their own tables
 * with writeTables and compare exit codes, standard error and, through languagesIn, the languages
 * a JSON report lists.
 */
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The set's folder has a comma and a space in its name, which CSV must quote and the text table
// must keep within its column.
const QString setFolder = u"tables, v2"_s;

// These are the five keys every share done is measured against: a translation with all five
// translated reaches 100.0. Key "a" carries %1.
const EntryList referenceEntries{{u"a"_s, u"Open %1"_s},
                                 {u"b"_s, u"Close"_s},
                                 {u"c"_s, u"Save"_s},
                                 {u"d"_s, u"Quit"_s},
                                 {u"e"_s, u"Help"_s}};

// Four translations, each with counts of its own (see expectedRows).
struct Translation
{
    QString name;
    EntryList entries;
};
// Against the five reference keys, de has two translated (a, b), one equal to its reference (c),
// one empty (d), one missing (e) and one obsolete (x). fr has three and misses two, and fr-CA has
// "a" twice, giving six entries but five translated. es has one problem; "Abrir" is its only value
// that drops the reference's %1.
const QList<Translation> translations{
    {u"app_de.txt.strings.bin"_s,
     {{u"a"_s, u"\u00D6ffnen %1"_s},
      {u"b"_s, u"Schlie\u00DFen"_s},
      {u"c"_s, u"Save"_s},
      {u"d"_s, u""_s},
      {u"x"_s, u"Alt"_s}}},
    {u"app-es.txt.strings.bin"_s,
     {{u"a"_s, u"Abrir"_s},
      {u"b"_s, u"Cerrar"_s},
      {u"c"_s, u"Guardar"_s},
      {u"d"_s, u"Salir"_s},
      {u"e"_s, u"Ayuda"_s}}},
    {u"app-fr.txt.strings.bin"_s,
     {{u"a"_s, u"Ouvrir %1"_s}, {u"b"_s, u"Fermer"_s}, {u"c"_s, u"Enregistrer"_s}}},
    {u"app_fr_CA.txt.strings.bin"_s,
     {{u"a"_s, u"Ouvrir %1"_s},
      {u"a"_s, u"Ouvrir"_s},
      {u"b"_s, u"Fermer"_s},
      {u"c"_s, u"Sauvegarder"_s},
      {u"d"_s, u"Quitter"_s},
      {u"e"_s, u"Aide"_s}}},
};

// The titles, in this order, are the columns of the text and CSV reports and the fields read from
// each JSON object. Each title is a single word, which textCells relies on to find the columns.
const QStringList header{u"language"_s,     u"file"_s,  u"entries"_s, u"translated"_s,
                         u"untranslated"_s, u"empty"_s, u"missing"_s, u"obsolete"_s,
                         u"problems"_s,     u"done"_s};

// The header and a row per language, then the total; FOLDER stands for the set's folder.
const QList<QStringList> expectedRows{
    header,
    {u"de"_s, u"FOLDER/app_de.txt.strings.bin"_s, u"5"_s, u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s,
     u"0"_s, u"40.0"_s},
    {u"es"_s, u"FOLDER/app-es.txt.strings.bin"_s, u"5"_s, u"5"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
     u"1"_s, u"100.0"_s},
    {u"fr"_s, u"FOLDER/app-fr.txt.strings.bin"_s, u"3"_s, u"3"_s, u"0"_s, u"0"_s, u"2"_s, u"0"_s,
     u"0"_s, u"60.0"_s},
    {u"fr-CA"_s, u"FOLDER/app_fr_CA.txt.strings.bin"_s, u"6"_s, u"5"_s, u"0"_s, u"0"_s, u"0"_s,
     u"0"_s, u"0"_s, u"100.0"_s},
    {u"total"_s, u""_s, u"19"_s, u"15"_s, u"1"_s, u"1"_s, u"3"_s, u"1"_s, u"1"_s, u"75.0"_s}};

// Writes each (name, entries), creating the folders on the way; false when one failed.
bool writeTables(const TableFixture &fixture, const QList<Translation> &tables)
{
    for (const Translation &table : tables) {
        if (!QDir().mkpath(QFileInfo(fixture.path(table.name)).path()) ||
            fixture.write(table.name, table.entries).isEmpty())
            return false;
    }
    return true;
}

// The cells of an aligned table, cut where its header's titles are: the language and the file
// start where their titles do, each number ends where its title does, as its column is aligned to
// the right; every line is as long as the header. A "%" after the share done is dropped.
QList<QStringList> textCells(const QString &text)
{
    // The first non-empty line is the header, and Qt::SkipEmptyParts drops the empty piece after
    // the final newline.
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    const QString head = lines.first();
    QList<qsizetype> starts;
    QList<qsizetype> ends;
    // A start is a non-space at 0 or after a space; an end is the position after a non-space that
    // is followed by a space or the line's end. For "language  file" this gives starts 0 and 10
    // and ends 8 and 14.
    for (qsizetype i = 0; i < head.size(); ++i) {
        if (head[i] != u' ' && (i == 0 || head[i - 1] == u' '))
            starts.append(i);
        if (head[i] != u' ' && (i + 1 == head.size() || head[i + 1] == u' '))
            ends.append(i + 1);
    }
    QList<QStringList> rows;
    for (const QString &line : lines) {
        // A line of another width is returned as a lone two-cell row, which cannot equal the
        // expected rows, so the comparison fails and shows that line.
        if (line.size() != head.size())
            return {{u"line not aligned with the header:"_s, line}};
        // The language and the file are left-aligned, so each runs from its title's start to the
        // next title's start. Because cuts go by position, a path with spaces, as setFolder has,
        // keeps them.
        QStringList cells{line.mid(starts[0], starts[1] - starts[0]).trimmed(),
                          line.mid(starts[1], starts[2] - starts[1]).trimmed()};
        for (qsizetype column = 2; column < starts.size(); ++column) {
            // From the entries column on, each number is cut from the end of the previous title to
            // the end of its own. A right-aligned value wider than its title, such as "100.0%"
            // under "done", starts left of that title.
            const qsizetype from = column == 2 ? starts[2] : ends[column - 1];
            cells.append(line.mid(from, ends[column] - from).trimmed());
        }
        // Only the last cell can carry the sign; the header's last cell, "done", has none and
        // stays as it is.
        if (cells.last().endsWith(u'%'))
            cells.last().chop(1);
        rows.append(cells);
    }
    return rows;
}

QList<QStringList> jsonCells(const QByteArray &json)
{
    // A report that does not parse gives an empty object, so every cell becomes "(none)" and the
    // comparison fails.
    const QJsonObject document = QJsonDocument::fromJson(json).object();
    QList<QStringList> rows{header};
    QList<QJsonObject> objects;
    for (const QJsonValue &language : document[u"languages"_s].toArray())
        objects.append(language.toObject());
    // The total is given the language "total" and an empty file, as the expected total row has, so
    // it goes through the same loop as the languages.
    QJsonObject total = document[u"total"_s].toObject();
    total.insert(u"language"_s, u"total"_s);
    total.insert(u"file"_s, u""_s);
    objects.append(total);
    for (const QJsonObject &object : objects) {
        QStringList cells;
        for (const QString &name : header) {
            const QJsonValue value = object[name];
            // Strings are kept as they are, and the share done gets one decimal, so 40 becomes
            // "40.0". Other numbers become integers, and an absent field becomes "(none)", which
            // no expected cell equals.
            cells.append(value.isString()   ? value.toString()
                         : name == u"done"  ? QString::number(value.toDouble(), 'f', 1)
                         : value.isDouble() ? QString::number(value.toInt())
                                            : u"(none)"_s);
        }
        rows.append(cells);
    }
    return rows;
}

// The rows as Python's csv module reads them, strictly and keeping the line ends as they are.
QList<QStringList> csvCells(const QString &python, const QByteArray &csv)
{
    QProcess process;
    // newline='' hands the csv module each line end unchanged, and strict=True makes it raise on
    // malformed quoting. The rows are printed as a JSON array of arrays.
    process.start(python, {u"-c"_s, u"import csv, io, json, sys\n"
                                    "rows = csv.reader(io.TextIOWrapper(sys.stdin.buffer, "
                                    "encoding='utf-8', newline=''), strict=True)\n"
                                    "print(json.dumps(list(rows)))\n"_s});
    process.write(csv);
    process.closeWriteChannel();
    // Uses Qt's default timeout. If Python fails or prints no JSON, no rows come back and the
    // comparison fails.
    process.waitForFinished();
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// The languages of a JSON report and their files relative to `folder`, as "language=file".
QStringList languagesIn(const QByteArray &json, const QDir &folder)
{
    QStringList found;
    // Files are made relative to folder so that rows can name them as they were written; the
    // report's order is kept.
    for (const QJsonValue &language : QJsonDocument::fromJson(json)[u"languages"_s].toArray())
        found.append(language[u"language"_s].toString() + u'=' +
                     folder.relativeFilePath(language[u"file"_s].toString()));
    return found;
}

} // namespace

// stats: how far each language of a set has come, in the three formats, with the set found
// beside the reference or named.
class TestCliStats : public QObject
{
    Q_OBJECT

private slots:
    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << u"text"_s;
        QTest::newRow("json") << u"json"_s;
        QTest::newRow("csv") << u"csv"_s;
    }

    void formats()
    {
        QFETCH(QString, format);
        const QString python = QStandardPaths::findExecutable(u"python3"_s);
        if (format == u"csv" && python.isEmpty())
            QSKIP("python3 is not installed; its csv module reads the CSV back");
        TableFixture fixture;
        // Only this reference is named on the command line, so the four translations must be found
        // beside it in setFolder.
        QList<Translation> tables{{setFolder + u"/app.txt.strings.bin"_s, referenceEntries}};
        for (const Translation &translation : translations)
            tables.append({setFolder + u'/' + translation.name, translation.entries});
        QVERIFY(writeTables(fixture, tables));

        const QString folder = fixture.path(setFolder);
        const ToolRun run =
            runTool({u"stats"_s, folder + u"/app.txt.strings.bin"_s, u"--format"_s, format});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // Totals: entries 5+5+3+6 = 19 and translated 2+5+3+5 = 15, and done is 15 of the 4 × 5 =
        // 20 reference values, giving 75.0.
        QList<QStringList> expected = expectedRows;
        for (QStringList &row : expected)
            row[1].replace(u"FOLDER"_s, folder);
        if (format == u"csv") {
            // Six rows each end in CRLF, and counting as many newlines as CRLFs shows that no line
            // ends in a bare LF and no value holds one.
            QCOMPARE(run.out.count("\r\n"), expected.size());
            QCOMPARE(run.out.count('\n'), expected.size());
        }
        const QList<QStringList> rows = format == u"text"   ? textCells(QString::fromUtf8(run.out))
                                        : format == u"json" ? jsonCells(run.out)
                                                            : csvCells(python, run.out);
        QCOMPARE(rows, expected);
    }

    void foundSets_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("languages");

        // Only files sharing the reference's base name and extension join the set: other-de.json
        // has another name and app-es.txt.strings.bin another extension, so only fr is listed.
        QTest::newRow("dash") << QStringList{u"app.json"_s, u"app-fr.json"_s, u"other-de.json"_s,
                                             u"app-es.txt.strings.bin"_s}
                              << u"app.json"_s << QStringList{u"fr=app-fr.json"_s};
        // Underscores become dashes in the tag, and de is listed before fr-CA although
        // app_fr_CA.json is written first.
        QTest::newRow("underscore and region")
            << QStringList{u"app.json"_s, u"app_fr_CA.json"_s, u"app_de.json"_s} << u"app.json"_s
            << QStringList{u"de=app_de.json"_s, u"fr-CA=app_fr_CA.json"_s};
        // With the reference in en/, each sibling folder named by a tag holds a translation of the
        // same name. de/other.json has another name and is left out, and the reference's own
        // language is not listed.
        QTest::newRow("sibling folders")
            << QStringList{u"en/app.json"_s, u"fr/app.json"_s, u"pt_BR/app.json"_s,
                           u"de/other.json"_s}
            << u"en/app.json"_s << QStringList{u"fr=fr/app.json"_s, u"pt-BR=pt_BR/app.json"_s};
    }

    void foundSets()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, reference);
        QFETCH(QStringList, languages);
        TableFixture fixture;
        QList<Translation> tables;
        for (const QString &name : names)
            tables.append({name, referenceEntries});
        QVERIFY(writeTables(fixture, tables));

        const ToolRun run =
            runTool({u"stats"_s, fixture.path(reference), u"--format"_s, u"json"_s});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(languagesIn(run.out, QDir(fixture.folder())), languages);
    }

    // A file whose name carries no language is named on standard error and left out; named on the
    // command line, it fails the run, found beside the reference it does not. --lang gives it.
    void filesWithoutLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("reported");

        // Naming the file without a tag fails the run with exit code 1, yet fr is still counted.
        QTest::newRow("named") << QStringList{u"app-fr.json"_s, u"app-copy.json"_s} << 1
                               << QStringList{u"fr=app-fr.json"_s} << true;
        QTest::newRow("named, its language given")
            << QStringList{u"app-fr.json"_s, u"app-copy.json"_s, u"--lang"_s, u"app-copy.json=it"_s}
            << 0 << QStringList{u"fr=app-fr.json"_s, u"it=app-copy.json"_s} << false;
        QTest::newRow("found beside the reference")
            << QStringList{} << 0 << QStringList{u"fr=app-fr.json"_s} << true;
        // Naming the folder counts as naming its files, so the untagged one fails the run as in
        // the first row.
        QTest::newRow("the reference's folder")
            << QStringList{u"."_s} << 1 << QStringList{u"fr=app-fr.json"_s} << true;
        // A tag that is not a language ends the run with exit code 2 before any report, so no
        // language is listed.
        QTest::newRow("a tag that is none")
            << QStringList{u"--lang"_s, u"app-copy.json=french"_s} << 2 << QStringList{} << false;
    }

    void filesWithoutLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, languages);
        QFETCH(bool, reported);
        TableFixture fixture;
        QVERIFY(writeTables(fixture, {{u"app.json"_s, referenceEntries},
                                      {u"app-fr.json"_s, referenceEntries},
                                      {u"app-copy.json"_s, referenceEntries}}));
        QStringList command{u"stats"_s, fixture.path(u"app.json"_s), u"--format"_s, u"json"_s};
        // Everything not starting with "--" becomes a path, including a --lang value such as
        // "app-copy.json=it", so FILE in FILE=TAG is the file's full path.
        for (const QString &argument : arguments)
            command.append(argument.startsWith(u"--") ? argument : fixture.path(argument));

        const ToolRun run = runTool(command);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(languagesIn(run.out, QDir(fixture.folder())), languages);
        const QByteArray message = diagnosticAbout(fixture.path(u"app-copy.json"_s)) +
                                   "has no language tag; give it with --lang FILE=TAG\n";
        // Compared both ways: the message must appear when reported is true and must be absent
        // otherwise.
        QCOMPARE(run.err.contains(message), reported);
    }

    // With the reference as it was, the values whose reference changed since are outdated, not
    // translated; the column appears only then.
    void outdatedSince()
    {
        TableFixture fixture;
        EntryList earlier = referenceEntries;
        earlier[1].second = u"Close it"_s;
        earlier[2].second = u"Save all"_s;
        QVERIFY(writeTables(fixture, {{u"app.txt"_s, referenceEntries},
                                      {u"app-old.txt"_s, earlier},
                                      {u"app-fr.txt"_s, translations[2].entries}}));

        const QStringList arguments{u"stats"_s, fixture.path(u"app.txt"_s),
                                    fixture.path(u"app-fr.txt"_s), u"--format"_s, u"json"_s};
        const ToolRun before = runTool(arguments);
        // The earlier reference differs in b and c, which the French table translates along with
        // a. With --since, only a stays translated, b and c are outdated, and done is 1 of 5,
        // which is 20.0; without it, all three count as translated.
        const ToolRun since =
            runTool(arguments + QStringList{u"--since"_s, fixture.path(u"app-old.txt"_s)});
        QCOMPARE(since.err, QByteArray());
        QCOMPARE(since.exitCode, 0);
        const QJsonObject row = QJsonDocument::fromJson(since.out)[u"languages"_s][0].toObject();
        QCOMPARE(row[u"translated"_s].toInt(), 1);
        QCOMPARE(row[u"outdated"_s].toInt(), 2);
        QCOMPARE(row[u"done"_s].toDouble(), 20.0);
        QCOMPARE(QJsonDocument::fromJson(since.out)[u"total"_s][u"outdated"_s].toInt(), 2);
        const QJsonObject without =
            QJsonDocument::fromJson(before.out)[u"languages"_s][0].toObject();
        QCOMPARE(without[u"translated"_s].toInt(), 3);
        QVERIFY(!without.contains(u"outdated"_s));
    }

    // A table that cannot be read is reported and fails the run; the others are counted.
    void unreadableTable()
    {
        TableFixture fixture;
        QVERIFY(writeTables(
            fixture, {{u"app.json"_s, referenceEntries}, {u"app-fr.json"_s, referenceEntries}}));
        // Valid JSON but not a table, so reading it fails while the other files still read.
        QVERIFY(!fixture.writeBytes(u"app-de.json"_s, "{\"not\": \"a table\"}").isEmpty());

        const ToolRun run =
            runTool({u"stats"_s, fixture.path(u"app.json"_s), u"--format"_s, u"json"_s});
        // Exit code 2, yet the report still lists fr; app-de is left out of it.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.startsWith(diagnosticAbout(fixture.path(u"app-de.json"_s))));
        QCOMPARE(languagesIn(run.out, QDir(fixture.folder())), QStringList{u"fr=app-fr.json"_s});
    }
};

QTEST_GUILESS_MAIN(TestCliStats)
#include "tst_cli_stats.moc"
