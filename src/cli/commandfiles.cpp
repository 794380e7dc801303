#include "commandfiles.h"

#include "entrymessages.h"
#include "formats/fileformat.h"
#include "platform/terminal.h"
#include "tablefile.h"
#include "toolconsole.h"

#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Quillet {

namespace {

// Reads the table, reporting a failure; `result` receives the outcome.
bool readTable(const QString &path, StringTable &table, ToolConsole &console,
               TableReadResult &result)
{
    result = readTableFile(path, table);
    if (result.outcome != TableReadResult::Read)
        console.report(path, result.problem);
    return result.outcome == TableReadResult::Read;
}

// Names each entry that `format` cannot carry; false, after saying that nothing is written, when
// there is one and the output is not to be written anyway.
bool reportLosses(const QString &path, const FileFormat &format, const StringTable &table,
                  bool allowLossy, ToolConsole &console)
{
    const QStringList losses = entriesLostIn(format, table);
    for (const QString &loss : losses)
        console.report(path, loss);
    if (losses.isEmpty() || allowLossy)
        return true;
    const QString count = losses.size() == 1 ? QStringLiteral("1 entry")
                                             : QStringLiteral("%1 entries").arg(losses.size());
    console.report(path, count + QStringLiteral(" would not come back unchanged from this format; "
                                                "nothing written (--allow-lossy writes anyway)"));
    return false;
}

bool reportedWrite(const QString &path, const WriteResult &result, ToolConsole &console)
{
    if (result.ok)
        console.noteTableWritten(path);
    else if (result.reason == WriteFailure::WouldChangeFile)
        console.report(path, result.error + QStringLiteral(" (--force replaces it anyway)"));
    else
        console.report(path, result.error);
    return result.ok;
}

// Writes the table to standard output. A failure of the stream itself is left to the console,
// which reports it once, with its cause, when the command ends.
bool writeToOutput(TableFormat format, StringTable &table, ToolConsole &console)
{
    console.noteTableToOutput();
    const WriteResult result = writeTableTo(format, console.output(), table);
    if (!result.ok && result.reason != WriteFailure::CannotWrite)
        console.report(QStringLiteral("-"), result.error);
    return result.ok;
}

// Whether a table in `format` may go to standard output: the binary format's words and UTF-16
// text are bytes a terminal shows as garbage, or acts on.
bool mayGoToOutput(TableFormat format, const WriteOptions &options, ToolConsole &console)
{
    if (format == TableFormat::Json || options.force || !isTerminal(stdout))
        return true;
    const QString bytes = format == TableFormat::Binary ? QStringLiteral("a binary table")
                                                        : QStringLiteral("UTF-16 text");
    console.report(QStringLiteral("-"),
                   QStringLiteral("standard output is a terminal, which would show %1 as garbage; "
                                  "nothing written (redirect it, or give --force)")
                       .arg(bytes));
    return false;
}

} // namespace

bool isSameFile(const QString &a, const QString &b)
{
    if (isStandardStream(a) || isStandardStream(b))
        return false;
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                       std::filesystem::path(b.toStdU16String()), error) &&
           !error;
}

bool readInputTable(const QString &path, StringTable &table, ToolConsole &console)
{
    TableReadResult result;
    if (!readTable(path, table, console, result))
        return false;
    if (!result.passedOver.isEmpty())
        console.report(path, result.passedOver);
    return true;
}

bool readTableToRewrite(const QString &path, const QString &output, StringTable &table,
                        bool allowLossy, ToolConsole &console)
{
    TableReadResult result;
    if (!readTable(path, table, console, result))
        return false;
    if (result.passedOver.isEmpty())
        return true;
    console.report(path, result.passedOver);
    if (allowLossy || !isSameFile(output, path))
        return true;
    console.report(path, QStringLiteral("nothing written (--allow-lossy rewrites it anyway)"));
    return false;
}

WriteOptions writeOptionsOf(const QCommandLineParser &parser)
{
    return {parser.isSet(allowLossyOption()), parser.isSet(forceOption())};
}

bool writeOutputTable(const QString &path, StringTable &table, const WriteOptions &options,
                      ToolConsole &console, const QString &textsFrom)
{
    const std::optional<TableFormat> format = outputFormatOf(path);
    if (!format) {
        console.report(path, isStandardStream(path) ? streamFormatReason(QStringLiteral("--to"))
                                                    : unknownFormatReason());
        return false;
    }
    const bool checked = textsFrom.isEmpty() || inputFormatOf(textsFrom) != format;
    const FileFormat &fileFormat = fileFormatOf(*format);
    if (isStandardStream(path)) {
        // What went out cannot be taken back, so the entries are checked first.
        return mayGoToOutput(*format, options, console) &&
               (!checked || reportLosses(path, fileFormat, table, options.allowLossy, console)) &&
               writeToOutput(*format, table, console);
    }
    const ReplacePolicy policy =
        options.force ? ReplacePolicy::ReplaceAnyway : ReplacePolicy::KeepOrRefuse;
    if (!checked)
        return reportedWrite(path, writeTableFile(*format, path, table, nullptr, policy), console);
    // A file is checked as it is written: one walk over the table, and a refused write leaves
    // no file behind. Only a table with losses is walked again, to name them.
    LossWatch watch(!options.allowLossy);
    const WriteResult result = writeTableFile(*format, path, table, &watch, policy);
    if (watch.lostEntries() > 0 &&
        !reportLosses(path, fileFormat, table, options.allowLossy, console))
        return false;
    return reportedWrite(path, result, console);
}

QString outputPathOf(const QCommandLineParser &parser, const QString &input)
{
    return parser.isSet(outputOption()) ? parser.value(outputOption()) : input;
}

CommandFiles rewrittenInputFiles(const QCommandLineParser &parser)
{
    const QString input = parser.positionalArguments().constFirst();
    return {{input},
            parser.isSet(outputOption()) ? parser.values(outputOption()) : QStringList{input}};
}

QCommandLineOption allowLossyOption()
{
    return QCommandLineOption(QStringLiteral("allow-lossy"),
                              QStringLiteral("Write the output even when some entries would not "
                                             "come back unchanged from its format, or rewrite a "
                                             "file whose comments, stray lines or unread data "
                                             "the table does not hold."));
}

QCommandLineOption forceOption()
{
    return QCommandLineOption(QStringLiteral("force"),
                              QStringLiteral("Write a binary or UTF-16 text table to standard "
                                             "output even when it is a terminal, and replace a "
                                             "file that would not keep its owner, group or other "
                                             "names, or that is read-only."));
}

QCommandLineOption outputOption()
{
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("Write the result to OUTPUT."),
                              QStringLiteral("OUTPUT"));
}

} // namespace Quillet
