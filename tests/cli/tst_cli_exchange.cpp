#include "formats/exchangeformat.h"
#include "table/exchangedocument.h"
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The reference and its French translation: "a" and "b" done, "c" left in English, "d" empty, "e"
// missing, "z" obsolete. Line breaks, quotes, commas and a text a spreadsheet would take for a
// formula travel with them.
const EntryList reference{{u"a"_s, u"Open %1"_s}, {u"b"_s, u"Close"_s},
                          {u"c"_s, u"Save"_s},    {u"d"_s, u"Quit"_s},
                          {u"e"_s, u"Help"_s},    {u"m"_s, u"Two\nlines, \"quoted\""_s},
                          {u"f"_s, u"=SUM(A1)"_s}};
const EntryList translation{{u"a"_s, u"Ouvrir %1"_s},
                            {u"b"_s, u"Fermer"_s},
                            {u"c"_s, u"Save"_s},
                            {u"d"_s, u""_s},
                            {u"m"_s, u"Deux\nlignes, « citées »"_s},
                            {u"f"_s, u"=SOMME(A1)"_s},
                            {u"z"_s, u"Zut"_s}};

const QString systemPython = u"/usr/bin/python3"_s;

// A translator's changes: the translation of each key.
using Changes = QMap<QString, QString>;

QString escapedForXml(const QString &text)
{
    return text.toHtmlEscaped();
}

// Sets the translations of a CSV file as a text editor would: the third field of the line of each
// key (none of the keys changed here is quoted, nor are its first two fields).
bool editCsv(QByteArray &bytes, const Changes &changes)
{
    QString text = QString::fromUtf8(bytes);
    for (const auto &[key, value] : changes.asKeyValueRange()) {
        const QRegularExpression line(
            u"^(\"?"_s + QRegularExpression::escape(key) +
                u"\"?,(\"[^\"\\n]*\"|[^,\"\\n]*),)(\"[^\"\\n]*\"|[^,\"\\n]*)"_s,
            QRegularExpression::MultilineOption);
        if (!line.match(text).hasMatch())
            return false;
        text.replace(line, u"\\1\""_s + value + u"\""_s);
    }
    bytes = text.toUtf8();
    return true;
}

// Sets the msgstr of each key's message, as Poedit would, and takes away a fuzzy flag.
bool editPo(QByteArray &bytes, const Changes &changes)
{
    QString text = QString::fromUtf8(bytes);
    for (const auto &[key, value] : changes.asKeyValueRange()) {
        const QRegularExpression message(
            u"(?:#, fuzzy\\n)?(msgctxt \""_s + QRegularExpression::escape(key) +
            u"\"\\nmsgid (\"[^\\n]*\"\\n)+msgstr )(\"[^\\n]*\"\\n)+"_s);
        if (!message.match(text).hasMatch())
            return false;
        text.replace(message, u"\\1\""_s + value + u"\"\n"_s);
    }
    bytes = text.toUtf8();
    return true;
}

// Sets the target of each key's unit, or gives it one after its source, as a CAT tool would.
bool editXliff(QByteArray &bytes, const Changes &changes)
{
    QString text = QString::fromUtf8(bytes);
    for (const auto &[key, value] : changes.asKeyValueRange()) {
        const QRegularExpression target(
            u"(<trans-unit[^>]* id=\""_s + QRegularExpression::escape(escapedForXml(key)) +
                u"\"(?:(?!</trans-unit>).)*?</source>)(?:\\s*<target[^>]*?(?:/>|>.*?</target>))?"_s,
            QRegularExpression::DotMatchesEverythingOption);
        if (!target.match(text).hasMatch())
            return false;
        text.replace(target,
                     u"\\1<target state=\"translated\">"_s + escapedForXml(value) + u"</target>"_s);
    }
    bytes = text.toUtf8();
    return true;
}

bool hasOpenpyxl()
{
    QProcess python;
    python.start(systemPython, {u"-c"_s, u"import openpyxl"_s});
    return python.waitForFinished() && python.exitStatus() == QProcess::NormalExit &&
           python.exitCode() == 0;
}

// Sets the translation column of each key's row with openpyxl, as a spreadsheet program would.
bool editXlsx(const QString &path, const Changes &changes)
{
    QStringList arguments{u"-c"_s,
                          u"import sys, openpyxl\n"
                          "book = openpyxl.load_workbook(sys.argv[1])\n"
                          "sheet = book.worksheets[0]\n"
                          "changes = dict(zip(sys.argv[2::2], sys.argv[3::2]))\n"
                          "for row in sheet.iter_rows(min_row=2):\n"
                          "    if row[0].value in changes:\n"
                          "        row[2].value = changes.pop(row[0].value)\n"
                          "book.save(sys.argv[1])\n"
                          "sys.exit(1 if changes else 0)\n"_s,
                          path};
    for (const auto &[key, value] : changes.asKeyValueRange())
        arguments << key << value;
    QProcess python;
    python.start(systemPython, arguments);
    return python.waitForFinished() && python.exitStatus() == QProcess::NormalExit &&
           python.exitCode() == 0;
}

