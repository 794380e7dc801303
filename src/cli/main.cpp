#include "quillettool.h"
#include "toolconsole.h"

#include "quilletversion.h"

#include <QCoreApplication>

using namespace Quillet;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillet-tool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION_TEXT));
    ToolConsole console;
    return runQuilletTool(QCoreApplication::arguments(), console);
}
