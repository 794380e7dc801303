/*
 * Runs the command-line tool as a separate process to test check --against, which compares a
 * translation with its reference, and sync, which brings the translation in line with it. Most
 * tests build a fresh TranslationFiles, whose fixture holds the shared reference and translation
 * tables. They then call runTool and compare standard output, standard error, the exit code and
 * the files left in the fixture folder. counted, countsOf and expectedOutput rebuild the text
 * report from a list of finding lines, and skipsCase reads a JUnit report. Rows that hold REF,
 * FILE or FOLDER have those words replaced with fixture paths before the run.
 */
#include "tablefixture.h"
#include "testbytes.h"
#include "toolprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The reference: an access key, a placeholder and an ellipsis; two lines; a key the translation
// lacks.
const EntryList referenceEntries = {{u"a"_s, u"&Open %1..."_s},
                                    {u"b"_s, u"Close"_s},
                                    {u"c"_s, u"Line one\nLine two"_s},
                                    {u"d"_s, u"Gone"_s}};
// The translation, in another order: "a" lost its access key and has the wrong placeholder, "b"
// is still the reference's text, "c" lost a line, "x" is a key the reference lacks.
const EntryList translationEntries = {{u"c"_s, u"Ligne un"_s},
                                      {u"a"_s, u"Ouvrir %2…"_s},
                                      {u"x"_s, u"en trop"_s},
                                      {u"b"_s, u"Close"_s}};

// The tool's lines about each finding in the translation.
const QStringList everyFinding = {
    u"c: lines: warning: reference has 1 line feeds; translation has 0"_s,
    u"a: placeholders: error: reference has %1; translation has %2"_s,
    u"a: access-keys: error: reference has 1; translation has 0"_s,
    u"x: obsolete: warning: the reference lacks this key"_s,
    u"b: untranslated: warning: the value equals the reference's"_s,
    u"d: missing: error: the reference has this key; the translation lacks it"_s,
};

// The reference as JSON and the translation as a binary table in a fixture of their own.
struct TranslationFiles
{
    // Declared before reference and translation because members initialize in declaration order
    // and both of them call fixture.write; placed after them, the fixture would be used before it
    // is constructed.
    TableFixture fixture;
    QString reference = fixture.write(u"en.json"_s, referenceEntries);
    QString translation = fixture.write(u"fr.txt.strings.bin"_s, translationEntries);
};

// Number, space and noun, with an s for any count but 1: counted(1, "error") gives "1 error",
// counted(0, "warning") gives "0 warnings".
QString counted(qsizetype count, const QString &what)
{
    return QString::number(count) + u' ' + what + (count == 1 ? u""_s : u"s"_s);
}

QString countsOf(const QStringList &lines)
{
    // Counts the lines holding the severity set off by ": " on both sides; for everyFinding that
    // is 3 errors (placeholders, access-keys, missing) and 3 warnings (lines, obsolete,
    // untranslated), so the result is "3 errors, 3 warnings".
    const auto count = [&lines](const QString &severity) {
        return std::count_if(lines.begin(), lines.end(), [&severity](const QString &line) {
            return line.contains(u": "_s + severity + u": "_s);
        });
    };
    return counted(count(u"error"_s), u"error"_s) + u", "_s +
           counted(count(u"warning"_s), u"warning"_s);
}

// The text report of one file: its header, its findings indented, then the summary line.
QString expectedOutput(const QStringList &lines, const QString &file)
{
    // The header says "no findings" for an empty list, but the summary line always comes from
    // countsOf, so an empty list ends in "0 errors, 0 warnings in 1 file".
    QString output =
        file + u": "_s + (lines.isEmpty() ? u"no findings"_s : countsOf(lines)) + u'\n';
    // Each finding sits under the header, indented by two spaces, in the order given, so the exact
    // comparison also checks the tool's order.
    for (const QString &line : lines)
        output += u"  "_s + line + u'\n';
    return output + countsOf(lines) + u" in 1 file\n"_s;
}

