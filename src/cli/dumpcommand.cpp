/*
 * Builds the dump command, which prints a table either as one dumpLine per entry or, with --json,
 * as a JSON array written by writeJsonTable. Unlike the other reading commands, it goes on with a
 * damaged file and prints whatever entries were read.
 */
#include "dumpline.h"
#include "formats/jsonformat.h"
#include "table/stringtable.h"
#include "tablefile.h"
#include "toolcommand.h"

namespace Quillet {

namespace {

QCommandLineOption jsonOption()
{
    return QCommandLineOption(QStringLiteral("json"),
                              QStringLiteral("Print a JSON array of {\"key\": ..., \"value\": ...} "
                                             "objects instead."));
}

} // namespace

ToolCommand dumpCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("dump");
    command.synopsis = QStringLiteral("[--json] FILE");
    command.description = QStringLiteral(
        "Prints the table in UTF-8, one line per entry: \"{key}value\", with no header. Two "
        "different tables never print the same: a line feed is printed as \\n; a surrogate "
        "without its partner, and a } in a key, as \\u and four hex digits (\\uD800, "
        "\\u007D); a backslash is doubled where an n, a u, an escape or another backslash "
        "follows it; every other character is printed as it is. Of a damaged binary file it "
        "prints what could be read and warns on standard error, so that a git diff still shows "
        "it.");
    command.options = {jsonOption()};
    command.arguments = {{QStringLiteral("FILE"), QStringLiteral("The table to print.")}};
    command.minimumArguments = 1;
    command.maximumArguments = 1;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        const QString path = parser.positionalArguments().constFirst();
        StringTable table;
        const TableReadResult result = readTableFile(path, table);
        // Damaged is the only failed outcome that still prints: it is warned about, and the
        // entries read so far are dumped. Every other outcome except Read exits here.
        if (result.outcome == TableReadResult::Damaged) {
            console.report(path, result.problem + QStringLiteral("; printing what could be read"));
        } else if (result.outcome != TableReadResult::Read) {
            console.report(path, result.problem);
            return ExitFailure;
        }
        // Content the table does not hold is named as a warning and leaves the exit status
        // unchanged.
        if (!result.passedOver.isEmpty())
            console.report(path, result.passedOver);
        if (parser.isSet(jsonOption())) {
            // A failure of standard output is the console's to report, when the command ends.
            console.noteTableToOutput();
            // The result shows only whether the write went through; the console reports the
            // stream's own failure when the command ends.
            return writeJsonTable(console.output(), table).ok ? ExitSuccess : ExitFailure;
        }
        for (const StringEntry &entry : table.entries())
            console.printLine(dumpLine(entry.key, entry.value));
        return ExitSuccess;
    };
    return command;
}

} // namespace Quillet
