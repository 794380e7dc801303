/*
 * Builds the check command: its help, its options, the files it reads and its run. With --against
 * the run hands over to runCheckAgainst. Otherwise it refuses any against-only option, then
 * validates each FILE on its own, printing a "FILE: problem" line for each problem. Where a
 * speller is found it adds spelling warnings, which do not change the exit status. A file that
 * cannot be read marks the run failed while the rest are still checked, and failure outranks
 * findings in the exit status.
 */
#include "checkagainst.h"
#include "checkspelling.h"
#include "entrymessages.h"
#include "findingtext.h"
#include "formats/binaryformat.h"
#include "formats/binarylayoutcheck.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "tablefile.h"
#include "toolcommand.h"
#include "tools/speller.h"

namespace Quillet {

namespace {

// The problems of one file, or the failure to read it (reported, with false). `table` is left
// empty when the file is no table at all.
bool findProblems(const QString &path, StringTable &table, QStringList &problems,
                  ToolConsole &console)
{
    // Passed to readTableFile, so that binaryLayoutProblems below can name what the binary reader
    // passed over.
    BinaryReadReport report;
    const TableReadResult result = readTableFile(path, table, &report);
    switch (result.outcome) {
    // A read error is reported on the console rather than as a problem line, and it fails the run.
    case TableReadResult::Failed:
        console.report(path, result.problem);
        return false;
    // The file is no table: its reason becomes the only problem, and clearing the table keeps
    // entryProblems and spelling off it.
    case TableReadResult::Invalid:
        problems.append(result.problem);
        table.clear();
        return true;
    // A damaged table still has its entries checked like one read cleanly.
    case TableReadResult::Read:
    case TableReadResult::Damaged:
        break;
    }
    // A binary file's layout problems name what its reader passed over.
    if (inputFormatOf(path) == TableFormat::Binary)
        problems.append(binaryLayoutProblems(report));
    else if (!result.passedOver.isEmpty())
        problems.append(result.passedOver);
    // Runs on every table that was read, binary or not.
    problems.append(entryProblems(table));
    return true;
}

// The lines of the spelling warnings of one table: they are printed, but as warnings they leave
// the exit status to the problems.
QStringList spellingLines(const StringTable &table, Speller &speller)
{
    // Only a speller is set: there is no reference and no changes, and spelling is the one check
    // asked for.
    CheckSettings settings;
    settings.speller = &speller;
    QStringList lines;
    const QList<TranslationFinding> findings =
        checkTranslation(table, nullptr, {textFileFormat, binaryFileFormat},
                         TranslationCheck::Spelling, nullptr, settings);
    for (const TranslationFinding &finding : findings)
        lines.append(entryLabel(finding.number, finding.entry->key) +
                     QStringLiteral(": spelling: warning: ") + findingDetail(finding));
    return lines;
}

} // namespace

ToolCommand checkCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("check");
    command.synopsis = QStringLiteral(
        "[--against REF] [--ignore CHECK[,CHECK]] [--format FORMAT] [--fail-on LEVEL] "
        "[--baseline FILE] [--write-baseline FILE] [--since OLDREF] "
        "[--since-translation OLDFILE]... [--max-ratio N [--max-extra M]] "
        "[--spelling [--lang L] [--words FILE]] FILE...");
    command.description = QStringLiteral(
        "Validates each file and prints one line per problem, as \"FILE: problem\": in a binary "
        "file, header words other than 2, 2048 and 0, a negative entry count, a file that ends "
        "before the entries its count announces, a negative length word, a text cut at U+0000, a "
        "missing closing word or bytes after it; in a JSON file, anything that is not a table; in "
        "a "
        "text file, a start other than the UTF-16LE byte-order mark and lines that hold no entry "
        "or "
        "text besides it; in every table, an entry that would not survive the text exchange format "
        "(a key holding "
        "\"}\", \"¬\", CR, LF or U+0000; a value holding \"¬\", CR, U+0000 or backslash-n) or the "
        "binary format (U+0000), and a key that repeats an earlier one. Exits with 0 when every "
        "file is clean and 1 when any problem was found. With --against, each FILE is instead "
        "checked as a translation of REF, taking the first entry of each key on both sides, and "
        "the text report has a line per FILE with its counts, then an indented line per finding as "
        "\"KEY: check: severity: detail\", then a line of the totals. The checks: placeholders "
        "(Qt's "
        "%1 to %99 and %L1, printf's %s, %d, %.2f, %1$s and the like, braces such as {0} and "
        "{name}; %% is none; their order may differ), access-keys (single &, not &&), lines (line "
        "feeds), spaces (white space at the start or end), ending (a closing colon, ellipsis, "
        "period, question mark, exclamation mark or none), empty (an empty value where REF's is "
        "not), untranslated (the value equals REF's), missing (a key of REF the file lacks), "
        "obsolete (a key REF lacks), repeated, text-format, binary-format, normalization (a key "
        "REF holds in another Unicode normalization, as NFC against NFD: one finding naming both "
        "forms, instead of a missing and an obsolete key), outdated (with --since: REF's value "
        "changed since OLDREF, but the translation did not change since OLDFILE), numbers (the "
        "numbers differ, whatever the digit grouping), urls (a URL or e-mail address of REF is "
        "not there unchanged), markup (the tags and entities differ, or are unbalanced), "
        "double-space, repeated-word, brackets (unbalanced brackets or quotes), length (with "
        "--max-ratio: longer than N times REF's value plus M characters), consistency (across the "
        "table: one text of REF translated in different ways, or different texts of REF "
        "translated alike; one finding per group naming the other keys) and spelling (with "
        "--spelling: words the dictionary of the table's language does not know). The checks "
        "from numbers to brackets fire only where REF has no such trouble itself; the language "
        "is the tag the FILE's name carries beside REF's. Each kind is an "
        "error or a warning, as --ignore lists them; with the "
        "default --fail-on error, the exit status is 1 when a FILE has an error that --baseline "
        "does not hold, and 2 when a table or the baseline cannot be read. Keys, values and file "
        "names are printed with terminal control characters and bidirectional overrides "
        "escaped as \\u and four hex "
        "digits (\\u001B, \\u202E). With --spelling, each value's words that the dictionary of the "
        "table's language does not know are reported too (spelling, a warning; without --against, "
        "as \"FILE: entry N (\"KEY\"): spelling: warning: unknown words: ...\", which leaves "
        "the exit status as it was). The language is --lang's, else the tag in the table's name "
        "(app-fr.txt.strings.bin, fr/app.json); Hunspell's dictionaries are looked for in "
        "$DICPATH, /usr/share/hunspell and /usr/share/myspell. Placeholders, markup, URLs, e-mail "
        "addresses, words with digits and the words of the key are not spelled; the words of "
        "--words and of TABLE.words.txt beside the table (UTF-8, one word a line) are accepted. "
        "Without a language or a dictionary, a note says so and the spelling is skipped.");
    // The against-only options are offered here but refused by the run below unless --against is
    // also given.
    command.options =
        QList<QCommandLineOption>{againstOption()} + againstOnlyOptions() + spellingOptions();
    command.arguments = {{QStringLiteral("FILE"), QStringLiteral("The tables to check.")}};
    // At least one FILE and no upper limit, which -1 marks.
    command.minimumArguments = 1;
    command.maximumArguments = -1;
    // Only these two may be given more than once. wantedChecks reads every --ignore value, and
    // settingsOf pairs the since-translation values with the FILEs by order.
    command.repeatableOptions = {QStringLiteral("ignore"), QStringLiteral("since-translation")};
    // Every table the command may read: the FILEs, REF, OLDREF and each OLDFILE. The second part
    // of CommandFiles stays empty.
    command.files = [](const QCommandLineParser &parser) {
        return CommandFiles{parser.positionalArguments() + parser.values(againstOption()) +
                                parser.values(sinceOption()) +
                                parser.values(sinceTranslationOption()),
                            {}};
    };
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) -> int {
        // --against takes over the whole run, and nothing below applies.
        if (parser.isSet(againstOption()))
            return runCheckAgainst(parser, console);
        // Any one of these options stops the run before a file is read, named by its first name:
        // "--max-ratio 2" alone gives "--max-ratio needs --against".
        for (const QCommandLineOption &option : againstOnlyOptions()) {
            if (parser.isSet(option)) {
                console.report(QStringLiteral("--") + option.names().constFirst() +
                               QStringLiteral(" needs --against (see quillet-tool --help)"));
                return ExitFailure;
            }
        }
        CheckSpelling spelling;
        // Prepared once, before the loop, so a bad spelling option fails the run without checking
        // any file.
        if (!spelling.prepare(parser, console))
            return ExitFailure;
        bool failed = false;
        bool found = false;
        for (const QString &path : parser.positionalArguments()) {
            StringTable table;
            QStringList problems;
            if (!findProblems(path, table, problems, console)) {
                failed = true;
                continue;
            }
            // found is decided before the spelling lines are added, so spelling warnings are
            // printed but never make the status ExitFound.
            found = found || !problems.isEmpty();
            // An empty table, whether cleared for an invalid file or holding no entries, is not
            // spelled.
            if (table.size() > 0) {
                if (const std::unique_ptr<Speller> speller =
                        spelling.spellerFor(QString(), path, console))
                    problems += spellingLines(table, *speller);
            }
            for (const QString &problem : problems)
                console.printLine(singleLineText(QString(path + QStringLiteral(": ") + problem)));
        }
        // Any failed file gives ExitFailure even when others had problems; otherwise ExitFound
        // when any file had a problem.
        return failed ? ExitFailure : found ? ExitFound : ExitSuccess;
    };
    return command;
}

} // namespace Quillet
