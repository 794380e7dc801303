#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace Quillet {

class StringTable;
class ToolConsole;

// How commands read their inputs and write their outputs, with the diagnostics that go with it.

// Whether `a` and `b` name the same file, however they name it (another spelling of the path, a
// symbolic link, a hard link): compared by the file itself, not by the names. False when either
// does not exist or is a standard stream.
bool isSameFile(const QString &a, const QString &b);

// Reads INPUT for a command that must not go on with a damaged or unreadable table (a batch job
// would silently drop entries): reports the problem and returns false.
// What a file holds besides its entries is named as a warning.
bool readInputTable(const QString &path, StringTable &table, ToolConsole &console);

// Reads INPUT like readInputTable for a command that will write the table to `output`. When that
// is INPUT itself, what the table does not hold (comments and stray lines of a text file, data
// after the entries a binary file's count announces) would be lost: unless `allowLossy`, that is
// reported and the read fails.
bool readTableToRewrite(const QString &path, const QString &output, StringTable &table,
                        bool allowLossy, ToolConsole &console);

// What the options of a command that writes a table allow.
struct WriteOptions
{
    bool allowLossy = false; // write entries the output's format cannot carry
    bool force = false;      // write bytes that are not text to a terminal, and replace a file that
                             // would not stay what it was (see ReplacementConcern)
};
WriteOptions writeOptionsOf(const QCommandLineParser &parser);

// Writes the table to exactly `path` in the format of its ending. Entries that would not come back
// unchanged from that format are named; unless `allowLossy`, nothing is then written. A table in
// the binary or the UTF-16 text format is not written to a terminal unless `force`. Reports any
// failure and returns false. `textsFrom` names the file every key and value was read from, when
// the command changed none of them: a file of the output's format then holds nothing the format
// cannot carry (each reader takes in only what its writer gives back), and no entry is checked.
bool writeOutputTable(const QString &path, StringTable &table, const WriteOptions &options,
                      ToolConsole &console, const QString &textsFrom = {});

// Where a command that may rewrite its input writes: OUTPUT when -o was given, else INPUT itself.
QString outputPathOf(const QCommandLineParser &parser, const QString &input);

// The tables a command reads and the tables it writes, as its arguments name them.
struct CommandFiles
{
    QStringList inputs;
    QStringList outputs;
};
// Those of a command that reads INPUT and rewrites it, or writes -o OUTPUT (every one given).
CommandFiles rewrittenInputFiles(const QCommandLineParser &parser);

// The options that the commands writing a table share.
QCommandLineOption allowLossyOption();
QCommandLineOption forceOption();
QCommandLineOption outputOption();

} // namespace Quillet
