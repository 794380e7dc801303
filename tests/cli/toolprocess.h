#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Quillet {

// Runs the built quillet-tool as a process, as a script or git would.

struct ToolRun
{
    int exitCode = -1; // -1 when the tool did not exit normally
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QStringList &arguments);
// The same with `input` on its standard input, as at the end of a pipe.
ToolRun runTool(const QStringList &arguments, const QByteArray &input);

// Runs the tool with its files limited to `blocks` × 512 bytes and SIGXFSZ ignored, so a write
// beyond the limit fails as on a full disk; this stops root too.
ToolRun runToolOnFullDisk(int blocks, const QStringList &arguments);

// Runs the tool under `program` with `programArguments` before the tool's path, as
// "strace -o LOG quillet-tool ARGUMENTS" does.
ToolRun runToolUnder(const QString &program, const QStringList &programArguments,
                     const QStringList &arguments);

// Runs the tool with its standard output redirected as a shell redirects it: ">/dev/full" makes
// every write fail, ">&-" closes it.
ToolRun runToolWithOutput(const QString &redirection, const QStringList &arguments);

// Runs the tool with its standard output on a terminal (a pseudo-terminal of its own).
ToolRun runToolOnTerminal(const QStringList &arguments);

// The folder of the built tool, for a program such as git that finds it on the PATH.
QString toolFolder();

// How the tool's diagnostics about a file begin: "quillet-tool: FILE: ", in UTF-8.
QByteArray diagnosticAbout(const QString &file);

} // namespace Quillet
