/*
 * Runs check --against. settingsOf validates and combines the options before any table is read, so
 * a wrong option stops the run early. The run then reads the optional baseline, the reference and
 * the optional --since table. Each FILE is checked in turn: its changes since --since are narrowed
 * by the --since-translation at the same position, its language tag comes from the names, and its
 * findings are marked known against the baseline. A FILE that cannot be read is reported and
 * skipped while the others are still checked, but the exit status is then ExitFailure.
 */
#include "checkagainst.h"

#include "baseline.h"
#include "checkspelling.h"
#include "commandfiles.h"
#include "findingtext.h"
#include "formats/atomicfilewriter.h"
#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "reportformats.h"
#include "table/stringtable.h"
#include "toolconsole.h"
#include "tools/languageset.h"
#include "tools/referencechanges.h"
#include "tools/speller.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// What the options ask of the run, checked.
struct AgainstRun
{
    // Starts as every check, then loses those that --ignore names and those that lack --since or
    // --max-ratio.
    TranslationChecks wanted;
    CheckSettings checks; // the length check's limits; the language is each FILE's
    ReportFormat format = ReportFormat::Text;
    FailLevel failOn = FailLevel::Error;
};

// Sets `wanted` to every check that --ignore leaves; false (reported) for an unknown name.
bool wantedChecks(const QCommandLineParser &parser, TranslationChecks &wanted, ToolConsole &console)
{
    // --ignore may repeat and each value may list several names: "--ignore lines,spaces --ignore
    // empty" clears three kinds.
    wanted = allTranslationChecks;
    for (const QString &list : parser.values(ignoreOption())) {
        for (const QString &name : list.split(u',', Qt::SkipEmptyParts)) {
            const TranslationChecks named = translationCheckNamed(name.trimmed());
            // An unknown name gives no flags and stops the whole run at the first such name, even
            // when later names are valid.
            if (!named) {
                console.report(u"unknown check \""_s + name +
                               u"\" for --ignore (see quillet-tool check --help)"_s);
                return false;
            }
            wanted &= ~named;
        }
    }
    // Nothing can be outdated without the reference it was translated from.
    if (!parser.isSet(sinceOption()))
        wanted &= ~TranslationChecks(TranslationCheck::Outdated);
    // No length is too long until a ratio says how long.
    if (!parser.isSet(maxRatioOption()))
        wanted &= ~TranslationChecks(TranslationCheck::Length);
    return true;
}

// Sets the length check's limits that --max-ratio and --max-extra give; false (reported) for a
// value that is not one.
bool lengthLimits(const QCommandLineParser &parser, CheckSettings &checks, ToolConsole &console)
{
    bool ok = true;
    if (parser.isSet(maxRatioOption())) {
        const QString value = parser.value(maxRatioOption());
        checks.maxRatio = value.toDouble(&ok);
        // A ratio must be a finite number above 0: "1.5" passes; "0", "-1" and "abc" are reported.
        if (!ok || !std::isfinite(checks.maxRatio) || checks.maxRatio <= 0) {
            console.report(u"--max-ratio takes a number above 0 such as 1.5, not \""_s + value +
                           u"\""_s);
            return false;
        }
    }
    if (parser.isSet(maxExtraOption())) {
        const QString value = parser.value(maxExtraOption());
        // --max-extra alone is refused rather than ignored, because without --max-ratio
        // wantedChecks has already dropped the length check.
        if (!parser.isSet(maxRatioOption())) {
            console.report(u"--max-extra needs --max-ratio, which turns the length check on"_s);
            return false;
        }
        // When --max-extra is absent, maxExtra keeps the default that CheckSettings starts with.
        // When given, it must be a whole number of 0 or more: "2.5" and "-1" are refused.
        checks.maxExtra = value.toInt(&ok);
        if (!ok || checks.maxExtra < 0) {
            console.report(u"--max-extra takes a whole number of characters, 0 or more, not \""_s +
                           value + u"\""_s);
            return false;
        }
    }
    return true;
}

