#pragma once

#include <QStringList>

namespace Quillet {

class ToolConsole;

// Runs quillet-tool on its command line (program name first): picks the command, checks its
// options and arguments, answers --help and --version, and returns the exit status.
int runQuilletTool(const QStringList &arguments, ToolConsole &console);

} // namespace Quillet
