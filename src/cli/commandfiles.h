#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

namespace Quillet {

class StringTable;
class ToolConsole;

// How commands read their inputs and write their outputs, with the diagnostics that go with it.

// Reads INPUT for a command that must not go on with a damaged or unreadable table (a batch job
// would silently drop entries): reports the problem and returns false.
// What a text file holds besides its entries is named as a warning.
bool readInputTable(const QString &path, StringTable &table, ToolConsole &console);

// Reads INPUT like readInputTable for a command that will write the table back to `output`. When
// that is INPUT itself, what the table does not hold (comments, stray lines of a text file) would
// be lost: unless `allowLossy`, that is reported and the read fails.
bool readTableToRewrite(const QString &path, const QString &output, StringTable &table,
                        bool allowLossy, ToolConsole &console);

// Writes the table to exactly `path` in the format of its ending. Entries that would not come back
// unchanged from that format are named; unless `allowLossy`, nothing is then written. Reports any
// failure and returns false. `textsFrom` names the file every key and value was read from, when
// the command changed none of them: a file of the output's format then holds nothing the format
// cannot carry (each reader takes in only what its writer gives back), and no entry is checked.
bool writeOutputTable(const QString &path, StringTable &table, bool allowLossy,
                      ToolConsole &console, const QString &textsFrom = {});

// Where a command that may rewrite its input writes: OUTPUT when -o was given, else INPUT itself.
QString outputPathOf(const QCommandLineParser &parser, const QString &input);

// The options that the commands writing a table share.
QCommandLineOption allowLossyOption();
QCommandLineOption outputOption();

} // namespace Quillet
