#include "toolprocess.h"

#include <QProcess>

namespace Quillet {

namespace {

const QString toolPath = QStringLiteral(QUILLET_TOOL_PATH);

ToolRun runProgram(const QString &program, const QStringList &arguments,
                   const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    ToolRun run;
    if (!process.waitForFinished(60000))
        return run;
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

ToolRun runTool(const QStringList &arguments)
{
    return runProgram(toolPath, arguments);
}

ToolRun runTool(const QStringList &arguments, const QByteArray &input)
{
    return runProgram(toolPath, arguments, input);
}

ToolRun runToolOnFullDisk(int blocks, const QStringList &arguments)
{
    // An ignored signal stays ignored across exec, so the tool sees a failed write, not SIGXFSZ.
    return runProgram(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"),
                                  QStringLiteral("trap '' XFSZ; ulimit -f \"$0\"; exec \"$@\""),
                                  QString::number(blocks), toolPath} +
                          arguments);
}

ToolRun runToolUnder(const QString &program, const QStringList &programArguments,
                     const QStringList &arguments)
{
    return runProgram(program, programArguments + QStringList{toolPath} + arguments);
}

QByteArray diagnosticAbout(const QString &file)
{
    return (QStringLiteral("quillet-tool: ") + file + QStringLiteral(": ")).toUtf8();
}

} // namespace Quillet
