#include "formats/csvfile.h"
#include "formats/formatresult.h"
#include "formats/readbounds.h"
#include "formats/xlsxfile.h"
#include "table/exchangedocument.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Debian's own Python, where python3-openpyxl installs: a python3 earlier on PATH may lack it.
const QString python = u"/usr/bin/python3"_s;

struct PythonRun
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `script` with `arguments`, handing it `input` on standard input.
PythonRun runPython(const QString &script, const QStringList &arguments,
                    const QByteArray &input = {})
{
    QProcess process;
    process.start(python, QStringList{u"-c"_s, script} + arguments);
    process.write(input);
    process.closeWriteChannel();
    PythonRun run;
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Why Python cannot take part, or nothing when it can; with openpyxl when `withOpenpyxl`.
QString pythonMissing(bool withOpenpyxl)
{
    if (!QFile::exists(python))
        return python + u" is missing (scripts/deps installs it)"_s;
    if (withOpenpyxl && runPython(u"import openpyxl"_s, {}).exitCode != 0)
        return u"openpyxl is missing from "_s + python +
               u" (scripts/deps installs python3-openpyxl)"_s;
    return {};
}

// The JSON that a script printed; the test fails with the script's errors when it did not run.
QJsonDocument jsonOf(const PythonRun &run)
{
    if (!run.finished || run.exitCode != 0)
        qWarning("the Python script failed: %s", run.err.constData());
    return QJsonDocument::fromJson(run.out);
}

QJsonArray jsonRows(const QList<QStringList> &rows)
{
    QJsonArray array;
    for (const QStringList &row : rows)
        array.append(QJsonArray::fromStringList(row));
    return array;
}

QList<QStringList> rowsOfJson(const QJsonArray &array)
{
    QList<QStringList> rows;
    for (const QJsonValue &row : array) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

using Rows = QList<QStringList>;

Rows unitRows(const ExchangeDocument &document)
{
    Rows rows;
    for (const ExchangeUnit &unit : document.units)
        rows.append({unit.key, unit.source, unit.translation});
    return rows;
}

// Texts that every reader must give back as they are. No control characters: openpyxl shows those
// as Excel's "_xHHHH_" escapes rather than as the characters.
const ExchangeDocument awkwardTexts{
    u"en"_s,
    u"fr"_s,
    {{u"file.open"_s, u"Open file"_s, u"Ouvrir le fichier"_s, ExchangeStatus::Done, {}},
     {u"markup"_s, u"<b>\"bold\" & 'quoted'</b>"_s, QString(), ExchangeStatus::NeedsWork, {}},
     {u"lines"_s, u"one\ntwo\n"_s, u"un, deux; « trois »"_s, ExchangeStatus::Problem, {}},
     {u"formula"_s, u"=1+1"_s, u"=SUM(A1:A2)"_s, ExchangeStatus::Done, {}},
     {u"signs"_s, u"+1"_s, u"-2 @me"_s, ExchangeStatus::Done, {}},
     {u"padded"_s, u"  space around  "_s, u"\U0001F600 emoji"_s, ExchangeStatus::Done, {}},
     {u"number"_s, u"0012"_s, u"1e5"_s, ExchangeStatus::Done, {}},
     {u"long"_s,
      QString(readerMaxTextLength, u'é'),
      QString(readerMaxTextLength, u'x'),
      ExchangeStatus::Done,
      {}}}};

QString statusOf(const ExchangeUnit &unit)
{
    return exchangeStatusName(unit.status);
}

// Prints what openpyxl sees of the first sheet of the workbook at argv[1]: every cell's value, and
// the header's fonts, the frozen pane, the sheet's protection and each cell's lock.
const QString openpyxlReads = uR"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows = list(sheet.iter_rows())
print(json.dumps({
    "values": [["" if c.value is None else str(c.value) for c in row] for row in rows],
    "bold": [c.font.b for c in rows[0]],
    "locked": [[c.protection.locked for c in row] for row in rows],
    "frozen": sheet.freeze_panes,
    "protected": sheet.protection.sheet,
    "password": sheet.protection.password,
}))
)"_s;

// Writes the rows given as JSON on standard input into the first sheet of a new workbook at
// argv[1]. openpyxl writes every text into its cell (inline strings, no shared strings) and a
// text starting with "=" as a formula.
const QString openpyxlWrites = uR"(
import json, sys, openpyxl
book = openpyxl.Workbook()
for row in json.load(sys.stdin):
    book.active.append(row)
book.save(sys.argv[1])
)"_s;