// Changes the exported file at `path` as the outside tool its format is for would.
bool editExported(const QString &path, const Changes &changes)
{
    if (path.endsWith(u".xlsx"_s))
        return editXlsx(path, changes);
    QByteArray bytes = readWholeFile(path);
    const bool edited = path.endsWith(u".csv"_s)  ? editCsv(bytes, changes)
                        : path.endsWith(u".po"_s) ? editPo(bytes, changes)
                                                  : editXliff(bytes, changes);
    return edited && writeWholeFile(path, bytes);
}

// The entries with the changed values, and any key of `changes` they lack appended.
EntryList withChanges(EntryList entries, const Changes &changes)
{
    Changes left = changes;
    for (auto &[key, value] : entries) {
        if (left.contains(key))
            value = left.take(key);
    }
    for (const auto &[key, value] : left.asKeyValueRange())
        entries.append({key, value});
    return entries;
}

// The formats every round trip runs through, by the ending of the file.
void addFormatColumn()
{
    QTest::addColumn<QString>("ending");
}

const QStringList endings{u".csv"_s, u".po"_s, u".xlf"_s, u".xliff"_s, u".xlsx"_s};

} // namespace

// The tool's export for translators' tools and the import of what they give back, through the
// files as those tools change them.
class TestCliExchange : public QObject
{
    Q_OBJECT

private:
    TableFixture fixture;
    QString referencePath;
    QString translationPath;

    // Exports the translation to "out" + `ending`; the path, or empty when that failed.
    QString exportTo(const QString &ending, const QStringList &options = {})
    {
        const QString out = fixture.path(u"out"_s + ending);
        const ToolRun run = runTool(
            QStringList{u"export"_s, referencePath, translationPath, u"-o"_s, out} + options);
        if (run.exitCode != 0)
            qWarning("%s", run.err.constData());
        return run.exitCode == 0 ? out : QString();
    }

    void skipWithoutTools(const QString &ending)
    {
        if (ending == u".xlsx" && !hasOpenpyxl())
            QSKIP("/usr/bin/python3 has no openpyxl to change the workbook with");
    }

private slots:
    void init()
    {
        referencePath = fixture.write(u"app.json"_s, reference);
        translationPath = fixture.write(u"app-fr.json"_s, translation);
        QVERIFY(!referencePath.isEmpty() && !translationPath.isEmpty());
    }

    // Export, translate outside, import: what the translator changed arrives by key, and every
    // other text comes back as it went out.
    void roundTrip_data()
    {
        addFormatColumn();
        for (const QString &ending : endings)
            QTest::newRow(qPrintable(ending)) << ending;
    }

    void roundTrip()
    {
        QFETCH(QString, ending);
        skipWithoutTools(ending);
        const QString out = exportTo(ending);
        QVERIFY(!out.isEmpty());
        const Changes changes{
            {u"c"_s, u"Enregistrer"_s}, {u"d"_s, u"Quitter"_s}, {u"e"_s, u"Aide"_s}};
        QVERIFY(editExported(out, changes));
        const QByteArray before = readWholeFile(translationPath);
        const ToolRun run =
            runTool({u"import"_s, translationPath, out, u"--ref"_s, referencePath,
                     u"--add-missing"_s, u"-o"_s, fixture.path(u"r.txt.strings.bin"_s)});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(fixture.readBinary(u"r.txt.strings.bin"_s), withChanges(translation, changes));
        QVERIFY2(run.err.contains(QByteArray(diagnosticAbout(out) + "e: added\n")),
                 run.err.constData());
        QVERIFY2(run.err.contains("applied 2, added 1, unchanged 4, empty 0, skipped 0"),
                 run.err.constData());
        // The table imported from is left as it was.
        QCOMPARE(readWholeFile(translationPath), before);
    }

    // The rules of import, in every format: what is applied, what is skipped and said so, and the
    // exit status.
    void importRules_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<EntryList>("referenceNow"); // the reference when the file comes back
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<EntryList>("result");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("reported"); // lines of standard error after "FILE: "

