/*
 * Tests check --against across several translations, each of its report formats (text, JSON,
 * SARIF, JUnit and GitHub workflow commands), baselines, --since for outdated entries, and sync
 * over several files. Fixed entry lists give a reference and four translations chosen by the
 * findings they cause. LanguageFiles writes them into one fixture per test, and check() runs the
 * tool on the languages a test names. The severities table maps each of its 23 check kinds to its
 * severity, and the JSON, SARIF and JUnit checks all compare against it. Small helpers parse
 * standard output as JSON findings, undo GitHub command escaping, and read XML attributes as
 * numbers.
 */
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// "open" carries both an access key (&) and a placeholder (%1), which is what lets a translation
// lose them.
const EntryList reference = {
    {u"open"_s, u"&Open %1"_s}, {u"close"_s, u"Close"_s}, {u"quit"_s, u"Quit"_s}};

// Translations of the reference, by what they hold: nothing to report, a warning (an untranslated
// value), a warning that is not untranslated (a lost period), and errors (a lost placeholder and
// access key).
const EntryList clean = {
    {u"open"_s, u"&Ouvrir %1"_s}, {u"close"_s, u"Fermer"_s}, {u"quit"_s, u"Quitter"_s}};
// "close" keeps the reference's "Close", which gives exactly one untranslated warning.
const EntryList untranslated = {
    {u"open"_s, u"&Öffnen %1"_s}, {u"close"_s, u"Close"_s}, {u"quit"_s, u"Beenden"_s}};
// "Cerrar." ends differently from "Close", which gives one ending warning.
const EntryList lostPeriod = {
    {u"open"_s, u"&Abrir %1"_s}, {u"close"_s, u"Cerrar."_s}, {u"quit"_s, u"Salir"_s}};
// "Apri" drops both "&" and "%1", which gives two errors: placeholders and access-keys, both on
// "open".
const EntryList broken = {
    {u"open"_s, u"Apri"_s}, {u"close"_s, u"Chiudi"_s}, {u"quit"_s, u"Esci"_s}};

// Every check kind's name and severity, as the help and the reports give them.
const QHash<QString, QString> severities = {
    {u"placeholders"_s, u"error"_s},    {u"access-keys"_s, u"error"_s},
    {u"lines"_s, u"warning"_s},         {u"spaces"_s, u"warning"_s},
    {u"ending"_s, u"warning"_s},        {u"empty"_s, u"warning"_s},
    {u"untranslated"_s, u"warning"_s},  {u"missing"_s, u"error"_s},
    {u"obsolete"_s, u"warning"_s},      {u"repeated"_s, u"error"_s},
    {u"text-format"_s, u"error"_s},     {u"binary-format"_s, u"error"_s},
    {u"normalization"_s, u"warning"_s}, {u"outdated"_s, u"warning"_s},
    {u"numbers"_s, u"warning"_s},       {u"urls"_s, u"error"_s},
    {u"markup"_s, u"error"_s},          {u"double-space"_s, u"warning"_s},
    {u"repeated-word"_s, u"warning"_s}, {u"brackets"_s, u"warning"_s},
    {u"length"_s, u"warning"_s},        {u"consistency"_s, u"warning"_s},
    {u"spelling"_s, u"warning"_s}};

// The reference and the translations, each under its language's name.
struct LanguageFiles
{
    // Members are initialized in declaration order, so the fixture must come first: reference and
    // paths write into it.
    TableFixture fixture;
    // The :: reaches the namespace-level reference, which this member's own name hides.
    QString reference = fixture.write(u"en.json"_s, ::reference);
    // "gone" names a path where nothing is written, so reading it fails.
    QHash<QString, QString> paths = {{u"fr"_s, fixture.write(u"fr.json"_s, clean)},
                                     {u"de"_s, fixture.write(u"de.json"_s, untranslated)},
                                     {u"es"_s, fixture.write(u"es.json"_s, lostPeriod)},
                                     {u"it"_s, fixture.write(u"it.json"_s, broken)},
                                     {u"gone"_s, fixture.path(u"gone.json"_s)}};

