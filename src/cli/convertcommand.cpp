/*
 * Builds the convert command. It reads INPUT, then writes the same table to OUTPUT in the format
 * OUTPUT's ending names. Reading and writing go through the shared helpers in commandfiles, so
 * lossy content, terminals and replaced files are handled as in the other writing commands.
 */
#include "commandfiles.h"
#include "table/stringtable.h"
#include "toolcommand.h"

namespace Quillet {

ToolCommand convertCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("convert");
    command.synopsis = QStringLiteral("[--allow-lossy] [--force] INPUT OUTPUT");
    command.description =
        QStringLiteral("Reads INPUT and writes its entries to OUTPUT in the format of OUTPUT's "
                       "ending. Entries that would not come back unchanged from that format are "
                       "named, and nothing is written unless --allow-lossy is given.");
    command.options = {allowLossyOption(), forceOption()};
    command.arguments = {{QStringLiteral("INPUT"), QStringLiteral("The table to read.")},
                         {QStringLiteral("OUTPUT"), QStringLiteral("The file to write.")}};
    command.minimumArguments = 2;
    command.maximumArguments = 2;
    // The run below indexes both positionals directly, which the argument limits of exactly two
    // allow.
    command.files = [](const QCommandLineParser &parser) {
        const QStringList arguments = parser.positionalArguments();
        return CommandFiles{{arguments[0]}, {arguments[1]}};
    };
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        const QStringList arguments = parser.positionalArguments();
        const WriteOptions options = writeOptionsOf(parser);
        StringTable table;
        // OUTPUT is passed as the output, so converting a file onto itself fails when the read
        // passed over comments, stray lines or trailing data, unless --allow-lossy.
        if (!readTableToRewrite(arguments[0], arguments[1], table, options.allowLossy, console))
            return ExitFailure;
        // INPUT is given as the source of every text, since convert changes none: when INPUT and
        // OUTPUT share a format, the per-entry loss check is skipped.
        return writeOutputTable(arguments[1], table, options, console, arguments[0]) ? ExitSuccess
                                                                                     : ExitFailure;
    };
    return command;
}

} // namespace Quillet