// Prints the rows that Python's csv module reads from the file at argv[1], and its first bytes.
const QString csvReads = uR"(
import csv, json, sys
with open(sys.argv[1], "rb") as f:
    start = f.read(3).hex()
with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    print(json.dumps({"start": start, "rows": list(csv.reader(f))}))
)"_s;

// Writes the rows given as JSON on standard input as CSV to argv[1], in the encoding argv[2] and
// with the line ending argv[3].
const QString csvWrites = uR"(
import csv, json, sys
rows = json.load(sys.stdin)
with open(sys.argv[1], "w", newline="", encoding=sys.argv[2]) as f:
    csv.writer(f, lineterminator=sys.argv[3].encode().decode("unicode_escape")).writerows(rows)
)"_s;

} // namespace

// Our spreadsheets as the tools a translator's reviewer uses see them, and theirs as we read
// them: openpyxl for workbooks, Python's csv module for CSV.
class TestSpreadsheetTools : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    QString pathOf(const QString &name) const { return folder.filePath(name); }

    template <typename Write>
    void writeFile(const QString &path, const ExchangeDocument &document, Write write)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const WriteResult result = write(file, document);
        QVERIFY2(result.ok, qPrintable(result.error));
    }

    template <typename Read>
    ReadResult readFile(const QString &path, ExchangeDocument &document, Read read)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return ReadResult::failure(ReadFailure::CannotOpen, file.errorString());
        return read(file, document);
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void openpyxlReadsOurWorkbook()
    {
        if (const QString missing = pythonMissing(true); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString path = pathOf(u"ours.xlsx"_s);
        writeFile(path, awkwardTexts, writeXlsx);
        const QJsonObject seen = jsonOf(runPython(openpyxlReads, {path})).object();

        Rows expected{{u"key"_s, u"reference"_s, u"translation"_s, u"status"_s}};
        for (const ExchangeUnit &unit : awkwardTexts.units)
            expected.append({unit.key, unit.source, unit.translation, statusOf(unit)});
        QCOMPARE(rowsOfJson(seen[u"values"].toArray()), expected);
        QCOMPARE(seen[u"bold"].toArray(), QJsonArray({true, true, true, true}));
        QCOMPARE(seen[u"frozen"].toString(), u"A2"_s);
        QCOMPARE(seen[u"protected"].toBool(), true);
        QVERIFY(seen[u"password"].isNull());
        // The header and the keys are locked; what the reviewer may change is not.
        const QJsonArray locked = seen[u"locked"].toArray();
        QCOMPARE(locked.size(), expected.size());
        QCOMPARE(locked[0].toArray(), QJsonArray({true, true, true, true}));
        for (qsizetype row = 1; row < locked.size(); ++row)
            QCOMPARE(locked[row].toArray(), QJsonArray({true, false, false, false}));
    }

    void weReadWhatOpenpyxlWrites_data()
    {
        QTest::addColumn<Rows>("sheet");
        QTest::addColumn<Rows>("units");

        QTest::newRow("our columns")
            << Rows{{u"key"_s, u"reference"_s, u"translation"_s, u"status"_s},
                    {u"a"_s, u"one\ntwo"_s, u"un\ndeux"_s, u"done"_s},
                    {u"b"_s, u"<&>"_s, u"« guillemets »"_s, u"needs-work"_s}}
            << Rows{{u"a"_s, u"one\ntwo"_s, u"un\ndeux"_s},
                    {u"b"_s, u"<&>"_s, u"« guillemets »"_s}};
        QTest::newRow("columns in another order, and a column of notes")
            << Rows{{u"Notes"_s, u"Translation"_s, u"Key"_s, u"Reference"_s},
                    {u"checked"_s, u"Salut"_s, u"hi"_s, u"Hi"_s},
                    {QString(), u"  Au revoir "_s, u"bye"_s, u"Bye"_s}}
            << Rows{{u"hi"_s, u"Hi"_s, u"Salut"_s}, {u"bye"_s, u"Bye"_s, u"  Au revoir "_s}};
        // A formula comes back as its text.
        QTest::newRow("a formula")
            << Rows{{u"key"_s, u"reference"_s, u"translation"_s}, {u"sum"_s, u"=1+1"_s, u"=1+1"_s}}
            << Rows{{u"sum"_s, u"=1+1"_s, u"=1+1"_s}};
        QTest::newRow("rows left empty between entries")
            << Rows{{u"key"_s, u"reference"_s, u"translation"_s},
                    {u"a"_s, u"A"_s, u"x"_s},
                    {},
                    {u"b"_s, QString(), u"y"_s}}
            << Rows{{u"a"_s, u"A"_s, u"x"_s}, {u"b"_s, QString(), u"y"_s}};
    }

    void weReadWhatOpenpyxlWrites()
    {
        QFETCH(Rows, sheet);
        QFETCH(Rows, units);
        if (const QString missing = pythonMissing(true); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString path = pathOf(u"theirs.xlsx"_s);
        const PythonRun run =
            runPython(openpyxlWrites, {path}, QJsonDocument(jsonRows(sheet)).toJson());
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        ExchangeDocument read;
        const ReadResult result = readFile(path, read, readXlsx);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(unitRows(read), units);
    }

    void pythonReadsOurCsv()
    {
        if (const QString missing = pythonMissing(false); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString path = pathOf(u"ours.csv"_s);
        writeFile(path, awkwardTexts, writeCsv);
        const QJsonObject seen = jsonOf(runPython(csvReads, {path})).object();

        QCOMPARE(seen[u"start"].toString(), u"efbbbf"_s); // the byte-order mark
        // A text a spreadsheet would take for a formula shows the apostrophe that protects it.
        const auto shown = [](const QString &text) {
            static const QString signs = u"=+-@"_s;
            return !text.isEmpty() && signs.contains(text.front()) ? u'\'' + text : text;
        };
        Rows expected{{u"key"_s, u"reference"_s, u"translation"_s, u"status"_s}};
        for (const ExchangeUnit &unit : awkwardTexts.units)
            expected.append(
                {shown(unit.key), shown(unit.source), shown(unit.translation), statusOf(unit)});
        QCOMPARE(rowsOfJson(seen[u"rows"].toArray()), expected);
    }

    void weReadWhatPythonWrites_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("lineEnd");

        QTest::newRow("byte-order mark, CR LF") << u"utf-8-sig"_s << u"\\r\\n"_s;
        QTest::newRow("byte-order mark, LF") << u"utf-8-sig"_s << u"\\n"_s;
        QTest::newRow("no byte-order mark, CR LF") << u"utf-8"_s << u"\\r\\n"_s;
        QTest::newRow("no byte-order mark, LF") << u"utf-8"_s << u"\\n"_s;
    }

    void weReadWhatPythonWrites()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, lineEnd);
        if (const QString missing = pythonMissing(false); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const Rows sheet{{u"key"_s, u"reference"_s, u"translation"_s, u"status"_s},
                         {u"a"_s, u"one, two"_s, u"un \"deux\""_s, u"done"_s},
                         {u"b"_s, u"line\nbreak"_s, u"saut\nde ligne"_s, u"needs-work"_s},
                         {u"c"_s, u"'=1+1"_s, u"'@me"_s, u"done"_s},
                         {u"d"_s, u"é ß 漢字"_s, QString(), u"problem"_s}};
        const QString path = pathOf(u"theirs.csv"_s);
        const PythonRun run = runPython(csvWrites, {path, encoding, lineEnd},
                                        QJsonDocument(jsonRows(sheet)).toJson());
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        ExchangeDocument read;
        const ReadResult result = readFile(path, read, readCsv);
        QVERIFY2(result.ok, qPrintable(result.error));
        // The apostrophe before a formula is the protection, undone on reading.
        QCOMPARE(unitRows(read), (Rows{{u"a"_s, u"one, two"_s, u"un \"deux\""_s},
                                       {u"b"_s, u"line\nbreak"_s, u"saut\nde ligne"_s},
                                       {u"c"_s, u"=1+1"_s, u"@me"_s},
                                       {u"d"_s, u"é ß 漢字"_s, QString()}}));
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetTools)
#include "tst_spreadsheettools.moc"
