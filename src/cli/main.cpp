/*
 * Entry point of quillet-tool. It sets up the standard streams, the Qt application and signal
 * cleanup of replacement files. It then decodes the raw arguments and hands them to runQuilletTool
 * with a console.
 */
#include "quillettool.h"
#include "standardstreams.h"
#include "toolarguments.h"
#include "toolconsole.h"

#include "platform/replacementfile.h"
#include "quilletversion.h"

#include <QCoreApplication>

using namespace Quillet;

int main(int argc, char *argv[])
{
    // This runs before QCoreApplication is created, and what it returns gives the console its
    // output.
    const ClosedStreams closed = occupyClosedStandardStreams();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillet-tool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION_TEXT));
    // Ctrl+C or a kill in the middle of a write leaves no temporary file beside the output.
    removeReplacementFilesOnSignals();
    ToolConsole console(closed.output);
    const ToolArguments arguments = decodeToolArguments(argc, argv);
    // Every undecodable name is reported before returning, so one run lists all of them rather
    // than only the first.
    for (const QString &name : arguments.unreadable)
        console.report(name, QStringLiteral("this name is not valid UTF-8, the encoding file names "
                                            "are read in, so no file can be opened or written "
                                            "under it; rename the file"));
    // If any name cannot be decoded, no command runs at all.
    if (!arguments.unreadable.isEmpty())
        return ExitFailure;
    return runQuilletTool(arguments.texts, console);
}