    // Paths come back in the order the languages are given; an unknown language gives an empty
    // string.
    QStringList pathsOf(const QStringList &languages) const
    {
        QStringList result;
        for (const QString &language : languages)
            result.append(paths.value(language));
        return result;
    }
};

// The command is: check --against REF, then the options, then the translation files in the given
// order.
ToolRun check(const LanguageFiles &files, const QStringList &options, const QStringList &languages)
{
    return runTool(QStringList{u"check"_s, u"--against"_s, files.reference} + options +
                   files.pathsOf(languages));
}

// Gives an empty array when standard output is not JSON or is not an array.
QJsonArray jsonFindings(const ToolRun &run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    return error.error == QJsonParseError::NoError ? document.array() : QJsonArray();
}

// A GitHub workflow command's property or message as it was before escaping.
QString unescapedCommandText(QString text)
{
    // "%25" is decoded last so that a decoded "%" is not read again: "%252C" becomes "%2C", not
    // ",".
    return text.replace(u"%2C"_s, u","_s)
        .replace(u"%3A"_s, u":"_s)
        .replace(u"%0A"_s, u"\n"_s)
        .replace(u"%0D"_s, u"\r"_s)
        .replace(u"%25"_s, u"%"_s);
}

// The value of an attribute of the reader's current element, as a number.
int attributeNumber(const QXmlStreamReader &xml, const QString &name)
{
    // Gives 0 when the attribute is missing or not a number.
    return xml.attributes().value(name).toInt();
}

} // namespace