        EntryList changedReference = reference;
        changedReference[1].second = u"Close the window"_s;
        const Changes twoChanges{{u"b"_s, u"Fermer la fenêtre"_s}, {u"c"_s, u"Enregistrer"_s}};
        const QString ref = u"--ref"_s;
        // "e", missing from the table, goes out empty and comes back so.
        const QString emptyE = u"e: not applied: the file's translation is empty"_s;
        for (const QString &ending : endings) {
            const auto row = [&ending](const char *name) {
                return &QTest::newRow(qPrintable(ending + u" "_s + QLatin1StringView(name)));
            };
            *row("source changed since the export")
                << ending << changedReference << twoChanges << QStringList{ref}
                << withChanges(translation, {{u"c"_s, u"Enregistrer"_s}}) << 1
                << QStringList{u"b: skipped: the source changed since the export: the file has "
                               "\"Close\", the reference \"Close the window\" "
                               "(--accept-changed-source applies it)"_s,
                               emptyE, u"applied 1, added 0, unchanged 4, empty 1, skipped 1"_s};
            *row("changed source accepted")
                << ending << changedReference << twoChanges
                << QStringList{ref, u"--accept-changed-source"_s}
                << withChanges(translation, twoChanges) << 0
                << QStringList{emptyE, u"applied 2, added 0, unchanged 4, empty 1, skipped 0"_s};
            *row("no reference, no comparison")
                << ending << changedReference << twoChanges << QStringList{}
                << withChanges(translation, twoChanges) << 0
                << QStringList{u"the sources were not compared, as no --ref was given"_s, emptyE,
                               u"applied 2, added 0, unchanged 4, empty 1, skipped 0"_s};
            *row("a missing key not added")
                << ending << reference << Changes{{u"e"_s, u"Aide"_s}} << QStringList{ref}
                << translation << 1
                << QStringList{u"e: skipped: not in the table (--add-missing adds it)"_s,
                               u"applied 0, added 0, unchanged 6, empty 0, skipped 1"_s};
            *row("empty never overwrites")
                << ending << reference << Changes{{u"b"_s, u""_s}} << QStringList{ref}
                << translation << 0
                << QStringList{u"b: not applied: the file's translation is empty"_s, emptyE,
                               u"applied 0, added 0, unchanged 5, empty 2, skipped 0"_s};
        }
    }

    void importRules()
    {
        QFETCH(QString, ending);
        QFETCH(EntryList, referenceNow);
        QFETCH(Changes, changes);
        QFETCH(QStringList, options);
        QFETCH(EntryList, result);
        QFETCH(int, exitCode);
        QFETCH(QStringList, reported);
        skipWithoutTools(ending);
        const QString out = exportTo(ending);
        QVERIFY(!out.isEmpty());
        QVERIFY(editExported(out, changes));
        QVERIFY(!fixture.write(u"app.json"_s, referenceNow).isEmpty());
        for (QString &option : options) {
            if (option == u"--ref")
                option += u'=' + referencePath;
        }
        const QString resultPath = fixture.path(u"r.txt.strings.bin"_s);
        const ToolRun run =
            runTool(QStringList{u"import"_s, translationPath, out, u"-o"_s, resultPath} + options);
        QVERIFY2(run.exitCode == exitCode, run.err.constData());
        QCOMPARE(fixture.readBinary(u"r.txt.strings.bin"_s), result);
        QByteArray expected;
        for (const QString &line : reported)
            expected += diagnosticAbout(out) + line.toUtf8() + '\n';
        QCOMPARE(run.err, expected);
        QVERIFY(run.out.isEmpty());
    }

    // --only chooses what goes out, and the summary says what went.
    void exportChoices_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QByteArray>("summary");
        QTest::newRow("all, the default")
            << QStringList{} << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"m"_s, u"f"_s}
            << QByteArray("7 entries: 3 needs-work, 0 problem, 4 done\n");
        QTest::newRow("all") << QStringList{u"--only"_s, u"all"_s}
                             << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"m"_s, u"f"_s}
                             << QByteArray("7 entries: 3 needs-work, 0 problem, 4 done\n");
        QTest::newRow("needs work")
            << QStringList{u"--only"_s, u"needs-work"_s} << QStringList{u"c"_s, u"d"_s, u"e"_s}
            << QByteArray("3 entries: 3 needs-work, 0 problem, 0 done\n");
        QTest::newRow("problems") << QStringList{u"--only=problems"_s}
                                  << QStringList{u"c"_s, u"d"_s, u"e"_s}
                                  << QByteArray("3 entries: 3 needs-work, 0 problem, 0 done\n");
    }

    void exportChoices()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, keys);
        QFETCH(QByteArray, summary);
        const QString out = fixture.path(u"out.csv"_s);
        const ToolRun run = runTool(
            QStringList{u"export"_s, referencePath, translationPath, u"-o"_s, out} + options);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, summary);
        ExchangeDocument document;
        const ReadResult read = readExchangeFile(out, document);
        QVERIFY2(read.ok, qPrintable(read.error));
        QStringList exported;
        for (const ExchangeUnit &unit : std::as_const(document.units))
            exported.append(unit.key);
        QCOMPARE(exported, keys);
    }

    // A problem found by the checks sends the entry out with "problems" but not "needs-work".
    void problemsGoOutWithProblems()
    {
        EntryList faulty = translation;
        faulty[0].second = u"Ouvrir"_s; // the placeholder is lost
        QVERIFY(!fixture.write(u"app-fr.json"_s, faulty).isEmpty());
        const QString out = fixture.path(u"out.csv"_s);
        const ToolRun run = runTool({u"export"_s, referencePath, translationPath, u"-o"_s, out,
                                     u"--only"_s, u"problems"_s});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, QByteArray("4 entries: 3 needs-work, 1 problem, 0 done\n"));
    }

    // An import that changes nothing leaves the table it would rewrite untouched.
    void nothingToImportWritesNothing()
    {
        const QString out = exportTo(u".csv"_s);
        QVERIFY(!out.isEmpty());
        const QByteArray before = readWholeFile(translationPath);
        const ToolRun run = runTool({u"import"_s, translationPath, out, u"--ref"_s, referencePath});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.err.contains("applied 0, added 0, unchanged 6, empty 1, skipped 0"),
                 run.err.constData());
        QCOMPARE(readWholeFile(translationPath), before);
    }

    // Without -o the translation is rewritten in place, in its own format.
    void importInPlace()
    {
        const QString out = exportTo(u".csv"_s);
        QVERIFY(!out.isEmpty());
        QVERIFY(editExported(out, {{u"d"_s, u"Quitter"_s}}));
        const ToolRun run = runTool({u"import"_s, translationPath, out, u"--ref"_s, referencePath});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(
            !fixture.write(u"expected.json"_s, withChanges(translation, {{u"d"_s, u"Quitter"_s}}))
                 .isEmpty());
        QCOMPARE(readWholeFile(translationPath), readWholeFile(fixture.path(u"expected.json"_s)));
    }

    // Refusals: nothing is written and the exit status is 2.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments"); // REF, FILE, OUT and IN stand for the files
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("export without -o")
            << QStringList{u"export"_s, u"REF"_s, u"FILE"_s} << QByteArray("export needs -o OUT");
        QTest::newRow("export to a table")
            << QStringList{u"export"_s, u"REF"_s, u"FILE"_s, u"-o"_s, u"x.json"_s}
            << QByteArray("x.json: unknown format; export writes .xlf, .xliff, .po, .csv or .xlsx");
        QTest::newRow("an unknown choice")
            << QStringList{u"export"_s, u"REF"_s,    u"FILE"_s, u"-o"_s,
                           u"x.csv"_s,  u"--only"_s, u"done"_s}
            << QByteArray("--only takes needs-work, problems or all, not \"done\"");
        QTest::newRow("import of a file of no known format")
            << QStringList{u"import"_s, u"FILE"_s, u"REF"_s} << QByteArray("app.json: ");
        QTest::newRow("import over the file it reads")
            << QStringList{u"import"_s, u"FILE"_s, u"IN"_s, u"-o"_s, u"IN"_s}
            << QByteArray("is the file import reads the translations from; nothing written");
        QTest::newRow("import over the reference")
            << QStringList{u"import"_s, u"FILE"_s, u"IN"_s, u"--ref"_s, u"REF"_s, u"-o"_s, u"REF"_s}
            << QByteArray("import writes the translation, never over its reference");
        QTest::newRow("import of a missing file")
            << QStringList{u"import"_s, u"FILE"_s, u"nothing.csv"_s} << QByteArray("nothing.csv: ");
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const QString in = fixture.path(u"in.csv"_s);
        QVERIFY(writeWholeFile(in, "\xEF\xBB\xBFkey,reference,translation,status\r\n"));
        for (QString &argument : arguments) {
            if (argument == u"REF")
                argument = referencePath;
            else if (argument == u"FILE")
                argument = translationPath;
            else if (argument == u"IN")
                argument = in;
            else if (argument.contains(u'.'))
                argument = fixture.path(argument);
        }
        const QMap<QString, QByteArray> before = folderSnapshot(fixture.folder());
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), run.err.constData());
        QCOMPARE(folderSnapshot(fixture.folder()), before);
    }
};

QTEST_GUILESS_MAIN(TestCliExchange)
#include "tst_cli_exchange.moc"
