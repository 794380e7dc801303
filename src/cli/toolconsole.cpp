#include "toolconsole.h"

#include <cstdio>

namespace Quillet {

ToolConsole::ToolConsole()
{
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void ToolConsole::printLine(QStringView line)
{
    out.write(line.toUtf8().append('\n'));
}

void ToolConsole::report(const QString &file, const QString &reason)
{
    report(file + QStringLiteral(": ") + reason);
}

void ToolConsole::report(const QString &message)
{
    err.write((QStringLiteral("quillet-tool: ") + message).toUtf8().append('\n'));
}

bool ToolConsole::finishOutput()
{
    if (out.flush() && out.error() == QFileDevice::NoError)
        return true;
    report(QStringLiteral("standard output"), QStringLiteral("cannot write: ") + out.errorString());
    return false;
}

} // namespace Quillet