// check --against over many translations, its report formats, baselines and outdated entries;
// sync over many translations.
class TestCliReports : public QObject
{
    Q_OBJECT

private slots:
    // Each file's findings follow its own header line, in the order the files were named; the
    // exit status is the worst file's.
    void manyFilesAreGroupedWithTheWorstStatus_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("summary");
        // fr has no findings: status 0.
        QTest::newRow("clean") << QStringList{u"fr"_s} << 0 << u"0 errors, 0 warnings in 1 file"_s;
        // de and es give one warning each, 2 in all, and warnings alone still exit 0.
        QTest::newRow("warnings alone")
            << QStringList{u"fr"_s, u"de"_s, u"es"_s} << 0 << u"0 errors, 2 warnings in 3 files"_s;
        // it's two errors fail the run with status 1, even though it comes last.
        QTest::newRow("an error in the last file")
            << QStringList{u"de"_s, u"fr"_s, u"it"_s} << 1 << u"2 errors, 1 warning in 3 files"_s;
        // gone cannot be read, so status 2 wins over it's errors, and the summary counts only the
        // two files that were read.
        QTest::newRow("an unreadable file outweighs an error")
            << QStringList{u"it"_s, u"gone"_s, u"fr"_s} << 2
            << u"2 errors, 0 warnings in 2 files"_s;
    }

    void manyFilesAreGroupedWithTheWorstStatus()
    {
        QFETCH(QStringList, languages);
        QFETCH(int, exitCode);
        QFETCH(QString, summary);
        const LanguageFiles files;
        const ToolRun run = check(files, {}, languages);
        QCOMPARE(run.exitCode, exitCode);
        // The output ends with a line feed, so the split leaves an empty last item, which is
        // checked and dropped first.
        QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.takeLast(), summary);
        // Every finding line belongs to the header above it, and that header counts them.
        QStringList headers;
        qsizetype findingsOfHeader = 0;
        QString headerCounts;
        // A header that says "no findings" must have no finding lines under it, and any other
        // header must have at least one.
        const auto checkCounts = [&]() {
            if (!headers.isEmpty())
                QCOMPARE(headerCounts == u"no findings"_s, findingsOfHeader == 0);
        };
        for (const QString &line : std::as_const(lines)) {
            // Finding lines are indented by two spaces; any other line is a header.
            if (line.startsWith(u"  "_s)) {
                QVERIFY2(!headers.isEmpty(), qPrintable(line));
                ++findingsOfHeader;
                continue;
            }
            // The previous header's count is checked before the next header starts.
            checkCounts();
            // The split is at the last ": ", so "/tmp/a/fr.json: no findings" gives the path
            // "/tmp/a/fr.json" and the counts "no findings".
            const qsizetype colon = line.lastIndexOf(u": "_s);
            headers.append(line.left(colon));
            headerCounts = line.mid(colon + 2);
            findingsOfHeader = 0;
        }
        // The last header has no header after it, so it is checked here.
        checkCounts();
        QStringList readable = languages;
        readable.removeAll(u"gone"_s);
        QCOMPARE(headers, files.pathsOf(readable));
        // Standard error is empty unless the unreadable file is among the inputs.
        QCOMPARE(run.err.isEmpty(), !languages.contains(u"gone"_s));
    }

    void failOnChoosesTheSeverityThatFails_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("failOn"); // empty: the default
        QTest::addColumn<int>("exitCode");
        // An empty level means that no --fail-on is given.
        const QString levels[] = {QString(), u"error"_s, u"warning"_s, u"never"_s};
        // Each list holds the status for the default, error, warning and never levels, in that
        // order: de's single warning fails only under --fail-on warning.
        const std::pair<QString, QList<int>> cases[] = {{u"fr"_s, {0, 0, 0, 0}},
                                                        {u"de"_s, {0, 0, 1, 0}},
                                                        {u"es"_s, {0, 0, 1, 0}},
                                                        {u"it"_s, {1, 1, 1, 0}}};
        for (const auto &[language, statuses] : cases) {
            for (int i = 0; i < 4; ++i)
                QTest::addRow("%s, --fail-on %s", qPrintable(language),
                              levels[i].isEmpty() ? "default" : qPrintable(levels[i]))
                    << language << levels[i] << statuses[i];
        }
        // An unknown level is a usage error, with status 2.
        QTest::newRow("unknown level") << u"fr"_s << u"fatal"_s << 2;
    }

    void failOnChoosesTheSeverityThatFails()
    {
        QFETCH(QString, language);
        QFETCH(QString, failOn);
        QFETCH(int, exitCode);
        const LanguageFiles files;
        // The default rows ask for JSON with --json, and the others with --format json.
        const QStringList options =
            failOn.isEmpty() ? QStringList{u"--json"_s}
                             : QStringList{u"--format"_s, u"json"_s, u"--fail-on"_s, failOn};
        const ToolRun run = check(files, options, {language});
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 2) {
            // A usage error prints only the diagnostic, so there are no findings to check.
            QVERIFY(QString::fromUtf8(run.err).contains(u"--fail-on takes"_s));
            return;
        }
        // Each finding carries its kind's severity, and "failure" says whether it failed the run.
        for (const QJsonValue &value : jsonFindings(run)) {
            const QJsonObject finding = value.toObject();
            const QString severity = finding.value(u"severity"_s).toString();
            QCOMPARE(severity, severities.value(finding.value(u"check"_s).toString()));
            // Under warning every finding fails; under never none does; otherwise only errors
            // fail. So with the default level, it's placeholders error gives failure true.
            QCOMPARE(finding.value(u"failure"_s).toBool(),
                     failOn == u"warning" || (failOn != u"never" && severity == u"error"));
        }
    }

    void sarifHoldsWhatCodeScanningNeeds()
    {
        TableFixture fixture;
        const QString ref = fixture.write(u"en.json"_s, reference);
        // A name a URI must encode, given as a relative path.
        const QString absolute = fixture.write(u"it 100%.json"_s, broken);
        const QString relative = QDir::current().relativeFilePath(absolute);
        const ToolRun run =
            runTool({u"check"_s, u"--against"_s, ref, u"--format"_s, u"sarif"_s, relative});
        // The broken translation has errors, so the run exits 1.
        QCOMPARE(run.exitCode, 1);
        QJsonParseError error;
        const QJsonObject log = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(log.value(u"$schema"_s).toString().contains(u"sarif"_s));
        QCOMPARE(log.value(u"version"_s).toString(), u"2.1.0"_s);
        const QJsonArray runs = log.value(u"runs"_s).toArray();
        QCOMPARE(runs.size(), 1);
        const QJsonObject driver = runs[0][u"tool"_s][u"driver"_s].toObject();
        QCOMPARE(driver.value(u"name"_s).toString(), u"quillet-tool"_s);
        QVERIFY(!driver.value(u"version"_s).toString().isEmpty());
        QHash<QString, QString> ruleLevels;
        for (const QJsonValue &rule : driver.value(u"rules"_s).toArray()) {
            QVERIFY(!rule[u"shortDescription"_s][u"text"_s].toString().isEmpty());
            ruleLevels.insert(rule[u"id"_s].toString(),
                              rule[u"defaultConfiguration"_s][u"level"_s].toString());
        }
        // There is one rule for each check kind, with the same severity as its default level.
        QCOMPARE(ruleLevels, severities);
        const QJsonArray results = runs[0][u"results"_s].toArray();
        QStringList found;
        for (const QJsonValue &result : results) {
            const QString rule = result[u"ruleId"_s].toString();
            QCOMPARE(result[u"level"_s].toString(), severities.value(rule));
            QVERIFY(!result[u"message"_s][u"text"_s].toString().isEmpty());
            const QJsonValue location = result[u"locations"_s][0];
            QCOMPARE(location[u"physicalLocation"_s][u"artifactLocation"_s][u"uri"_s].toString(),
                     QString::fromLatin1(QUrl::toPercentEncoding(relative, "/")));
            QCOMPARE(location[u"logicalLocations"_s][0][u"kind"_s].toString(), u"member"_s);
            found.append(location[u"logicalLocations"_s][0][u"name"_s].toString() + u' ' + rule);
            // Without --baseline, no result carries a baseline state.
            QVERIFY(!result.toObject().contains(u"baselineState"_s));
        }
        // it's two errors, in this order, both on "open".
        QCOMPARE(found, (QStringList{u"open placeholders"_s, u"open access-keys"_s}));
    }

    void junitHasACasePerFileAndKind()
    {
        const LanguageFiles files;
        // --ignore ending is what makes "ending" one of the four skipped cases.
        const ToolRun run = check(files, {u"--format"_s, u"junit"_s, u"--ignore"_s, u"ending"_s},
                                  {u"fr"_s, u"it"_s});
        QCOMPARE(run.exitCode, 1);
        QXmlStreamReader xml(run.out);
        // Per suite: its name, then "kind:failure", "kind:skipped" or "kind" for each test case.
        QStringList suites;
        QHash<QString, QStringList> cases;
        // These start at -1 so that a missing testsuites element fails the comparisons below.
        int totalTests = -1;
        int totalFailures = -1;
        int failures = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = xml.name();
            if (name == u"testsuites") {
                totalTests = attributeNumber(xml, u"tests"_s);
                totalFailures = attributeNumber(xml, u"failures"_s);
            } else if (name == u"testsuite") {
                suites.append(xml.attributes().value(u"name"_s).toString());
                // Each suite holds one test case per check kind, 23 in all.
                QCOMPARE(attributeNumber(xml, u"tests"_s), int(severities.size()));
                // ending; outdated, without --since; length, without --max-ratio; spelling,
                // without --spelling
                QCOMPARE(attributeNumber(xml, u"skipped"_s), 4);
            } else if (name == u"testcase") {
                QCOMPARE(xml.attributes().value(u"classname"_s).toString(), suites.last());
                // Each test case is filed under its suite, which must be its classname.
                cases[suites.last()].append(xml.attributes().value(u"name"_s).toString());
            } else if (name == u"failure" || name == u"skipped") {
                // A failure or skipped child marks the case just opened: "placeholders" becomes
                // "placeholders:failure".
                cases[suites.last()].last() += u':' + name.toString();
                failures += name == u"failure" ? 1 : 0;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(suites, files.pathsOf({u"fr"_s, u"it"_s}));
        // Two files times 23 kinds gives 46 tests.
        QCOMPARE(totalTests, 2 * int(severities.size()));
        QCOMPARE(totalFailures, failures);
        // The only failures are it's placeholders and access-keys.
        QCOMPARE(failures, 2);
        for (const QString &suite : suites) {
            QCOMPARE(cases[suite].size(), severities.size());
            QVERIFY(cases[suite].contains(u"ending:skipped"_s));
            QVERIFY(cases[suite].contains(u"outdated:skipped"_s));
            QVERIFY(cases[suite].contains(u"spelling:skipped"_s));
            QVERIFY(cases[suite].contains(u"length:skipped"_s));
        }
        QVERIFY(cases[suites[1]].contains(u"placeholders:failure"_s));
        QVERIFY(cases[suites[1]].contains(u"access-keys:failure"_s));
        // fr's placeholders case ran and passed, so it has no suffix.
        QVERIFY(cases[suites[0]].contains(u"placeholders"_s));
    }

    // Texts no XML document may hold still make a well-formed report.
    void junitIsWellFormedForXmllint()
    {
        const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
        // Without xmllint there is nothing to validate against, so the test is skipped rather than
        // failed.
        if (xmllint.isEmpty())
            QSKIP("xmllint is not installed");
        TableFixture fixture;
        // The key holds a control character, XML's special characters, the noncharacter U+FFFF and
        // a lone high surrogate, none of which XML can hold as they are.
        const QString hostile = u"k\x01<&>\"\uFFFF"_s + QChar(0xD800);
        // A binary table can store this key; the "%1" that the translation lacks gives an error
        // and status 1.
        const QString ref = fixture.write(u"en.txt.strings.bin"_s, {{hostile, u"%1"_s}});
        // The file name, too, has characters that XML must escape.
        const QString file = fixture.write(u"fr <&>.txt.strings.bin"_s, {{hostile, u"x"_s}});
        const ToolRun run =
            runTool({u"check"_s, u"--against"_s, ref, u"--format"_s, u"junit"_s, file});
        QCOMPARE(run.exitCode, 1);
        QProcess lint;
        // "-" makes xmllint read the report from its standard input, and --noout keeps it to
        // checking.
        lint.start(xmllint, {u"--noout"_s, u"-"_s});
        lint.write(run.out);
        lint.closeWriteChannel();
        QVERIFY(lint.waitForFinished());
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
    }

    // One workflow command per finding; what would end a command or a property is escaped.
    void githubCommandsAreEscaped()
    {
        TableFixture fixture;
        // The key holds every character that must be escaped in a message: "%", ",", ":", line
        // feed and carriage return.
        const QString key = u"50%,\nnext:\r"_s;
        const QString ref = fixture.write(u"en.json"_s, {{key, u"%1 done"_s}, {u"b"_s, u"B"_s}});
        // The file name holds ",", ":" and "%", which must be escaped in the file property.
        const QString file =
            fixture.write(u"fr,CA: x%.json"_s, {{key, u"fini"_s}, {u"b"_s, u"B"_s}});
        const ToolRun run =
            runTool({u"check"_s, u"--against"_s, ref, u"--format"_s, u"github"_s, file});
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        // Exactly three commands, one per finding, with no line broken by an unescaped line feed.
        QCOMPARE(lines.size(), 3);
        // The file property allows no raw "," or ":", and the message no raw line break, so any
        // unescaped character fails the match.
        static const QRegularExpression command(
            u"^::(error|warning|notice) file=([^,:]*),title=quillet ([a-z-]+)::([^\r\n]*)$"_s);
        // The key's line feed and carriage return are also more than the text format can carry.
        const QStringList expected[] = {{u"error"_s, u"placeholders"_s, key},
                                        {u"error"_s, u"text-format"_s, key},
                                        {u"warning"_s, u"untranslated"_s, u"b"_s}};
        for (int i = 0; i < 3; ++i) {
            const QRegularExpressionMatch match = command.match(lines[i]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(match.captured(1), expected[i][0]);
            // After unescaping, the file property is the path exactly as it was given.
            QCOMPARE(unescapedCommandText(match.captured(2)), file);
            QCOMPARE(match.captured(3), expected[i][1]);
            QVERIFY2(unescapedCommandText(match.captured(4)).startsWith(expected[i][2] + u": "_s),
                     qPrintable(lines[i]));
        }
    }

    // A baseline turns a failing run green, and a new finding red again.
    void baselineHoldsKnownFindings()
    {
        // Not const: the fixture is written to again below.
        LanguageFiles files;
        const QString baseline = files.fixture.path(u"baseline.json"_s);
        // Writing a baseline still reports the findings and their status.
        ToolRun run = check(files, {u"--write-baseline"_s, baseline}, {u"it"_s, u"de"_s});
        QCOMPARE(run.exitCode, 1);
        run = check(files, {u"--baseline"_s, baseline}, {u"it"_s, u"de"_s});
        QCOMPARE(run.exitCode, 0);
        const QString text = QString::fromUtf8(run.out);
        // 3 known findings: it's two errors and de's untranslated warning.
        QCOMPARE(text.count(u"(known)"_s), 3);
        QVERIFY2(text.contains(u"  open: placeholders: error (known): "_s), qPrintable(text));

        // A new error in a file the baseline knows: it alone is new and fails.
        QVERIFY(!files.fixture.write(u"de.json"_s, broken).isEmpty());
        run = check(files, {u"--baseline"_s, baseline, u"--format"_s, u"sarif"_s},
                    {u"it"_s, u"de"_s});
        QCOMPARE(run.exitCode, 1);
        QStringList states;
        const QJsonObject log = QJsonDocument::fromJson(run.out).object();
        for (const QJsonValue &result : log[u"runs"_s][0][u"results"_s].toArray())
            states.append(result[u"ruleId"_s].toString() + u' ' +
                          result[u"baselineState"_s].toString());
        // Results follow the order the files were given: it's findings are unchanged, and de's are
        // new.
        QCOMPARE(states, (QStringList{u"placeholders unchanged"_s, u"access-keys unchanged"_s,
                                      u"placeholders new"_s, u"access-keys new"_s}));
        // Checking de alone against the baseline still fails on its new errors.
        run = check(files, {u"--baseline"_s, baseline, u"--json"_s}, {u"de"_s});
        QCOMPARE(run.exitCode, 1);
        for (const QJsonValue &finding : jsonFindings(run))
            QCOMPARE(finding[u"known"_s].toBool(), false); // "untranslated" went with the fix
    }

    // A baseline written over a table the check reads would lose that table for a report.
    void writeBaselineNeverTakesATablesPlace_data()
    {
        // "en" picks the reference, which the check also reads.
        QTest::addColumn<QString>("target"); // a language, or "en" for the reference
        QTest::newRow("a translation") << u"it"_s;
        QTest::newRow("the reference") << u"en"_s;
    }

    void writeBaselineNeverTakesATablesPlace()
    {
        QFETCH(QString, target);
        const LanguageFiles files;
        const QString path = target == u"en" ? files.reference : files.paths.value(target);
        const QByteArray before = readWholeFile(path);
        // The write is refused with status 2, and the table keeps its bytes.
        const ToolRun run = check(files, {u"--write-baseline"_s, path}, {u"it"_s, u"de"_s});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(u"never writes over one"_s),
                 run.err.constData());
        QCOMPARE(readWholeFile(path), before);
    }

    void unreadableBaselineIsAnError_data()
    {
        // For the empty row no file is written, so the baseline path does not exist.
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("diagnostic");
        // A missing baseline is reported under its file name.
        QTest::newRow("missing") << QByteArray() << u"baseline.json: "_s;
        QTest::newRow("not JSON") << QByteArray("[{") << u"not JSON"_s;
        QTest::newRow("not an array") << QByteArray("{}") << u"array of findings"_s;
        // "colour" is not one of the check kinds in severities.
        QTest::newRow("unknown check")
            << QByteArray(R"([{"file": "x", "key": "k", "check": "colour"}])") << u"known check"_s;
    }

    void unreadableBaselineIsAnError()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, diagnostic);
        const LanguageFiles files;
        const QString baseline = files.fixture.path(u"baseline.json"_s);
        if (!content.isEmpty())
            QVERIFY(!files.fixture.writeBytes(u"baseline.json"_s, content).isEmpty());
        const ToolRun run = check(files, {u"--baseline"_s, baseline}, {u"fr"_s});
        QCOMPARE(run.exitCode, 2);
        // A bad baseline stops the run before any report is written.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(diagnostic), run.err.constData());
    }

    // --since finds the translations whose reference changed; --since-translation leaves out
    // those that changed with it.
    void sinceFindsOutdatedTranslations_data()
    {
        // An empty list means that no --since-translation is given.
        QTest::addColumn<EntryList>("earlierTranslation"); // empty: no --since-translation
        QTest::addColumn<QStringList>("outdated");
        QTest::newRow("since the earlier reference")
            << EntryList() << QStringList{u"close"_s, u"quit"_s};
        // close is "Fermer" in both versions, while quit changed from "Sortir" to "Quitter" along
        // with its reference, so only close is outdated.
        QTest::newRow("and the earlier translation")
            << EntryList{{u"close"_s, u"Fermer"_s}, {u"quit"_s, u"Sortir"_s}}
            << QStringList{u"close"_s};
    }

    void sinceFindsOutdatedTranslations()
    {
        QFETCH(EntryList, earlierTranslation);
        QFETCH(QStringList, outdated);
        const LanguageFiles files;
        // The earlier reference keeps "open" and differs on "close" ("Shut") and "quit" ("Exit"),
        // so only those two keys changed.
        const QString earlier = files.fixture.write(
            u"en-old.json"_s,
            {{u"open"_s, u"&Open %1"_s}, {u"close"_s, u"Shut"_s}, {u"quit"_s, u"Exit"_s}});
        // Outdated findings are warnings, so --fail-on warning makes them give status 1.
        QStringList options{u"--since"_s, earlier, u"--json"_s, u"--fail-on"_s, u"warning"_s};
        if (!earlierTranslation.isEmpty())
            options << u"--since-translation"_s
                    << files.fixture.write(u"fr-old.json"_s, earlierTranslation);
        const ToolRun run = check(files, options, {u"fr"_s});
        QCOMPARE(run.exitCode, 1);
        QStringList found;
        for (const QJsonValue &finding : jsonFindings(run)) {
            QCOMPARE(finding[u"check"_s].toString(), u"outdated"_s);
            found.append(finding[u"key"_s].toString());
        }
        QCOMPARE(found, outdated);
        // The message quotes the reference's old text and its new one.
        const QString message = jsonFindings(run)[0][u"message"_s].toString();
        QVERIFY2(message.contains(u"\"Shut\""_s) && message.contains(u"\"Close\""_s),
                 qPrintable(message));
    }

    void sinceTranslationNeedsItsPlace_data()
    {
        // OLD is replaced by the reference path, which is enough for these usage errors.
        QTest::addColumn<QStringList>("options"); // OLD stands for the earlier tables
        QTest::addColumn<QString>("diagnostic");
        QTest::newRow("without --since")
            << QStringList{u"--since-translation"_s, u"OLD"_s} << u"needs --since"_s;
        QTest::newRow("fewer than the files")
            << QStringList{u"--since"_s, u"OLD"_s, u"--since-translation"_s, u"OLD"_s}
            << u"once for each FILE"_s;
        QTest::newRow("--since without --against")
            << QStringList{u"NOREF"_s, u"--since"_s, u"OLD"_s} << u"--since needs --against"_s;
    }

    void sinceTranslationNeedsItsPlace()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, diagnostic);
        const LanguageFiles files;
        QStringList arguments = QStringList{u"check"_s, u"--against"_s, files.reference} + options +
                                files.pathsOf({u"fr"_s, u"de"_s});
        // The NOREF row drops its marker along with "--against" and its path, at indexes 1 and 2,
        // so --since has no --against.
        if (arguments.removeAll(u"NOREF"_s) > 0)
            arguments.remove(1, 2);
        arguments.replaceInStrings(u"OLD"_s, files.reference);
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(diagnostic), run.err.constData());
    }

    // sync rewrites each translation in place, says what it did file by file, and goes on past
    // one it cannot read.
    void syncBringsManyTranslationsUpToDate()
    {
        // The translations are binary tables, so the result is read back with readBinary.
        TableFixture fixture;
        const QString ref = fixture.write(u"en.json"_s, reference);
        const QString fr = fixture.write(u"fr.txt.strings.bin"_s, {{u"open"_s, u"Ouvrir"_s}});
        const QString de =
            fixture.write(u"de.txt.strings.bin"_s, {{u"quit"_s, u"Beenden"_s}, {u"x"_s, u"y"_s}});
        const QString gone = fixture.path(u"gone.json"_s);
        // The unreadable file sits between the two readable ones.
        const ToolRun run = runTool({u"sync"_s, u"--drop-obsolete"_s, ref, fr, gone, de});
        // The unreadable file makes the status 2, but fr and de are still synced.
        QCOMPARE(run.exitCode, 2);
        // Each file's report follows a "path:" line: "+" marks an added key and "-" a dropped
        // obsolete one.
        QCOMPARE(QString::fromUtf8(run.out),
                 fr + u":\n+ close\n+ quit\n"_s + de + u":\n- x\n+ open\n+ close\n"_s);
        QVERIFY(QString::fromUtf8(run.err).contains(u"gone.json"_s));
        // Added keys come after the kept ones, in reference order, with empty values.
        QCOMPARE(
            fixture.readBinary(u"fr.txt.strings.bin"_s),
            (EntryList{{u"open"_s, u"Ouvrir"_s}, {u"close"_s, QString()}, {u"quit"_s, QString()}}));
        QCOMPARE(fixture.readBinary(u"de.txt.strings.bin"_s),
                 (EntryList{
                     {u"quit"_s, u"Beenden"_s}, {u"open"_s, QString()}, {u"close"_s, QString()}}));
    }

    void syncTakesOneFileWithOutput()
    {
        TableFixture fixture;
        const QString ref = fixture.write(u"en.json"_s, reference);
        const QString fr = fixture.write(u"fr.json"_s, {{u"open"_s, u"Ouvrir"_s}});
        const QString de = fixture.write(u"de.json"_s, {{u"quit"_s, u"Beenden"_s}});
        // -o takes a single translation, so two are refused.
        const ToolRun run = runTool({u"sync"_s, ref, fr, de, u"-o"_s, fixture.path(u"out.json"_s)});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(u"give one FILE"_s), run.err.constData());
        // The output file was not created, and no table was written.
        QCOMPARE(fixture.files(), (QStringList{u"de.json"_s, u"en.json"_s, u"fr.json"_s}));
    }

    void syncWritesJsonForEachFile()
    {
        TableFixture fixture;
        const QString ref = fixture.write(u"en.json"_s, reference);
        const QString fr = fixture.write(u"fr.json"_s, clean);
        const QString de = fixture.write(u"de.json"_s, {{u"quit"_s, u"Beenden"_s}});
        // Without -o, each translation is rewritten in place, and --json gives one object per file
        // in the order the files were named.
        const ToolRun run = runTool({u"sync"_s, u"--json"_s, ref, fr, de});
        QCOMPARE(run.exitCode, 0);
        const QJsonArray objects = QJsonDocument::fromJson(run.out).array();
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects[0][u"file"_s].toString(), fr);
        // fr already has every key of the reference, so nothing was added.
        QCOMPARE(objects[0][u"added"_s].toArray(), QJsonArray());
        QCOMPARE(objects[1][u"file"_s].toString(), de);
        // de had only quit, so open and close were added in reference order.
        QCOMPARE(objects[1][u"added"_s].toArray(), (QJsonArray{u"open"_s, u"close"_s}));
    }
};

QTEST_GUILESS_MAIN(TestCliReports)
#include "tst_cli_reports.moc"
