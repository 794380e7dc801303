#include "commandfiles.h"
#include "table/stringtable.h"
#include "toolcommand.h"

namespace Quillet {

ToolCommand convertCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("convert");
    command.synopsis = QStringLiteral("[--allow-lossy] INPUT OUTPUT");
    command.description =
        QStringLiteral("Reads INPUT and writes its entries to OUTPUT in the format of OUTPUT's "
                       "ending. Entries that would not come back unchanged from that format are "
                       "named, and nothing is written unless --allow-lossy is given.");
    command.options = {allowLossyOption()};
    command.arguments = {{QStringLiteral("INPUT"), QStringLiteral("The table to read.")},
                         {QStringLiteral("OUTPUT"), QStringLiteral("The file to write.")}};
    command.minimumArguments = 2;
    command.maximumArguments = 2;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        const QStringList arguments = parser.positionalArguments();
        StringTable table;
        if (!readInputTable(arguments[0], table, console))
            return ExitFailure;
        const bool allowLossy = parser.isSet(allowLossyOption());
        return writeOutputTable(arguments[1], table, allowLossy, console, arguments[0])
                   ? ExitSuccess
                   : ExitFailure;
    };
    return command;
}

} // namespace Quillet
