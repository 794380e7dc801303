#include "commandfiles.h"
#include "entrymessages.h"
#include "table/stringtable.h"
#include "toolcommand.h"

#include <QHash>

namespace Quillet {

namespace {

// The first entry of each key, by key. The views point into the table's keys.
QHash<QStringView, const StringEntry *> firstEntryOfEachKey(const StringTable &table)
{
    QHash<QStringView, const StringEntry *> firstEntries;
    firstEntries.reserve(table.size());
    for (const StringEntry &entry : table.entries()) {
        if (!firstEntries.contains(entry.key))
            firstEntries.insert(entry.key, &entry);
    }
    return firstEntries;
}

} // namespace

ToolCommand diffCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("diff");
    command.synopsis = QStringLiteral("A B");
    command.description = QStringLiteral(
        "Compares two tables by key, taking the first entry of each key, and prints one line per "
        "difference: \"- KEY\" for a key only in A, \"+ KEY\" for a key only in B, \"~ KEY\" for a "
        "key whose value differs (CR, LF and U+0000 in a key shown as \\r, \\n and \\0). Lines for "
        "A's keys "
        "come first, in A's order, then B's new keys in B's order. Exits with 0 when the tables "
        "agree and 1 when they differ.");
    command.arguments = {{QStringLiteral("A"), QStringLiteral("The old table.")},
                         {QStringLiteral("B"), QStringLiteral("The new table.")}};
    command.minimumArguments = 2;
    command.maximumArguments = 2;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        const QStringList paths = parser.positionalArguments();
        StringTable a;
        StringTable b;
        if (!readInputTable(paths[0], a, console) || !readInputTable(paths[1], b, console))
            return ExitFailure;
        const QHash<QStringView, const StringEntry *> inA = firstEntryOfEachKey(a);
        const QHash<QStringView, const StringEntry *> inB = firstEntryOfEachKey(b);
        bool differ = false;
        const auto print = [&](QStringView mark, QStringView key) {
            console.printLine(QString(mark.toString() + singleLineText(key)));
            differ = true;
        };
        for (const StringEntry &entry : a.entries()) {
            if (inA.value(entry.key) != &entry)
                continue; // a repeated key: only the first entry counts
            const StringEntry *other = inB.value(entry.key);
            if (!other)
                print(u"- ", entry.key);
            else if (other->value != entry.value)
                print(u"~ ", entry.key);
        }
        for (const StringEntry &entry : b.entries()) {
            if (inB.value(entry.key) == &entry && !inA.contains(entry.key))
                print(u"+ ", entry.key);
        }
        return differ ? ExitFound : ExitSuccess;
    };
    return command;
}

} // namespace Quillet
