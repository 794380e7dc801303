/*
 * Builds the command-line options of check, each a fresh QCommandLineOption with its name, help
 * and value name. The --ignore help lists the check kinds grouped by severity, drawn from
 * translationCheckOrder and severityOf, so it follows those without being edited here.
 * againstOnlyOptions gathers the options that mean something only with --against; the check
 * command both offers them and refuses them without it.
 */
#include "checkagainst.h"
#include "tools/translationchecks.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The names of the check kinds of one severity, as the help lists them.
QString checkNamesOf(Severity severity)
{
    // Names keep translationCheckOrder's order and are joined with ", ", giving "lines, spaces"
    // when only those two are of the severity.
    QStringList names;
    for (const TranslationCheck check : translationCheckOrder()) {
        if (severityOf(check) == severity)
            names.append(translationCheckName(check).toString());
    }
    return names.join(u", "_s);
}

} // namespace

QCommandLineOption againstOption()
{
    // REF is only the value name shown in the help; runCheckAgainst reads the value with
    // parser.value.
    return QCommandLineOption(
        u"against"_s, u"Check each FILE as a translation of the reference table REF."_s, u"REF"_s);
}

QCommandLineOption ignoreOption()
{
    // The two lists are built at each call, from the same severities that failsRun judges by.
    return QCommandLineOption(u"ignore"_s,
                              u"With --against: skip these kinds of finding, named as printed and "
                              "separated by commas. Errors: "_s +
                                  checkNamesOf(Severity::Error) + u". Warnings: "_s +
                                  checkNamesOf(Severity::Warning) + u"."_s,
                              u"CHECK[,CHECK]"_s);
}

QCommandLineOption jsonResultOption()
{
    // Takes no value. formatOf treats it as --format json and refuses it beside any other
    // --format.
    return QCommandLineOption(u"json"_s, u"Print the results as one JSON document instead of "
                                         "lines; for check, the same as --format json."_s);
}

QCommandLineOption reportFormatOption()
{
    return QCommandLineOption(u"format"_s,
                              u"With --against: report as text (the default), json, sarif (SARIF "
                              "2.1.0), junit (JUnit XML) or github (GitHub Actions "
                              "annotations)."_s,
                              u"FORMAT"_s);
}

QCommandLineOption failOnOption()
{
    // failLevelOf accepts exactly these three names and takes error when none is given.
    return QCommandLineOption(u"fail-on"_s,
                              u"With --against: exit with 1 when a finding of this severity or "
                              "worse is found: error (the default), warning or never."_s,
                              u"LEVEL"_s);
}

QCommandLineOption baselineOption()
{
    // Reads what --write-baseline writes: the report in its JSON form.
    return QCommandLineOption(u"baseline"_s,
                              u"With --against: the findings of this earlier JSON report are "
                              "marked as known and fail nothing."_s,
                              u"FILE"_s);
}

QCommandLineOption writeBaselineOption()
{
    return QCommandLineOption(u"write-baseline"_s,
                              u"With --against: also write the findings to FILE as a JSON report, "
                              "for --baseline."_s,
                              u"FILE"_s);
}

QCommandLineOption sinceOption()
{
    return QCommandLineOption(u"since"_s,
                              u"With --against: report as outdated each translation whose "
                              "reference value changed from OLDREF to REF."_s,
                              u"OLDREF"_s);
}

QCommandLineOption sinceTranslationOption()
{
    // Repeatable through the command's repeatableOptions; settingsOf requires as many as there are
    // FILEs.
    return QCommandLineOption(u"since-translation"_s,
                              u"With --since: a FILE as it was made from OLDREF, once for each "
                              "FILE in their order; a value changed since is not outdated."_s,
                              u"OLDFILE"_s);
}

QCommandLineOption maxRatioOption()
{
    return QCommandLineOption(u"max-ratio"_s,
                              u"With --against: report as length a translation longer than N "
                              "times the reference's length plus --max-extra characters; without "
                              "it, lengths are not checked."_s,
                              u"N"_s);
}

QCommandLineOption maxExtraOption()
{
    // The 10 is only help text. When --max-extra is absent, lengthLimits leaves maxExtra at the
    // value CheckSettings starts with.
    return QCommandLineOption(u"max-extra"_s,
                              u"With --max-ratio: the characters a translation may have beyond N "
                              "times the reference's length (10 unless given)."_s,
                              u"M"_s);
}

QList<QCommandLineOption> againstOnlyOptions()
{
    // Putting an option in this list both adds it to the check command's options and makes that
    // command refuse it without --against.
    return {ignoreOption(),   jsonResultOption(),    reportFormatOption(), failOnOption(),
            baselineOption(), writeBaselineOption(), sinceOption(),        sinceTranslationOption(),
            maxRatioOption(), maxExtraOption()};
}

} // namespace Quillet
