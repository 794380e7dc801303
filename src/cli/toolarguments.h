#pragma once

#include <QStringList>

namespace Quillet {

// The tool's command line as texts. To the system a file name is bytes; Qt reads and writes names
// in the system's encoding (UTF-8), so a name whose bytes are not valid there cannot be opened
// through Qt at all: it would be looked up under another name and reported missing. Such
// arguments are listed in `unreadable`, each shown with its bytes beyond printable ASCII as \xNN.
struct ToolArguments
{
    QStringList texts;
    QStringList unreadable;
};

ToolArguments decodeToolArguments(int argc, const char *const argv[]);

} // namespace Quillet
