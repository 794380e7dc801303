/*
 * Defines the stats command. It reports, for each translation of a reference table, how many keys
 * are translated, missing, obsolete and so on. run checks --format and --lang before any file is
 * read. It then builds the language set, from the named files or from tables found beside REF, and
 * applies --lang overrides. Next it reads REF, and the older reference when --since is given. Each
 * member is then read and turned into a row. The output is written even when some member could not
 * be read; the exit status then shows failure first, then left-out named files.
 */
#include "commandfiles.h"
#include "statsreport.h"
#include "table/stringtable.h"
#include "toolcommand.h"
#include "tools/languageset.h"
#include "tools/languagestats.h"
#include "tools/referencechanges.h"

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QCommandLineOption formatOption()
{
    return QCommandLineOption(u"format"_s,
                              u"How to print the statistics: text, an aligned table (the "
                              "default); json, one object; csv, a header row and a row per "
                              "language and the total."_s,
                              u"text|json|csv"_s);
}

QCommandLineOption langOption()
{
    return QCommandLineOption(u"lang"_s,
                              u"FILE is in the language TAG, whatever its name says; a FILE not "
                              "named otherwise joins the set. May be given more than once."_s,
                              u"FILE=TAG"_s);
}

QCommandLineOption sinceOption()
{
    return QCommandLineOption(u"since"_s,
                              u"The reference as it was when the translations were made: counts "
                              "the outdated values, whose reference text changed since."_s,
                              u"OLDREF"_s);
}

// The format --format names; false (reported) for any other name.
bool readFormat(const QCommandLineParser &parser, StatsFormat &format, ToolConsole &console)
{
    const QString name = parser.value(formatOption());
    // An empty value means --format was not given, so text is the default.
    if (name.isEmpty() || name == u"text")
        format = StatsFormat::Text;
    else if (name == u"json")
        format = StatsFormat::Json;
    else if (name == u"csv")
        format = StatsFormat::Csv;
    else {
        console.report(u"--format takes text, json or csv, not \""_s + name + u"\""_s);
        return false;
    }
    return true;
}

// The files and tags --lang gives; false (reported) for a value that is not FILE=TAG.
bool readGivenLanguages(const QCommandLineParser &parser, QList<std::pair<QString, QString>> &given,
                        ToolConsole &console)
{
    for (const QString &value : parser.values(langOption())) {
        // A tag holds no "=", a file name may.
        const qsizetype equals = value.lastIndexOf(u'=');
        const QString tag =
            equals > 0 ? normalizedLanguageTag(value.sliced(equals + 1)) : QString();
        if (tag.isEmpty()) {
            console.report(
                u"--lang takes FILE=TAG with a language tag such as fr or pt-BR, not \""_s + value +
                u"\""_s);
            return false;
        }
        given.append({value.left(equals), tag});
    }
    return true;
}

QByteArray formatted(const StatsReport &report, StatsFormat format)
{
    switch (format) {
    case StatsFormat::Json:
        return statsJson(report);
    case StatsFormat::Csv:
        return statsCsv(report);
    case StatsFormat::Text:
        break;
    }
    // Text leaves the switch by break, so every enumerator reaches a return.
    return statsText(report);
}

} // namespace

ToolCommand statsCommand()
{
    ToolCommand command;
    command.name = u"stats"_s;
    command.synopsis =
        u"REF [FILE... | DIR] [--format text|json|csv] [--lang FILE=TAG] [--since OLDREF]"_s;
    command.description =
        u"Counts how far each translation of the reference REF has come, one line per language "
        "and a total: its entries; the keys of REF it has translated, left as REF has them "
        "(untranslated), left empty, lacks (missing); its keys REF lacks (obsolete); its values "
        "that fail a comparison with REF's (problems: placeholders, access keys, lines, spaces, "
        "ending); with --since, its values whose reference text changed since (outdated); and "
        "the share of REF's keys translated (done). The first entry of each key counts. Without "
        "FILE, the translations are the tables beside REF with its ending whose names carry a "
        "language tag: app-fr.json or app_fr_CA.json beside app.json (or beside app-en.json), "
        "fr/app.json beside en/app.json. A DIR stands for its tables named so. A file whose name "
        "carries no tag is named on standard error and left out; --lang gives its language. "
        "Exits with 1 when a FILE named was left out so, and 2 when a table cannot be read."_s;
    command.options = {formatOption(), langOption(), sinceOption()};
    command.arguments = {
        {u"REF"_s, u"The reference table."_s},
        {u"FILE, DIR"_s,
         u"The translations, or folders of them; without them, those beside REF."_s}};
    command.minimumArguments = 1;
    command.maximumArguments = -1;
    command.repeatableOptions = {u"lang"_s};
    command.files = [](const QCommandLineParser &parser) {
        // Lists every file the command reads: REF and the FILEs, the --since table, and the file
        // part of each --lang value. A value without "=" has lastIndexOf -1, and left(-1) keeps
        // the whole value; run refuses such a value later.
        QStringList inputs = parser.positionalArguments() + parser.values(sinceOption());
        for (const QString &value : parser.values(langOption()))
            inputs.append(value.left(value.lastIndexOf(u'=')));
        return CommandFiles{inputs, {}};
    };
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) -> int {
        StatsFormat format = StatsFormat::Text;
        QList<std::pair<QString, QString>> given;
        // Both checks run before any file is read, so a bad option value reads nothing and prints
        // nothing to results.
        if (!readFormat(parser, format, console) || !readGivenLanguages(parser, given, console))
            return ExitFailure;
        const QStringList paths = parser.positionalArguments();
        const QString referencePath = paths.first();
        // True when FILEs or DIRs were named after REF, rather than found beside it.
        const bool named = paths.size() > 1;
        LanguageSet set =
            named ? languageSetOf(referencePath, paths.mid(1)) : findLanguageSet(referencePath);
        // Overrides are applied after the set is built, so a --lang tag wins over the one taken
        // from the file name.
        for (const auto &[file, tag] : given)
            setLanguage(set, file, tag);
        // Left-out files are reported in both modes. Only when files were named does this change
        // the exit status.
        for (const QString &path : std::as_const(set.unmatched))
            console.report(path, u"has no language tag; give it with --lang FILE=TAG"_s);
        StringTable reference;
        if (!readInputTable(referencePath, reference, console))
            return ExitFailure;
        // Stays empty without --since; languageStats then gets a null pointer and counts no
        // outdated values.
        std::optional<ReferenceChanges> changes;
        if (parser.isSet(sinceOption())) {
            StringTable earlier;
            if (!readInputTable(parser.value(sinceOption()), earlier, console))
                return ExitFailure;
            changes.emplace(earlier, reference);
        }
        // withOutdated follows --since, so the formats add the outdated column only when it was
        // counted.
        StatsReport report{referencePath, set.referenceLanguage, {}, changes.has_value()};
        bool failed = false;
        for (const SetMember &member : std::as_const(set.members)) {
            StringTable table;
            // An unreadable member is reported and skipped. The other members still get their
            // rows, and the exit status becomes failure.
            if (!readInputTable(member.path, table, console)) {
                failed = true;
                continue;
            }
            report.rows.append({member.language, member.path,
                                languageStats(table, reference, changes ? &*changes : nullptr)});
        }
        // The report is written before the exit status is chosen, so a partial report still
        // reaches standard output.
        console.results().write(formatted(report, format));
        if (failed)
            return ExitFailure;
        // A table that could not be read (failure) outranks a named file left out (ExitFound).
        return named && !set.unmatched.isEmpty() ? ExitFound : ExitSuccess;
    };
    return command;
}

} // namespace Quillet
