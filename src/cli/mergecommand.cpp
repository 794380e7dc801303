#include "commandfiles.h"
#include "table/stringtable.h"
#include "toolcommand.h"

namespace Quillet {

namespace {

// Moves the entries of `other` to the end of `table`, in their order.
void appendEntries(StringTable &table, StringTable &other)
{
    table.setCurrent(table.lastEntry());
    other.rewind();
    while (StringEntry *source = other.next()) {
        StringEntry *entry = table.insertAfterCursor();
        entry->key = std::move(source->key);
        entry->value = std::move(source->value);
    }
}

} // namespace

ToolCommand mergeCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("merge");
    command.synopsis = QStringLiteral("[--allow-lossy] INPUT OTHER... -o OUTPUT");
    command.description = QStringLiteral(
        "Writes INPUT's entries followed by each OTHER's entries, in order, to OUTPUT, as the "
        "editor's Merge does after a full listing. Keys are not compared: run dedupe afterwards "
        "to keep only the first entry of each key.");
    command.options = {outputOption(), allowLossyOption()};
    command.arguments = {{QStringLiteral("INPUT"), QStringLiteral("The table that comes first.")},
                         {QStringLiteral("OTHER"), QStringLiteral("The tables to add after it.")}};
    command.minimumArguments = 2;
    command.maximumArguments = -1;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        if (!parser.isSet(outputOption())) {
            console.report(QStringLiteral("merge needs -o OUTPUT (see quillet-tool --help)"));
            return ExitFailure;
        }
        const QStringList inputs = parser.positionalArguments();
        StringTable table;
        if (!readInputTable(inputs.constFirst(), table, console))
            return ExitFailure;
        for (const QString &path : inputs.mid(1)) {
            StringTable other;
            if (!readInputTable(path, other, console))
                return ExitFailure;
            appendEntries(table, other);
        }
        return writeOutputTable(parser.value(outputOption()), table,
                                parser.isSet(allowLossyOption()), console)
                   ? ExitSuccess
                   : ExitFailure;
    };
    return command;
}

} // namespace Quillet
