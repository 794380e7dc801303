/*
 * Defines the sort command, which reads one table, sorts its entries by key in the direction
 * --descending picks, and writes the table to -o or back over INPUT. The run steps are fixed:
 * output path, read, sort, write.
 */
#include "commandfiles.h"
#include "table/stringtable.h"
#include "toolcommand.h"
#include "tools/sortentries.h"

namespace Quillet {

namespace {

QCommandLineOption descendingOption()
{
    // A new option object is built at each call. isSet matches it by name, so the option listed in
    // the command and the one looked up in run are the same.
    return QCommandLineOption(QStringLiteral("descending"),
                              QStringLiteral("Sort from Z to A instead of A to Z."));
}

} // namespace

ToolCommand sortCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("sort");
    command.synopsis = QStringLiteral("[--descending] [--allow-lossy] [--force] INPUT [-o OUTPUT]");
    command.description = QStringLiteral(
        "Sorts the entries by key as the editor does: UTF-16 code units compared as numbers, so "
        "capitals come before small letters, whatever the locale; entries with equal keys keep "
        "their order. Without -o, INPUT is rewritten in place.");
    command.options = {descendingOption(), outputOption(), allowLossyOption(), forceOption()};
    command.arguments = {{QStringLiteral("INPUT"), QStringLiteral("The table to sort.")}};
    command.minimumArguments = 1;
    command.maximumArguments = 1;
    command.files = rewrittenInputFiles;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        const QString input = parser.positionalArguments().constFirst();
        StringTable table;
        // The output path is worked out before the read, because readTableToRewrite takes it
        // together with INPUT.
        const QString output = outputPathOf(parser, input);
        const WriteOptions options = writeOptionsOf(parser);
        // A table that cannot be read ends the command with ExitFailure before anything is sorted
        // or written.
        if (!readTableToRewrite(input, output, table, options.allowLossy, console))
            return ExitFailure;
        // Without --descending the order is ascending.
        sortEntries(table, parser.isSet(descendingOption()) ? SortDirection::Descending
                                                            : SortDirection::Ascending);
        return writeOutputTable(output, table, options, console, input) ? ExitSuccess : ExitFailure;
    };
    return command;
}

} // namespace Quillet
