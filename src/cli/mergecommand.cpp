/*
 * Defines merge, which concatenates tables: INPUT's entries and then each OTHER's, in argument
 * order, written to the required -o OUTPUT. Each input is read into its own table, and its keys
 * and values are moved onto the end of one accumulated table, which is written once at the end.
 * Keys are never compared, so duplicates survive.
 */
#include "commandfiles.h"
#include "table/stringtable.h"
#include "toolcommand.h"

namespace Quillet {

namespace {

// Moves the entries of `other` to the end of `table`, in their order.
void appendEntries(StringTable &table, StringTable &other)
{
    // The cursor starts at the current last entry so that new entries go after the existing ones.
    table.setCurrent(table.lastEntry());
    other.rewind();
    // Key and value are moved rather than copied, which leaves other's entries emptied; other is
    // not used afterwards.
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
    command.synopsis = QStringLiteral("[--allow-lossy] [--force] INPUT OTHER... -o OUTPUT");
    command.description = QStringLiteral(
        "Writes INPUT's entries followed by each OTHER's entries, in order, to OUTPUT, as the "
        "editor's Merge does after a full listing. Keys are not compared: run dedupe afterwards "
        "to keep only the first entry of each key.");
    command.options = {outputOption(), allowLossyOption(), forceOption()};
    command.arguments = {{QStringLiteral("INPUT"), QStringLiteral("The table that comes first.")},
                         {QStringLiteral("OTHER"), QStringLiteral("The tables to add after it.")}};
    command.minimumArguments = 2;
    command.maximumArguments = -1;
    command.files = [](const QCommandLineParser &parser) {
        // The outputs are whatever -o values were given, possibly none; the missing -o is reported
        // by run, not here.
        return CommandFiles{parser.positionalArguments(), parser.values(outputOption())};
    };
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        // The argument count alone cannot require -o, so its absence is checked here before any
        // file is read.
        if (!parser.isSet(outputOption())) {
            console.report(QStringLiteral("merge needs -o OUTPUT (see quillet-tool --help)"));
            return ExitFailure;
        }
        const QStringList inputs = parser.positionalArguments();
        const QString output = parser.value(outputOption());
        const WriteOptions options = writeOptionsOf(parser);
        StringTable table;
        for (const QString &path : inputs) {
            // Each input is read into a fresh table, so one that fails to read leaves nothing
            // half-appended and stops the run before any write.
            StringTable other;
            // Any input may be the output too, which keeps only the entries of what it held.
            if (!readTableToRewrite(path, output, other, options.allowLossy, console))
                return ExitFailure;
            appendEntries(table, other);
        }
        // Nothing is written unless every input was read.
        return writeOutputTable(output, table, options, console) ? ExitSuccess : ExitFailure;
    };
    return command;
}

} // namespace Quillet
