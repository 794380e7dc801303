// What we write is checked by independent tools where the machine has them: msgfmt (GNU gettext)
// and msgmerge for PO, xmllint for XLIFF, and Translate Toolkit as a second reader of both and as
// a converter between them. A test whose tool is missing skips and says which.

#include "exchangesamples.h"
#include "testbytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Quillet;
using namespace Qt::StringLiterals;

namespace {

struct ToolRun
{
    bool started = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

ToolRun runTool(const QString &program, const QStringList &arguments)
{
    ToolRun run;
    QProcess process;
    process.start(program, arguments);
    run.started = process.waitForStarted();
    if (run.started && process.waitForFinished(120000)) {
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.output = process.readAllStandardOutput();
        run.errors = process.readAllStandardError();
    }
    return run;
}

// The full path of `program`, or empty; the caller skips, naming what is missing.
QString toolPath(const QString &program)
{
    return QStandardPaths::findExecutable(program);
}

#define REQUIRE_TOOL(variable, program, package)                                                   \
    const QString variable = toolPath(QStringLiteral(program));                                    \
    if (variable.isEmpty())                                                                        \
        QSKIP(program " is not installed (Debian package " package ")");

// Reads an exchange file with Translate Toolkit and prints each unit as [key, source, target,
// fuzzy]: the msgctxt of a PO entry, the id of an XLIFF unit (which the toolkit prefixes with its
// file's name). The system's Python, where the toolkit is installed.
const QString toolkitReader = QStringLiteral(R"(
import sys, json
from translate.storage import factory
store = factory.getobject(sys.argv[1])
units = []
for unit in store.units:
    if unit.isheader():
        continue
    key = unit.getcontext() if sys.argv[1].endswith('.po') else unit.getid().split('\x04')[-1]
    units.append([key, unit.source or '', unit.target or '', bool(unit.isfuzzy())])
sys.stdout.write(json.dumps(units))
)");

// A document of every awkward text (as key, source and translation), notes of several lines and
// every status; what both formats carry.
ExchangeDocument awkwardDocument()
{
    ExchangeDocument document{u"en"_s, u"de"_s, {}};
    ExchangeStatus status = ExchangeStatus::Done;
    for (const auto &[name, text] : awkwardTexts()) {
        const QString key = QString::fromLatin1(name);
        document.units.append({key, text, text, status, {u"note on "_s + key, u"a\nb"_s}});
        document.units.append({key + u" as key: "_s + text, u"x"_s, u"y"_s, status, {}});
        status = status == ExchangeStatus::Done ? ExchangeStatus::Problem : ExchangeStatus::Done;
    }
    document.units.append({u"needs work"_s, u"Open"_s, u"Open"_s, ExchangeStatus::NeedsWork, {}});
    document.units.append(
        {u"line break only in the source"_s, u"Line\n"_s, u"Zeile"_s, ExchangeStatus::Done, {}});
    return document;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sources and translations in file order, for converters that do not keep the key.
QList<std::pair<QString, QString>> sourcesAndTranslations(const ExchangeDocument &document)
{
    QList<std::pair<QString, QString>> pairs;
    for (const ExchangeUnit &unit : document.units)
        pairs.append({unit.source, unit.translation});
    return pairs;
}

} // namespace

class TestExchangeTools : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    // `document` written in `format` to a file of the folder named `name`.
    QString written(ExchangeFormat format, const ExchangeDocument &document, const QString &name)
    {
        const QString path = folder.filePath(name);
        WriteResult result;
        const QByteArray bytes = writtenBytes(format, document, &result);
        return result.ok && writeFile(path, bytes) ? path : QString();
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    // msgfmt -c checks the header, the escapes and that a translation begins and ends with a line
    // feed where its source does; what we write passes without even a warning once the language
    // is known.
    void msgfmtAcceptsWhatWeWrite()
    {
        REQUIRE_TOOL(msgfmt, "msgfmt", "gettext");
        ExchangeDocument document = awkwardDocument();
        document.units.append(doneUnit(u"controls"_s, units({0x1, 0x1B, 0x7F, u'\a'}),
                                       units({0x1, 0x1B, 0x7F, u'\a'})));
        document.units.append(doneUnit(u"empty source"_s, {}, u"leer"_s));
        const QString po = written(ExchangeFormat::Po, document, u"check.po"_s);
        QVERIFY(!po.isEmpty());
        const ToolRun run =
            runTool(msgfmt, {u"-c"_s, u"--check-format"_s, u"-o"_s, u"/dev/null"_s, po});
        QVERIFY(run.started);
        QVERIFY2(run.exitCode == 0 && run.errors.isEmpty(), run.errors.constData());
    }

    void xmllintAcceptsWhatWeWrite()
    {
        REQUIRE_TOOL(xmllint, "xmllint", "libxml2-utils");
        const QString xliff = written(ExchangeFormat::Xliff, awkwardDocument(), u"check.xlf"_s);
        QVERIFY(!xliff.isEmpty());
        const ToolRun run = runTool(xmllint, {u"--noout"_s, xliff});
        QVERIFY(run.started);
        QVERIFY2(run.exitCode == 0 && run.errors.isEmpty(), run.errors.constData());
    }

    // The XLIFF 1.2 schema is no Debian package; a copy named by QUILLET_XLIFF_SCHEMA is used.
    void xmllintValidatesAgainstTheSchema()
    {
        REQUIRE_TOOL(xmllint, "xmllint", "libxml2-utils");
        const QString schema = qEnvironmentVariable("QUILLET_XLIFF_SCHEMA");
        if (schema.isEmpty() || !QFile::exists(schema))
            QSKIP("no XLIFF 1.2 schema on this machine; set QUILLET_XLIFF_SCHEMA to "
                  "xliff-core-1.2-strict.xsd to check against it");
        const QString xliff = written(ExchangeFormat::Xliff, awkwardDocument(), u"schema.xlf"_s);
        const ToolRun run = runTool(xmllint, {u"--noout"_s, u"--schema"_s, schema, xliff});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
    }

    // Translate Toolkit reads our files as we mean them: by key, with the source, the translation
    // (none where the unit needs work in PO) and fuzzy only where we marked it so.
    void translateToolkitReadsWhatWeWrite_data()
    {
        QTest::addColumn<ExchangeFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("PO") << ExchangeFormat::Po << u"toolkit.po"_s;
        QTest::newRow("XLIFF") << ExchangeFormat::Xliff << u"toolkit.xlf"_s;
    }

    void translateToolkitReadsWhatWeWrite()
    {
        QFETCH(ExchangeFormat, format);
        QFETCH(QString, name);
        const QString python = u"/usr/bin/python3"_s;
        if (!QFile::exists(python) ||
            runTool(python, {u"-c"_s, u"import translate"_s}).exitCode != 0)
            QSKIP("Translate Toolkit is not installed for /usr/bin/python3 (Debian package "
                  "translate-toolkit)");
        const ExchangeDocument document = awkwardDocument();
        const QString path = written(format, document, name);
        QVERIFY(!path.isEmpty());
        const ToolRun run = runTool(python, {u"-c"_s, toolkitReader, path});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        const QJsonArray readUnits = QJsonDocument::fromJson(run.output).array();
        QCOMPARE(readUnits.size(), document.units.size());
        for (qsizetype i = 0; i < readUnits.size(); ++i) {
            const ExchangeUnit &unit = document.units.at(i);
            const QJsonArray read = readUnits.at(i).toArray();
            const bool po = format == ExchangeFormat::Po;
            const bool fuzzy = po && unit.translation == u"Zeile";
            const QString translation =
                po && unit.status == ExchangeStatus::NeedsWork ? QString() : unit.translation;
            QCOMPARE(read.at(0).toString(), unit.key);
            QCOMPARE(read.at(1).toString(), unit.source);
            QCOMPARE(read.at(2).toString(), translation);
            if (po)
                QCOMPARE(read.at(3).toBool(), fuzzy);
        }
    }

    // po2xliff numbers the units and drops msgctxt, so the key does not survive it; the sources
    // and translations do, and our reader reads its XLIFF 1.1.
    void po2xliffOutputReadsBack()
    {
        REQUIRE_TOOL(po2xliff, "po2xliff", "translate-toolkit");
        ExchangeDocument document = awkwardDocument();
        document.units.removeLast(); // a fuzzy translation is po2xliff's to mark, not ours to read
        const QString po = written(ExchangeFormat::Po, document, u"out.po"_s);
        const QString xliff = folder.filePath(u"fromtoolkit.xlf"_s);
        const ToolRun run = runTool(po2xliff, {po, xliff});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        ExchangeDocument back;
        const ReadResult read = readBytes(ExchangeFormat::Xliff, fileBytes(xliff), back);
        QVERIFY2(read.ok, qPrintable(read.error));
        for (ExchangeUnit &unit : document.units)
            if (unit.status == ExchangeStatus::NeedsWork)
                unit.translation.clear();
        QCOMPARE(sourcesAndTranslations(back), sourcesAndTranslations(document));
    }

    // xliff2po writes the unit's id as a "#:" reference and no msgctxt: such a file has no keys
    // to match by, and our reader says so rather than guess them from references.
    void xliff2poOutputHasNoKeys()
    {
        REQUIRE_TOOL(xliff2po, "xliff2po", "translate-toolkit");
        const QString xliff = written(ExchangeFormat::Xliff, awkwardDocument(), u"out.xlf"_s);
        const QString po = folder.filePath(u"fromtoolkit.po"_s);
        const ToolRun run = runTool(xliff2po, {xliff, po});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        ExchangeDocument back;
        const ReadResult read = readBytes(ExchangeFormat::Po, fileBytes(po), back);
        QVERIFY(!read.ok);
        QVERIFY2(read.error.endsWith(u"the entry has no msgctxt, which holds its key"),
                 qPrintable(read.error));
    }

    // A translator's catalogue brought up to date by msgmerge against a newer export and rewrapped
    // narrowly by msgcat: an unchanged entry keeps its translation, one whose source changed comes
    // back fuzzy and so untranslated, a removed one becomes obsolete and is not read, and a new
    // one is empty.
    void msgmergedCatalogueReads()
    {
        REQUIRE_TOOL(msgmerge, "msgmerge", "gettext");
        REQUIRE_TOOL(msgcat, "msgcat", "gettext");
        const ExchangeDocument translated{
            u"en"_s,
            u"de"_s,
            {doneUnit(u"same"_s, u"Open the file"_s, u"Datei öffnen"_s),
             doneUnit(u"changed"_s, u"Save the file now"_s, u"Datei jetzt speichern"_s),
             doneUnit(u"removed"_s, u"Quit"_s, u"Beenden"_s)}};
        const ExchangeDocument newer{
            u"en"_s,
            u"de"_s,
            {{u"same"_s, u"Open the file"_s, {}, ExchangeStatus::NeedsWork, {}},
             {u"changed"_s, u"Save the file later"_s, {}, ExchangeStatus::NeedsWork, {}},
             {u"added"_s, u"Help"_s, {}, ExchangeStatus::NeedsWork, {}}}};
        const QString old = written(ExchangeFormat::Po, translated, u"old.po"_s);
        const QString pot = written(ExchangeFormat::Po, newer, u"newer.pot"_s);
        const QString merged = folder.filePath(u"merged.po"_s);
        const QString wrapped = folder.filePath(u"wrapped.po"_s);
        ToolRun run = runTool(msgmerge, {u"--quiet"_s, u"--previous"_s, u"-o"_s, merged, old, pot});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        run = runTool(msgcat, {u"--width=20"_s, u"-o"_s, wrapped, merged});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        const QByteArray bytes = fileBytes(wrapped);
        QVERIFY(bytes.contains("#, fuzzy"));
        QVERIFY(bytes.contains("#~ msgctxt \"removed\""));
        ExchangeDocument back;
        const ReadResult read = readBytes(ExchangeFormat::Po, bytes, back);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(unitTexts(back), (UnitTexts{{u"same"_s, u"Open the file"_s, u"Datei öffnen"_s},
                                             {u"changed"_s, u"Save the file later"_s, {}},
                                             {u"added"_s, u"Help"_s, {}}}));
        QCOMPARE(back.targetLanguage, u"de"_s);
    }
};

QTEST_GUILESS_MAIN(TestExchangeTools)
#include "tst_exchangetools.moc"