// --json without --format means json. Together, "--json --format json" passes and "--json --format
// sarif" is refused. Each failure is reported and gives nullopt.
std::optional<ReportFormat> formatOf(const QCommandLineParser &parser, ToolConsole &console)
{
    if (!parser.isSet(reportFormatOption()))
        return parser.isSet(jsonResultOption()) ? ReportFormat::Json : ReportFormat::Text;
    const QString name = parser.value(reportFormatOption());
    const std::optional<ReportFormat> format = reportFormatNamed(name);
    if (!format)
        console.report(u"--format takes text, json, sarif, junit or github, not \""_s + name +
                       u"\""_s);
    else if (parser.isSet(jsonResultOption()) && format != ReportFormat::Json)
        console.report(u"--json is --format json, which --format "_s + name + u" contradicts"_s);
    else
        return format;
    return std::nullopt;
}

std::optional<FailLevel> failLevelOf(const QCommandLineParser &parser, ToolConsole &console)
{
    // An absent --fail-on gives an empty value and so the default, error. Names are matched
    // exactly, so "Error" is refused.
    const QString name = parser.value(failOnOption());
    if (name.isEmpty() || name == u"error")
        return FailLevel::Error;
    if (name == u"warning")
        return FailLevel::Warning;
    if (name == u"never")
        return FailLevel::Never;
    console.report(u"--fail-on takes error, warning or never, not \""_s + name + u"\""_s);
    return std::nullopt;
}

// The settings, or none when an option is wrong or contradicts another (reported).
std::optional<AgainstRun> settingsOf(const QCommandLineParser &parser, ToolConsole &console)
{
    AgainstRun settings;
    if (!wantedChecks(parser, settings.wanted, console) ||
        !lengthLimits(parser, settings.checks, console))
        return std::nullopt;
    // Both are worked out before either is tested, so a run with a bad --format and a bad
    // --fail-on reports both problems.
    const std::optional<ReportFormat> format = formatOf(parser, console);
    const std::optional<FailLevel> failOn = failLevelOf(parser, console);
    if (!format || !failOn)
        return std::nullopt;
    settings.format = *format;
    settings.failOn = *failOn;
    const qsizetype earlierTranslations = parser.values(sinceTranslationOption()).size();
    // Either no --since-translation or one for each FILE. changesFor indexes this list by the
    // FILE's position, so with FILEs a and b, a single "--since-translation a0" is refused.
    if (earlierTranslations > 0 && !parser.isSet(sinceOption())) {
        console.report(u"--since-translation needs --since, the reference it was made from"_s);
        return std::nullopt;
    }
    if (earlierTranslations > 0 && earlierTranslations != parser.positionalArguments().size()) {
        console.report(u"--since-translation is given once for each FILE, in their order"_s);
        return std::nullopt;
    }
    const QString baseline = parser.value(writeBaselineOption());
    // "-" would mean standard output, which already carries the report.
    if (baseline == u"-") {
        console.report(u"--write-baseline writes a file; for standard output use --format json"_s);
        return std::nullopt;
    }
    // The report never takes the place of a table it was made from.
    if (!baseline.isEmpty()) {
        const QStringList tables = parser.positionalArguments() + parser.values(againstOption()) +
                                   parser.values(sinceOption()) +
                                   parser.values(sinceTranslationOption());
        for (const QString &table : tables) {
            if (isSameFile(baseline, table)) {
                console.report(baseline, u"is a table this check reads; --write-baseline never "
                                         "writes over one; nothing checked"_s);
                return std::nullopt;
            }
        }
    }
    return settings;
}

// What changed in the reference since --since, for the translation FILE number `index`; with
// --since-translation, only what that translation did not follow. False (reported) when a table
// cannot be read.
bool changesFor(const QCommandLineParser &parser, const ReferenceChanges &sinceReference,
                qsizetype index, ReferenceChanges &changes, ToolConsole &console)
{
    // Each FILE gets its own copy, so setEarlierTranslation for one FILE does not narrow the
    // changes of the next.
    changes = sinceReference;
    const QStringList earlier = parser.values(sinceTranslationOption());
    if (earlier.isEmpty())
        return true;
    StringTable translation;
    // index is within the list because settingsOf required one earlier translation for each FILE.
    if (!readInputTable(earlier[index], translation, console))
        return false;
    changes.setEarlierTranslation(translation);
    return true;
}

CheckedFile checkedFile(const QString &path, const QList<TranslationFinding> &findings,
                        const Baseline *baseline)
{
    CheckedFile file{path, {}};
    for (const TranslationFinding &finding : findings) {
        const QStringView key = findingKey(finding);
        // A finding with no entry (a missing key) gets 0 as its number. known is false without a
        // baseline. Otherwise it is looked up by the path as given on the command line, which the
        // baseline matches after cleanPath.
        file.findings.append({finding.check, key.toString(), finding.entry ? finding.number : 0,
                              findingDetail(finding),
                              baseline && baseline->contains(path, key, finding.check)});
    }
    return file;
}

