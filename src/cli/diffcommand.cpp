/*
 * Builds the diff command. Both tables are read strictly, diffTables compares them, and
 * printDifferences turns each KeyDifference into marked lines on the console. Identical tables
 * print nothing and end with ExitSuccess, differing ones end with ExitFound, and a table that
 * cannot be read ends with ExitFailure.
 */
#include "commandfiles.h"
#include "table/stringtable.h"
#include "terminaltext.h"
#include "toolcommand.h"
#include "tools/tablediff.h"

namespace Quillet {

namespace {

QCommandLineOption valuesOption()
{
    return QCommandLineOption(QStringLiteral("values"),
                              QStringLiteral("Show the old and the new value under each changed "
                                             "key, escaped as dump escapes them."));
}

// One line per way the tables would save differently; under a changed key with `showValues`, the
// old and the new value.
void printDifferences(const TableDifferences &differences, bool showValues, ToolConsole &console)
{
    // Every key goes through singleLineText, so each difference stays on one printed line; the
    // note is appended as it is.
    const auto print = [&](QStringView mark, QStringView key, const QString &note = {}) {
        console.printLine(QString(mark.toString() + singleLineText(key) + note));
    };
    for (const KeyDifference &key : differences.keys) {
        // A key missing from B gets only its "-" line; the checks below compare both sides, so
        // they are skipped.
        if (!key.inB) {
            print(u"- ", key.key);
            continue;
        }
        if (!key.inA) {
            print(u"+ ", key.key);
            continue;
        }
        // A key held by both tables can print several lines: "~", then "> " and "* " each on their
        // own. For example, a moved key with a new value gives "~ key" and then "> key".
        if (key.valueDiffers()) {
            print(u"~ ", key.key);
            if (showValues) {
                // Both pointers are set here, since the two checks above already handled a key
                // missing from either table.
                console.printLine(QString(u"  - " + singleLineText(key.inA->value)));
                console.printLine(QString(u"  + " + singleLineText(key.inB->value)));
            }
        }
        if (key.moved)
            print(u"> ", key.key);
        // The counts are the key's entries in each table, e.g. " (2 in A, 1 in B)" when B dropped
        // a repeat.
        if (key.repeatsDiffer)
            print(u"* ", key.key,
                  QStringLiteral(" (%1 in A, %2 in B)").arg(key.countInA).arg(key.countInB));
    }
    // Same keys, values and repeats, in the same order by first entries: only where the later
    // entries of repeated keys stand differs.
    if (differences.keys.isEmpty())
        console.printLine(u"> (repeated entries stand in another order)");
}

} // namespace

ToolCommand diffCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("diff");
    command.synopsis = QStringLiteral("[--values] A B");
    command.description = QStringLiteral(
        "Compares two tables and prints one line per way they would save differently: \"- KEY\" "
        "for a key only in A, \"+ KEY\" for a key only in B, \"~ KEY\" for a key whose value "
        "differs (the first entry of each key counts), \"> KEY\" for a key that moved among the "
        "keys both tables hold, and \"* KEY (N in A, M in B)\" for a key whose repeated entries "
        "were added, dropped or changed. CR, LF and U+0000 in a key are shown as \\r, \\n and "
        "\\0, other terminal controls and bidirectional overrides as \\u and four hex digits. "
        "Lines for A's keys come first, in A's order, then B's new keys in B's order; when "
        "only the places of later repeated entries differ, one line says so. Exits with 0 only "
        "when the tables are identical entry for entry, else 1.");
    command.options = {valuesOption()};
    command.arguments = {{QStringLiteral("A"), QStringLiteral("The old table.")},
                         {QStringLiteral("B"), QStringLiteral("The new table.")}};
    command.minimumArguments = 2;
    command.maximumArguments = 2;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        const QStringList paths = parser.positionalArguments();
        StringTable a;
        StringTable b;
        // The || stops at the first failure, so B is not read when A cannot be. A damaged table
        // ends the comparison instead of diffing part of it.
        if (!readInputTable(paths[0], a, console) || !readInputTable(paths[1], b, console))
            return ExitFailure;
        const TableDifferences differences = diffTables(a, b);
        if (differences.identical)
            return ExitSuccess;
        printDifferences(differences, parser.isSet(valuesOption()), console);
        return ExitFound;
    };
    return command;
}

} // namespace Quillet
