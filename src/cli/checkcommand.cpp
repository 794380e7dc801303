#include "entrymessages.h"
#include "formats/binaryformat.h"
#include "formats/binarylayoutcheck.h"
#include "table/stringtable.h"
#include "tablefile.h"
#include "toolcommand.h"

namespace Quillet {

namespace {

// The problems of one file, or the failure to read it (reported, with false).
bool findProblems(const QString &path, QStringList &problems, ToolConsole &console)
{
    StringTable table;
    BinaryReadReport report;
    const TableReadResult result = readTableFile(path, table, &report);
    switch (result.outcome) {
    case TableReadResult::Failed:
        console.report(path, result.problem);
        return false;
    case TableReadResult::Invalid:
        problems.append(result.problem);
        return true;
    case TableReadResult::Read:
    case TableReadResult::Damaged:
        break;
    }
    if (!result.passedOver.isEmpty())
        problems.append(result.passedOver);
    if (tableFormatOf(path) == TableFormat::Binary)
        problems.append(binaryLayoutProblems(report));
    problems.append(entryProblems(table));
    return true;
}

} // namespace

ToolCommand checkCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("check");
    command.synopsis = QStringLiteral("FILE...");
    command.description = QStringLiteral(
        "Validates each file and prints one line per problem, as \"FILE: problem\": in a binary "
        "file, header words other than 2, 2048 and 0, a negative entry count, a file that ends "
        "before the entries its count announces, a negative length word, a text cut at U+0000, a "
        "missing closing word or bytes after it; in a JSON file, anything that is not a table; in "
        "a "
        "text file, a start other than the UTF-16LE byte-order mark and lines that hold no entry "
        "or "
        "text besides it; in every table, an entry that would not survive the text exchange format "
        "(a key holding "
        "\"}\", \"¬\", CR, LF or U+0000; a value holding \"¬\", CR, U+0000 or backslash-n) or the "
        "binary format (U+0000), and a key that repeats an earlier one. Exits with 0 when every "
        "file is clean and 1 when any problem was found.");
    command.arguments = {{QStringLiteral("FILE"), QStringLiteral("The tables to check.")}};
    command.minimumArguments = 1;
    command.maximumArguments = -1;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        bool failed = false;
        bool found = false;
        for (const QString &path : parser.positionalArguments()) {
            QStringList problems;
            if (!findProblems(path, problems, console)) {
                failed = true;
                continue;
            }
            for (const QString &problem : problems)
                console.printLine(QString(path + QStringLiteral(": ") + problem));
            found = found || !problems.isEmpty();
        }
        return failed ? ExitFailure : found ? ExitFound : ExitSuccess;
    };
    return command;
}

} // namespace Quillet