bool writeBaseline(const QString &path, const QByteArray &report, ToolConsole &console)
{
    const WriteResult result = writeFileAtomically(path, [&report](QIODevice &device) {
        return writeAll(device, report.constData(), report.size());
    });
    // The error from the atomic write is reported with the path, and the caller turns it into
    // ExitFailure.
    if (!result.ok)
        console.report(path, result.error);
    return result.ok;
}

} // namespace

int runCheckAgainst(const QCommandLineParser &parser, ToolConsole &console)
{
    const std::optional<AgainstRun> settings = settingsOf(parser, console);
    if (!settings)
        return ExitFailure;
    std::optional<Baseline> baseline;
    if (parser.isSet(baselineOption())) {
        QString problem;
        // The Baseline exists only when --baseline is given; its presence also sets withBaseline
        // in the report.
        baseline.emplace();
        if (!baseline->read(parser.value(baselineOption()), problem)) {
            console.report(parser.value(baselineOption()), problem);
            return ExitFailure;
        }
    }
    StringTable reference;
    // The reference is read once and shared by every FILE.
    if (!readInputTable(parser.value(againstOption()), reference, console))
        return ExitFailure;
    ReferenceChanges sinceReference;
    if (parser.isSet(sinceOption())) {
        StringTable earlier;
        if (!readInputTable(parser.value(sinceOption()), earlier, console))
            return ExitFailure;
        // Without --since, sinceReference stays default-constructed and is handed to each FILE as
        // it is.
        sinceReference = ReferenceChanges(earlier, reference);
    }
    CheckSpelling spelling;
    // prepare can fail on the spelling options. Checking it before any FILE means a bad option
    // leaves no partial report.
    if (!spelling.prepare(parser, console))
        return ExitFailure;
    // checked starts as the wanted kinds and may lose spelling below.
    CheckReport report{{}, settings->wanted, settings->failOn, baseline.has_value()};
    bool failed = false;
    const QStringList paths = parser.positionalArguments();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        StringTable table;
        ReferenceChanges changes;
        // A FILE that cannot be read, or whose earlier translation cannot be read, is left out of
        // the report. The run still checks the remaining FILEs.
        if (!readInputTable(paths[i], table, console) ||
            !changesFor(parser, sinceReference, i, changes, console)) {
            failed = true;
            continue;
        }
        // A speller is asked for only when spelling is wanted, and spellerFor may give none,
        // leaving checks.speller null. The unique_ptr lives to the end of this iteration, so the
        // raw pointer stays valid through checkTranslation.
        const std::unique_ptr<Speller> speller =
            settings->wanted.testFlag(TranslationCheck::Spelling)
                ? spelling.spellerFor(parser.value(againstOption()), paths[i], console)
                : nullptr;
        // The language is read from the names as the language-set rules read it.
        CheckSettings checks = settings->checks;
        checks.language = languageTagOf(parser.value(againstOption()), paths[i]);
        checks.speller = speller.get();
        // checkTranslation gets this table, the reference, both formats whose rules it tests, the
        // wanted kinds, this FILE's changes and its settings.
        report.files.append(
            checkedFile(paths[i],
                        checkTranslation(table, &reference, {textFileFormat, binaryFileFormat},
                                         settings->wanted, &changes, checks),
                        baseline ? &*baseline : nullptr));
    }
    // Spelling was looked for only where a dictionary served.
    if (!spelling.ran())
        report.checked &= ~TranslationChecks(TranslationCheck::Spelling);
    // The report is written even when a FILE failed, and before the baseline file. The baseline is
    // always the JSON form, whatever --format says.
    console.results().write(writtenReport(settings->format, report));
    if (parser.isSet(writeBaselineOption()) &&
        !writeBaseline(parser.value(writeBaselineOption()), jsonReport(report), console))
        failed = true;
    // A failure to read or write outranks findings. Otherwise the status is ExitFound when a
    // finding not held by the baseline reaches --fail-on, else ExitSuccess.
    return failed ? ExitFailure : reportFails(report) ? ExitFound : ExitSuccess;
}

} // namespace Quillet
