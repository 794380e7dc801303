#pragma once

#include "commandfiles.h"
#include "toolconsole.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace Quillet {

// One command of quillet-tool: how it is called, what its help says, and what runs it.
struct ToolCommand
{
    QString name;
    QString synopsis;    // what follows the name, e.g. "[--descending] INPUT [-o OUTPUT]"
    QString description; // for --help
    QList<QCommandLineOption> options;
    QList<std::pair<QString, QString>> arguments; // positional arguments and what they are
    int minimumArguments = 0;
    int maximumArguments = 0; // -1: any number
    // The options that may be given more than once, each time adding to the others; any other
    // option given twice contradicts itself.
    QStringList repeatableOptions;
    // The tables the arguments name to be read and written; unset: every positional argument is
    // read and no table is written.
    std::function<CommandFiles(const QCommandLineParser &)> files;
    // Runs the command on arguments that passed the checks above; returns the exit status.
    std::function<int(const QCommandLineParser &, ToolConsole &)> run;
};

// The commands, in the order the help lists them. Each lives in its own file.
ToolCommand dumpCommand();
ToolCommand convertCommand();
ToolCommand sortCommand();
ToolCommand dedupeCommand();
ToolCommand mergeCommand();
ToolCommand diffCommand();
ToolCommand checkCommand();
ToolCommand syncCommand();
ToolCommand statsCommand();
ToolCommand exportCommand();
ToolCommand importCommand();
ToolCommand merge3Command();
ToolCommand installGitCommand();

} // namespace Quillet
