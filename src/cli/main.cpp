#include "quillettool.h"
#include "standardstreams.h"
#include "toolarguments.h"
#include "toolconsole.h"

#include "platform/replacementfile.h"
#include "quilletversion.h"

#include "table/stringtable.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

using namespace Quillet;

int main(int argc, char *argv[])
{
    const ClosedStreams closed = occupyClosedStandardStreams();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillet-tool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION_TEXT));
    // Ctrl+C or a kill in the middle of a write leaves no temporary file beside the output.
    removeReplacementFilesOnSignals();
    ToolConsole console(closed.output);
    const ToolArguments arguments = decodeToolArguments(argc, argv);
    for (const QString &name : arguments.unreadable)
        console.report(name, QStringLiteral("this name is not valid UTF-8, the encoding file names "
                                            "are read in, so no file can be opened or written "
                                            "under it; rename the file"));
    if (!arguments.unreadable.isEmpty())
        return ExitFailure;
    // The process ends right after its one command: its tables, and Qt's own state, are left to
    // the system instead of being taken apart piece by piece. The command has flushed standard
    // output; what the C streams still hold is flushed here.
    StringTable::leaveTablesToProcessEnd();
    const int status = runQuilletTool(arguments.texts, console);
    std::fflush(nullptr);
    std::_Exit(status);
}
