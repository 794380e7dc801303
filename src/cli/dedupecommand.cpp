/*
 * Builds the dedupe command. It reads one table, drops later entries of repeated keys with
 * removeDuplicateKeys, writes the result to -o OUTPUT or back over INPUT, and only then reports
 * how many entries went. Failures to read or write end the command with ExitFailure and no count.
 */
#include "commandfiles.h"
#include "table/stringtable.h"
#include "toolcommand.h"
#include "tools/duplicatekeys.h"

namespace Quillet {

ToolCommand dedupeCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("dedupe");
    command.synopsis = QStringLiteral("[--allow-lossy] [--force] INPUT [-o OUTPUT]");
    command.description = QStringLiteral(
        "Removes every entry whose key repeats the key of an earlier entry, as the editor does: "
        "the first entry of each key survives with its value. Reports on standard error how many "
        "entries it removed, and nothing when it removed none. Without -o, INPUT is rewritten in "
        "place.");
    command.options = {outputOption(), allowLossyOption(), forceOption()};
    command.arguments = {{QStringLiteral("INPUT"), QStringLiteral("The table to clean.")}};
    command.minimumArguments = 1;
    command.maximumArguments = 1;
    command.files = rewrittenInputFiles;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        const QString input = parser.positionalArguments().constFirst();
        StringTable table;
        const QString output = outputPathOf(parser, input);
        const WriteOptions options = writeOptionsOf(parser);
        // Checked against the real output path: rewriting INPUT in place fails when the read
        // passed over content the table does not hold, unless --allow-lossy.
        if (!readTableToRewrite(input, output, table, options.allowLossy, console))
            return ExitFailure;
        const int removed = removeDuplicateKeys(table);
        // Removing entries changes no key or value, so INPUT still counts as the source of every
        // text and an output of its format skips the loss check.
        if (!writeOutputTable(output, table, options, console, input))
            return ExitFailure;
        // Silence when nothing was removed, as with any tool whose work found nothing to do.
        if (removed == 0)
            return ExitSuccess;
        // The count is reported only after a successful write, e.g. 3 removals give "removed 3
        // entries whose keys repeat earlier ones".
        console.report(input, removed == 1
                                  ? QStringLiteral("removed 1 entry whose key repeats an earlier "
                                                   "one")
                                  : QStringLiteral("removed %1 entries whose keys repeat earlier "
                                                   "ones")
                                        .arg(removed));
        return ExitSuccess;
    };
    return command;
}

} // namespace Quillet