// Whether the JUnit report `xml` skips the test case of the check `name`, as not checked.
bool skipsCase(const QByteArray &xml, QStringView name)
{
    // inCase is set at each testcase start element and stays set until the next one, so a skipped
    // element counts for the most recent testcase; end elements and text are passed over.
    QXmlStreamReader reader(xml);
    bool inCase = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"testcase")
            inCase = reader.attributes().value(u"name"_s) == name;
        else if (inCase && reader.name() == u"skipped")
            return true;
    }
    // Also reached when the reader stops at an XML error, since atEnd is then true, so an
    // unreadable report reads as not skipped.
    return false;
}

} // namespace

// check --against and sync: a translation compared with and brought up to date with its reference.
class TestCliAgainst : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the options placed before the translation, the finding lines still expected
    // and the exit code: 1 while any error is left, 0 when only warnings or nothing remain.
    void checkAgainstPrintsEachFinding_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("every check") << QStringList() << everyFinding << 1;
        QStringList withoutTwo = everyFinding;
        // Index 5 (missing) goes before index 1 (placeholders): in the other order, removing index
        // 1 first would leave five lines and index 5 out of range.
        withoutTwo.removeAt(5);
        withoutTwo.removeAt(1);
        // With placeholders and missing ignored, the access-keys error still stands, so the exit
        // code stays 1.
        QTest::newRow("two kinds ignored")
            << QStringList{u"--ignore"_s, u"placeholders,missing"_s} << withoutTwo << 1;
        // Two --ignore options add up to five ignored checks, leaving only everyFinding[4], the
        // untranslated warning on "b", and a warning alone exits 0.
        QTest::newRow("untranslated alone is no failure")
            << QStringList{u"--ignore"_s, u"placeholders,access-keys"_s, u"--ignore"_s,
                           u"lines,obsolete,missing"_s}
            << QStringList{everyFinding[4]} << 0;
        // The --ignore=list form names all six checks; expectedOutput then gives "no findings" and
        // the zero summary.
        QTest::newRow("nothing left") << QStringList{u"--ignore=placeholders,access-keys,lines,"
                                                     "obsolete,missing,untranslated"_s}
                                      << QStringList() << 0;
    }

    void checkAgainstPrintsEachFinding()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, lines);
        QFETCH(int, exitCode);
        const TranslationFiles files;
        QVERIFY(!files.reference.isEmpty() && !files.translation.isEmpty());
        // The options sit between the reference path and the translation path.
        const ToolRun run = runTool(QStringList{u"check"_s, u"--against"_s, files.reference} +
                                    options + QStringList{files.translation});
        // Findings follow the translation's entry order c, a, x, b, with the missing key d last,
        // and on "a" placeholders comes before access-keys; any other order fails this exact
        // comparison.
        QCOMPARE(QString::fromUtf8(run.out), expectedOutput(lines, files.translation));
        QCOMPARE(run.exitCode, exitCode);
        // Findings go to standard output even when they fail the run; standard error stays empty.
        QVERIFY(run.err.isEmpty());
    }

    void checkAgainstChecksEveryFile()
    {
        const TranslationFiles files;
        // A text-format copy of the reference in the same fixture folder, named before the
        // translation.
        const QString same = files.fixture.write(u"same.txt"_s, referenceEntries);
        QVERIFY(!same.isEmpty());
        // The reference against itself: every value is its own, so untranslated alone.
        const ToolRun run = runTool({u"check"_s, u"--against"_s, files.reference, u"--ignore"_s,
                                     u"untranslated"_s, same, files.translation});
        // Every finding but index 4, the ignored untranslated one: 3 errors and 2 warnings.
        const QStringList found = everyFinding.mid(0, 4) + everyFinding.mid(5);
        // A file without findings gets only its header line; the summary totals both files, "3
        // errors, 2 warnings in 2 files".
        QString expected =
            same + u": no findings\n"_s + files.translation + u": "_s + countsOf(found) + u'\n';
        for (const QString &line : found)
            expected += u"  "_s + line + u'\n';
        QCOMPARE(QString::fromUtf8(run.out), expected + countsOf(found) + u" in 2 files\n"_s);
        // The translation's errors fail the whole run even though the first file passes.
        QCOMPARE(run.exitCode, 1);
    }

    void checkAgainstWritesJson()
    {
        const TranslationFiles files;
        const ToolRun run =
            runTool({u"check"_s, u"--json"_s, u"--against"_s, files.reference, files.translation});
        // The JSON report keeps the exit code of the text report: 1 while errors remain.
        QCOMPARE(run.exitCode, 1);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray findings = document.array();
        // One object per finding, in the same order as the text lines, which is why index 1 is the
        // placeholders finding and index 5 the missing key.
        QCOMPARE(findings.size(), everyFinding.size());
        const QJsonObject placeholders = findings[1].toObject();
        // entry 2 is the 1-based position of "a" in the translation, which lists "c" before it;
        // message holds the text without the key, check and severity prefix.
        QCOMPARE(placeholders,
                 (QJsonObject{{u"file"_s, files.translation},
                              {u"key"_s, u"a"_s},
                              {u"entry"_s, 2},
                              {u"check"_s, u"placeholders"_s},
                              {u"severity"_s, u"error"_s},
                              {u"failure"_s, true},
                              {u"known"_s, false},
                              {u"message"_s, u"reference has %1; translation has %2"_s}}));
        // A warning such as untranslated, at index 4, carries failure false.
        QCOMPARE(findings[4].toObject().value(u"failure"_s), QJsonValue(false));
        QCOMPARE(findings[4].toObject().value(u"severity"_s), QJsonValue(u"warning"_s));
        const QJsonObject missing = findings[5].toObject();
        QCOMPARE(missing.value(u"key"_s), QJsonValue(u"d"_s));
        // The missing key "d" has no entry in the translation, so its entry member is null instead
        // of a number.
        QVERIFY(missing.value(u"entry"_s).isNull());
    }

    // Each group is one finding at its first entry, naming the others' keys; the translation's
    // own findings stand beside it.
    void consistencyNamesTheOtherKeys()
    {
        // "Save" stands at save, keep and store; "Close" and "Shut" are two different reference
        // texts.
        TableFixture fixture;
        const QString reference = fixture.write(u"en.json"_s, {{u"save"_s, u"Save"_s},
                                                               {u"close"_s, u"Close"_s},
                                                               {u"keep"_s, u"Save"_s},
                                                               {u"shut"_s, u"Shut"_s},
                                                               {u"store"_s, u"Save"_s}});
        // save and store share "Enregistrer" while keep has "Garder", so "Save" has more than one
        // translation; close and shut share "Fermer" for two reference texts. No value equals its
        // reference, so there is no untranslated finding.
        const QString translation = fixture.write(u"fr.json"_s, {{u"save"_s, u"Enregistrer"_s},
                                                                 {u"close"_s, u"Fermer"_s},
                                                                 {u"keep"_s, u"Garder"_s},
                                                                 {u"shut"_s, u"Fermer"_s},
                                                                 {u"store"_s, u"Enregistrer"_s}});
        QVERIFY(!reference.isEmpty() && !translation.isEmpty());
        const ToolRun run = runTool({u"check"_s, u"--against"_s, reference, translation});
        // Each group is reported once, at its first key, save and close; keep, store and shut get
        // no line of their own.
        QCOMPARE(QString::fromUtf8(run.out),
                 expectedOutput({u"save: consistency: warning: reference \"Save\" is translated "
                                 "\"Enregistrer\" here and otherwise at \"keep\", \"store\""_s,
                                 u"close: consistency: warning: translation \"Fermer\" also "
                                 "translates other reference texts at \"shut\""_s},
                                translation));
        // Consistency findings are warnings, so the run exits 0.
        QCOMPARE(run.exitCode, 0);
    }

    // The length check is reported as not checked until --max-ratio sets a limit.
    void lengthIsCheckedOnlyWithARatio_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("skipped");
        // Without --max-ratio the length test case holds a skipped element; with a ratio, alone or
        // with --max-extra, it does not.
        QTest::newRow("no ratio") << QStringList() << true;
        QTest::newRow("a ratio") << QStringList{u"--max-ratio"_s, u"1.5"_s} << false;
        QTest::newRow("a ratio and extra")
            << QStringList{u"--max-ratio=2"_s, u"--max-extra=0"_s} << false;
    }

    void lengthIsCheckedOnlyWithARatio()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, skipped);
        const TranslationFiles files;
        const ToolRun run = runTool(
            QStringList{u"check"_s, u"--against"_s, files.reference, u"--format"_s, u"junit"_s} +
            options + QStringList{files.translation});
        // The translation's errors make every row exit 1, whether or not length is checked.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(skipsCase(run.out, u"length"), skipped);
        // The outdated case is skipped in every row, whatever the length options.
        QVERIFY(skipsCase(run.out, u"outdated"));
    }

    void sync_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<EntryList>("expected");
        QTest::addColumn<QString>("printed");
        // Without options sync keeps the translation's order and its extra key "x", and appends
        // the missing key "d" with an empty value.
        const EntryList added = translationEntries + EntryList{{u"d"_s, QString()}};
        QTest::newRow("missing keys added empty") << QStringList() << added << u"+ d\n"_s;
        // --fill reference copies the reference's value "Gone" for the added key instead.
        QTest::newRow("missing keys from the reference")
            << QStringList{u"--fill"_s, u"reference"_s}
            << translationEntries + EntryList{{u"d"_s, u"Gone"_s}} << u"+ d\n"_s;
        // --drop-obsolete removes "x", which is translationEntries[2]; the report prints the
        // removal "- x" before the addition "+ d".
        QTest::newRow("obsolete dropped") << QStringList{u"--drop-obsolete"_s, u"--fill=empty"_s}
                                          << EntryList{translationEntries[0],
                                                       translationEntries[1],
                                                       translationEntries[3],
                                                       {u"d"_s, QString()}}
                                          << u"- x\n+ d\n"_s;
        // The reference's order a, b, c, d means translationEntries[1], [3], [0], then the added
        // d; "x", absent from the reference, goes last. Reordering prints no line, so only "+ d"
        // appears.
        QTest::newRow("ordered like the reference") << QStringList{u"--order"_s, u"reference"_s}
                                                    << EntryList{translationEntries[1],
                                                                 translationEntries[3],
                                                                 translationEntries[0],
                                                                 {u"d"_s, QString()},
                                                                 translationEntries[2]}
                                                    << u"+ d\n"_s;
    }

    void sync()
    {
        QFETCH(QStringList, options);
        QFETCH(EntryList, expected);
        QFETCH(QString, printed);
        const TranslationFiles files;
        // A path in the fixture folder that nothing has written yet; sync creates it through -o.
        const QString output = files.fixture.path(u"out.txt.strings.bin"_s);
        ToolRun run = runTool(
            QStringList{u"sync"_s, files.reference, files.translation, u"-o"_s, output} + options);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromUtf8(run.out), printed);
        QVERIFY(run.err.isEmpty());
        // With -o the result goes to the new file and the translation that was read stays as it
        // was.
        QCOMPARE(files.fixture.readBinary(u"out.txt.strings.bin"_s), expected);
        QCOMPARE(files.fixture.readBinary(u"fr.txt.strings.bin"_s), translationEntries);

        // In place: the translation itself, and nothing else left in the folder.
        run = runTool(QStringList{u"sync"_s, files.reference, files.translation} + options);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(files.fixture.readBinary(u"fr.txt.strings.bin"_s), expected);
        // The list still includes out.txt.strings.bin from the -o run.
        QCOMPARE(files.fixture.files(),
                 (QStringList{u"en.json"_s, u"fr.txt.strings.bin"_s, u"out.txt.strings.bin"_s}));
        // Brought up to date, it needs nothing more.
        run = runTool(QStringList{u"sync"_s, files.reference, files.translation} + options);
        QCOMPARE(run.exitCode, 0);
        // Exit code 0 with empty output, and the entries still equal to expected, show that a
        // repeated sync changes nothing.
        QVERIFY(run.out.isEmpty());
        QCOMPARE(files.fixture.readBinary(u"fr.txt.strings.bin"_s), expected);
    }

    void syncWritesJson()
    {
        const TranslationFiles files;
        const ToolRun run = runTool({u"sync"_s, u"--json"_s, u"--drop-obsolete"_s, u"--order"_s,
                                     u"reference"_s, files.reference, files.translation});
        QCOMPARE(run.exitCode, 0);
        // removed holds "x", added holds "d", normalization stays an empty array because no key
        // pair differs only in normalization, and reordered is true because --order reference
        // moved entries.
        QCOMPARE(QJsonDocument::fromJson(run.out).object(),
                 (QJsonObject{{u"file"_s, files.translation},
                              {u"removed"_s, QJsonArray{u"x"_s}},
                              {u"added"_s, QJsonArray{u"d"_s}},
                              {u"normalization"_s, QJsonArray{}},
                              {u"reordered"_s, true}}));
    }

    // "café" with U+00E9 and with "e" and U+0301 are one key to a person: one finding names both
    // forms, and sync neither drops the translation's form nor adds the reference's.
    void keysInAnotherNormalizationArePaired_data()
    {
        QTest::addColumn<QStringList>("command"); // REF and FILE stand for the paths
        QTest::addColumn<QString>("printed");
        // Shared by both rows: the check finding and the sync line end with the same text, naming
        // the reference's NFC form first and the translation's NFD form second.
        const QString detail = u"the reference has this key as \"caf\u00E9\" (NFC), the "
                               "translation as \"cafe\u0301\" (NFD): the same text in another "
                               "Unicode normalization\n"_s;
        // check names the finding by the translation's key form; a single warning gives "0 errors,
        // 1 warning".
        QTest::newRow("check --against")
            << QStringList{u"check"_s, u"--against"_s, u"REF"_s, u"FILE"_s}
            << u"FILE: 0 errors, 1 warning\n  cafe\u0301: normalization: warning: "_s + detail +
                   u"0 errors, 1 warning in 1 file\n"_s;
        // sync prints one "=" line instead of "- " and "+ " lines, even with --drop-obsolete.
        QTest::newRow("sync --drop-obsolete")
            << QStringList{u"sync"_s, u"--drop-obsolete"_s, u"REF"_s, u"FILE"_s}
            << u"= cafe\u0301: kept, neither dropped nor added: "_s + detail;
    }

    void keysInAnotherNormalizationArePaired()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, printed);
        TableFixture fixture;
        // The translation's key is e followed by U+0301 (NFD); the reference's key uses the single
        // U+00E9 (NFC).
        const EntryList translation{{u"cafe\u0301"_s, u"Caf\u00E9"_s}};
        const QString reference = fixture.write(u"en.json"_s, {{u"caf\u00E9"_s, u"Coffee"_s}});
        const QString file = fixture.write(u"fr.txt.strings.bin"_s, translation);
        // The loop takes each argument by reference so the replacements change the list itself.
        for (QString &argument : command)
            argument.replace(u"REF"_s, reference).replace(u"FILE"_s, file);
        const ToolRun run = runTool(command);
        // The expected text names the translation path as FILE too, so it gets the same
        // replacement; REF never appears in it.
        QCOMPARE(QString::fromUtf8(run.out), QString(printed).replace(u"FILE"_s, file));
        QCOMPARE(run.exitCode, 0); // a warning alone fails nothing
        // In both rows the translation reads back exactly as written.
        QCOMPARE(fixture.readBinary(u"fr.txt.strings.bin"_s), translation);
    }

    // Each row is a call the tool must refuse with exit code 2, plus a piece of text its
    // diagnostic must contain.
    void refusedCallsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("arguments"); // REF and FILE stand for the paths
        QTest::addColumn<QString>("diagnostic");
        QTest::newRow("unknown check") << QStringList{u"check"_s,    u"--against"_s, u"REF"_s,
                                                      u"--ignore"_s, u"colour"_s,    u"FILE"_s}
                                       << u"unknown check \"colour\""_s;
        QTest::newRow("ratio not a number")
            << QStringList{u"check"_s,       u"--against"_s, u"REF"_s,
                           u"--max-ratio"_s, u"twice"_s,     u"FILE"_s}
            << u"--max-ratio takes a number above 0 such as 1.5, not \"twice\""_s;
        QTest::newRow("ratio of 0")
            << QStringList{u"check"_s, u"--against"_s, u"REF"_s, u"--max-ratio=0"_s, u"FILE"_s}
            << u"--max-ratio takes a number above 0"_s;
        // inf is refused like 0, so the ratio must be a finite number above 0.
        QTest::newRow("ratio without end")
            << QStringList{u"check"_s, u"--against"_s, u"REF"_s, u"--max-ratio=inf"_s, u"FILE"_s}
            << u"--max-ratio takes a number above 0"_s;
        // --max-extra is refused without --max-ratio, just as --max-ratio and --json are refused
        // without --against below.
        QTest::newRow("extra without a ratio")
            << QStringList{u"check"_s, u"--against"_s, u"REF"_s, u"--max-extra=5"_s, u"FILE"_s}
            << u"--max-extra needs --max-ratio"_s;
        QTest::newRow("extra below 0")
            << QStringList{u"check"_s,         u"--against"_s,      u"REF"_s,
                           u"--max-ratio=2"_s, u"--max-extra=-1"_s, u"FILE"_s}
            << u"--max-extra takes a whole number of characters, 0 or more, not \"-1\""_s;
        QTest::newRow("ratio without a reference")
            << QStringList{u"check"_s, u"--max-ratio=2"_s, u"FILE"_s}
            << u"--max-ratio needs --against"_s;
        QTest::newRow("json without a reference")
            << QStringList{u"check"_s, u"--json"_s, u"FILE"_s} << u"--json needs --against"_s;
        // REF.gone.json becomes the reference path with .gone.json appended, a file that does not
        // exist; only that ending is looked for, since the full path varies.
        QTest::newRow("reference missing")
            << QStringList{u"check"_s, u"--against"_s, u"REF.gone.json"_s, u"FILE"_s}
            << u".gone.json"_s;
        QTest::newRow("sync reference missing")
            << QStringList{u"sync"_s, u"REF.gone.json"_s, u"FILE"_s} << u".gone.json"_s;
        QTest::newRow("unknown fill")
            << QStringList{u"sync"_s, u"--fill"_s, u"copy"_s, u"REF"_s, u"FILE"_s}
            << u"--fill takes empty or reference"_s;
        QTest::newRow("unknown order")
            << QStringList{u"sync"_s, u"--order"_s, u"key"_s, u"REF"_s, u"FILE"_s}
            << u"--order takes reference"_s;
        // sync with a single path is a usage error.
        QTest::newRow("sync of one file") << QStringList{u"sync"_s, u"REF"_s} << u"usage"_s;
        // FOLDER/./en.json names the reference through a "./" step, so the refusal does not depend
        // on how the path is spelled.
        QTest::newRow("sync over the reference, named another way")
            << QStringList{u"sync"_s, u"REF"_s, u"FILE"_s, u"-o"_s, u"FOLDER/./en.json"_s}
            << u"is the reference"_s;
    }

    void refusedCallsChangeNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, diagnostic);
        const TranslationFiles files;
        for (QString &argument : arguments)
            argument.replace(u"REF"_s, files.reference)
                .replace(u"FILE"_s, files.translation)
                .replace(u"FOLDER"_s, files.fixture.folder());
        const ToolRun run = runTool(arguments);
        // 2 marks a refused call, apart from the 1 of failed checks and the 0 of a pass.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        // QVERIFY2 shows the actual standard error when the diagnostic is not found.
        QVERIFY2(QString::fromUtf8(run.err).contains(diagnostic), run.err.constData());
        // The translation is unchanged and no other file, such as an -o target, was created,
        // whatever stage refused the call.
        QCOMPARE(files.fixture.readBinary(u"fr.txt.strings.bin"_s), translationEntries);
        QCOMPARE(files.fixture.files(), (QStringList{u"en.json"_s, u"fr.txt.strings.bin"_s}));
    }
};

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestCliAgainst)
#include "tst_cli_against.moc"
