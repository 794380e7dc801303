#include "formats/atomicfilewriter.h"
#include "terminaltext.h"
#include "toolcommand.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QCommandLineOption globalOption()
{
    return QCommandLineOption(u"global"_s, u"Write the user's git configuration instead, for every "
                                           "repository, and leave .gitattributes alone."_s);
}

// What git is told: dump shows a table in a diff, merge3 merges one. git puts a table's path after
// the textconv command as it is, so "--" keeps a name such as "-o.txt.strings.bin" from being
// read as an option. %P, the table's own name, gives the format of the temporary copies git
// merges, whose names end in none.
const std::pair<QString, QString> gitSettings[] = {
    {u"diff.quillet.textconv"_s, u"quillet-tool dump --"_s},
    {u"merge.quillet.name"_s, u"Quillet table merge"_s},
    {u"merge.quillet.driver"_s, u"quillet-tool merge3 %O %A %B -o %A --name %P"_s},
};

const QString attributesLine = u"*.txt.strings.bin diff=quillet merge=quillet"_s;

struct GitRun
{
    bool started = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs git with `arguments`, as a program and never through a shell, and waits for it.
GitRun runGit(const QStringList &arguments)
{
    QProcess git;
    git.start(u"git"_s, arguments);
    GitRun run;
    run.started = git.waitForStarted(-1);
    if (!run.started) {
        run.err = git.errorString();
        return run;
    }
    git.closeWriteChannel();
    git.waitForFinished(-1);
    if (git.exitStatus() == QProcess::NormalExit)
        run.exitCode = git.exitCode();
    run.out = QString::fromUtf8(git.readAllStandardOutput());
    run.err = QString::fromUtf8(git.readAllStandardError()).trimmed();
    return run;
}

// Whether git ran and succeeded; reports why not.
bool ranWell(const GitRun &run, ToolConsole &console)
{
    if (!run.started)
        console.report(u"git"_s,
                       u"cannot run git (is it installed and on the PATH?): "_s + run.err);
    else if (run.exitCode != 0)
        console.report(u"git"_s, run.err.isEmpty() ? u"git failed"_s : run.err);
    return run.started && run.exitCode == 0;
}

// Sets each of gitSettings in `scope` (--local or --global) that does not hold its value yet.
bool writeSettings(const QString &scope, ToolConsole &console)
{
    for (const auto &[name, value] : gitSettings) {
        const GitRun current = runGit({u"config"_s, scope, u"--get"_s, name});
        if (!current.started || (current.exitCode != 0 && current.exitCode != 1))
            return ranWell(current, console);
        const QString line = name + u" = "_s + value;
        const QString found = current.out.endsWith(u'\n') ? current.out.chopped(1) : current.out;
        if (current.exitCode == 0 && found == value) {
            console.printLine(QString(u"already set: "_s + line));
            continue;
        }
        // --replace-all: a setting given more than once becomes this one alone.
        if (!ranWell(runGit({u"config"_s, scope, u"--replace-all"_s, name, value}), console))
            return false;
        console.printLine(QString(u"set "_s + line));
    }
    return true;
}

// Adds attributesLine to the .gitattributes file at the top of the work tree unless a line of it
// says exactly that.
bool writeAttributes(const QString &top, ToolConsole &console)
{
    const QString path = QDir(top).filePath(u".gitattributes"_s);
    QFile file(path);
    QByteArray bytes;
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            console.report(path, file.errorString());
            return false;
        }
        bytes = file.readAll();
        for (const QByteArray &line : bytes.split('\n')) {
            if (line.trimmed() == attributesLine.toUtf8()) {
                console.printLine(
                    QString(u"already in "_s + singleLineText(path) + u": "_s + attributesLine));
                return true;
            }
        }
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += '\n';
    bytes += attributesLine.toUtf8() + '\n';
    const WriteResult result = writeFileAtomically(
        path, [&bytes](QIODevice &device) { return writeAll(device, bytes.data(), bytes.size()); });
    if (!result.ok) {
        console.report(path, result.error);
        return false;
    }
    console.printLine(QString(u"added to "_s + singleLineText(path) + u": "_s + attributesLine));
    return true;
}

} // namespace

ToolCommand installGitCommand()
{
    ToolCommand command;
    command.name = u"install-git"_s;
    command.synopsis = u"[--global]"_s;
    command.description =
        u"Sets git up to show tables through dump and merge them through merge3: writes "
        "diff.quillet.textconv, merge.quillet.name and merge.quillet.driver into the "
        "configuration of the repository the current folder is in, and adds \"" +
        attributesLine +
        u"\" to the .gitattributes file at the top of its work tree. Prints what it wrote; what "
        "is already there is left alone. git runs quillet-tool from the PATH."_s;
    command.options = {globalOption()};
    command.files = [](const QCommandLineParser &) {
        return CommandFiles{};
    };
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        if (parser.isSet(globalOption()))
            return writeSettings(u"--global"_s, console) ? ExitSuccess : ExitFailure;
        const GitRun top = runGit({u"rev-parse"_s, u"--show-toplevel"_s});
        if (top.started && top.exitCode != 0) {
            console.report(QDir::currentPath(),
                           u"not in a git work tree; run install-git in one, or give --global "
                           "(git: "_s +
                               top.err + u")"_s);
            return ExitFailure;
        }
        if (!ranWell(top, console))
            return ExitFailure;
        return writeSettings(u"--local"_s, console) && writeAttributes(top.out.trimmed(), console)
                   ? ExitSuccess
                   : ExitFailure;
    };
    return command;
}

} // namespace Quillet
