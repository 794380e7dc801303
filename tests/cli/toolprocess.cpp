/*
 * Starts the built tool, whose path comes from the QUILLET_TOOL_PATH build definition, as a child
 * process and collects its exit code and both output streams in a ToolRun. The public runners
 * differ only in how they wrap the tool: run directly, run behind /bin/sh for a file-size limit or
 * a redirection, run behind another program, or given a pseudo-terminal as standard output. All of
 * them go through runProgram, which feeds the input, closes standard input and waits for the end.
 */
#include "toolprocess.h"

#include <QFileInfo>
#include <QProcess>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace Quillet {

namespace {

const QString toolPath = QStringLiteral(QUILLET_TOOL_PATH);

ToolRun runProgram(const QString &program, const QStringList &arguments,
                   const QByteArray &input = {}, const std::function<void()> &inChild = {})
{
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    // Closing the write channel, even after empty input, gives the tool end of file at once
    // instead of a standard input that never ends.
    process.write(input);
    process.closeWriteChannel();
    ToolRun run;
    // A run still going after 60 seconds comes back with exit code -1 and no output.
    if (!process.waitForFinished(60000))
        return run;
    // A crash or a signal leaves exitCode at -1, so any comparison with 0, 1 or 2 fails.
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

// The block count is passed as $0 of the sh -c script, so "$@" is the tool and its arguments and
// exec replaces the shell with it.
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

ToolRun runToolWithOutput(const QString &redirection, const QStringList &arguments)
{
    // Here "sh" fills $0, so "$@" is the tool with its arguments, and the redirection applies only
    // to the exec'd tool.
    return runProgram(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"),
                                  QStringLiteral("exec \"$@\" ") + redirection,
                                  QStringLiteral("sh"), toolPath} +
                          arguments);
}

ToolRun runToolOnTerminal(const QStringList &arguments)
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    // Any failure to get a pseudo-terminal returns a default ToolRun with exit code -1.
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
        return {};
    const QByteArray name(ptsname(terminal));
    // The modifier runs in the child between fork and exec, so only the tool's standard output is
    // moved onto the terminal side; the master stays open in the parent until the run ends.
    const ToolRun run = runProgram(toolPath, arguments, {}, [&name] {
        const int side = ::open(name.constData(), O_RDWR | O_NOCTTY);
        if (side >= 0)
            ::dup2(side, STDOUT_FILENO);
    });
    ::close(terminal);
    return run;
}

QString toolFolder()
{
    return QFileInfo(toolPath).absolutePath();
}

QByteArray diagnosticAbout(const QString &file)
{
    return (QStringLiteral("quillet-tool: ") + file + QStringLiteral(": ")).toUtf8();
}

} // namespace Quillet
