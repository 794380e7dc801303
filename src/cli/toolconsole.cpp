#include "toolconsole.h"

#include "terminaltext.h"

namespace Quillet {

namespace {

// The standard streams by their descriptors, which are 1 and 2 on every system Qt runs on. Opened
// by descriptor, a write goes straight to the system, and a failed one reports the system's own
// reason ("Bad file descriptor" for a closed stream, "No space left on device").
constexpr int standardOutput = 1;
constexpr int standardError = 2;

} // namespace

ToolConsole::ToolConsole(bool outputClosed) : outputClosed(outputClosed)
{
    if (!outputClosed)
        out.open(standardOutput, QIODevice::WriteOnly);
    err.open(standardError, QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void ToolConsole::printLine(QStringView line)
{
    results().write(line.toUtf8().append('\n'));
}

void ToolConsole::report(const QString &file, const QString &reason)
{
    report(file + QStringLiteral(": ") + reason);
}

void ToolConsole::report(const QString &message)
{
    err.write((QStringLiteral("quillet-tool: ") + singleLineText(message)).toUtf8().append('\n'));
}

bool ToolConsole::finishOutput()
{
    // A command that wrote nothing to a closed standard output lost nothing.
    const bool lost =
        outputClosed ? closedOut.writeTried() : !out.flush() || out.error() != QFileDevice::NoError;
    if (!lost)
        return true;
    const QString cause = outputClosed ? closedOut.errorString() : out.errorString();
    QString written;
    if (tableToOutput)
        written = QStringLiteral("; the table was not written whole");
    else if (writtenTable.isEmpty())
        written = QStringLiteral("; what was to be printed is lost or incomplete");
    else
        written = QStringLiteral("; the table was written to ") + writtenTable +
                  QStringLiteral(", only what was to be printed is lost or incomplete");
    report(QStringLiteral("standard output"), QStringLiteral("cannot write: ") + cause + written);
    return false;
}

} // namespace Quillet
