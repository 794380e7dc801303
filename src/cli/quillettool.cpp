#include "quillettool.h"

#include "tablefile.h"
#include "toolcommand.h"
#include "toolconsole.h"

#include <QCoreApplication>

#include <utility>

namespace Quillet {

namespace {

QList<ToolCommand> allCommands()
{
    return {dumpCommand(),   convertCommand(), sortCommand(),      dedupeCommand(), mergeCommand(),
            diffCommand(),   checkCommand(),   syncCommand(),      statsCommand(),  exportCommand(),
            importCommand(), merge3Command(),  installGitCommand()};
}

QString optionNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" ") + option.valueName();
    return text;
}

QString usageOf(const ToolCommand &command)
{
    return QStringLiteral("quillet-tool ") + command.name + QStringLiteral(" ") + command.synopsis;
}

// The help fits a terminal of 80 columns.
constexpr qsizetype helpWidth = 80;
// Where the description of a command's option or argument starts, after the command's indent, and
// that of an option of the tool itself, after its own.
constexpr qsizetype nameColumnWidth = 22;
constexpr qsizetype optionColumnWidth = 17;

// Puts `words` into lines of at most helpWidth columns, one space apart (a word longer than a line
// stands alone on its own); the first line starts with `firstPrefix`, the others with spaces of
// the same width.
QString wrappedWords(const QString &firstPrefix, const QStringList &words)
{
    const QString indent(firstPrefix.size(), QChar(u' '));
    QString result;
    QString line = firstPrefix;
    for (const QString &word : words) {
        if (line.size() > indent.size() && line.size() + 1 + word.size() > helpWidth) {
            result += line + QStringLiteral("\n");
            line = indent;
        }
        if (line.size() > indent.size())
            line += QChar(u' ');
        line += word;
    }
    return result + line + QStringLiteral("\n");
}

// `text` broken at its spaces into lines as wrappedWords() makes them.
QString wrapped(const QString &firstPrefix, const QString &text)
{
    return wrappedWords(firstPrefix, text.split(QChar(u' '), Qt::SkipEmptyParts));
}

// A synopsis split at the spaces between its parts, so that a bracketed part such as
// "[--fill empty|reference]" is never broken across lines.
QStringList synopsisParts(const QString &synopsis)
{
    QStringList parts(QString{});
    int depth = 0;
    for (const QChar unit : synopsis) {
        if (unit == u' ' && depth == 0) {
            if (!parts.constLast().isEmpty())
                parts.append(QString());
            continue;
        }
        depth += unit == u'[' ? 1 : unit == u']' ? -1 : 0;
        parts.last() += unit;
    }
    if (parts.constLast().isEmpty())
        parts.removeLast();
    return parts;
}

// One option or argument: its name, then its description from `nameWidth` columns on, at least
// two spaces after the name; a name too long for that stands on a line of its own.
QString describedName(const QString &indent, const QString &name, qsizetype nameWidth,
                      const QString &description)
{
    if (name.size() + 2 <= nameWidth)
        return wrapped(indent + name.leftJustified(nameWidth), description);
    return indent + name + QStringLiteral("\n") +
           wrapped(indent + QString(nameWidth, QChar(u' ')), description);
}

// A command's usage line, then its description, arguments and options.
QString commandHelp(const ToolCommand &command)
{
    const QString indent = QStringLiteral("      ");
    QString text =
        wrappedWords(QStringLiteral("  quillet-tool ") + command.name + QStringLiteral(" "),
                     synopsisParts(command.synopsis));
    text += wrapped(indent, command.description);
    for (const auto &[name, description] : command.arguments)
        text += describedName(indent, name, nameColumnWidth, description);
    for (const QCommandLineOption &option : command.options)
        text += describedName(indent, optionNames(option), nameColumnWidth, option.description());
    return text;
}

QString toolHelp()
{
    QString text =
        QStringLiteral("Usage: quillet-tool COMMAND [OPTIONS] FILE...\n"
                       "Works on Quillet string tables without the editor, for batch jobs, CI and "
                       "git.\n"
                       "A file's format is chosen by its ending, letters A-Z in any case:\n") +
        formatsHelp() + QStringLiteral("\nCommands:\n");
    for (const ToolCommand &command : allCommands())
        text += commandHelp(command) + QStringLiteral("\n");
    const QString paragraphs[] = {
        QStringLiteral("Every output is written atomically to exactly the path given; a failure "
                       "leaves the old file whole. No writer writes a table its format's reader "
                       "would refuse (more than 32767 entries, or a key or value longer than 32767 "
                       "units). A rewrite of an input is known by the file, whatever its name; "
                       "what the table lacks of it (comments, stray lines, data past the announced "
                       "entries) is kept unless --allow-lossy."),
        QStringLiteral("Results go to standard output; errors and diagnostics go to standard error "
                       "as \"quillet-tool: FILE: reason\". When the table goes to standard output, "
                       "results go to standard error. Keys, values and file names are printed with "
                       "terminal controls and bidirectional overrides escaped as \\u and four hex "
                       "digits (\\u001B, \\u202E)."),
        QStringLiteral("Exit status: 0 on success; 1 when diff finds differences, check finds "
                       "problems, stats a file without a language tag, import skips a unit or "
                       "merge3 meets a conflict; "
                       "2 on a usage error, an unreadable or "
                       "damaged input, or an output that could not be written.")};
    for (const QString &paragraph : paragraphs)
        text += wrapped(QString(), paragraph) + QStringLiteral("\n");
    text += wrapped(QString(), QStringLiteral("A file named \"-\" is standard input where a "
                                              "command reads and standard output where it writes; "
                                              "as it has no ending, its format is given with "
                                              "--from or --to (bin, txt or json), e.g."));
    text += QStringLiteral("  git show HEAD:a.txt.strings.bin | quillet-tool dump --from bin -\n"
                           "  quillet-tool convert --from bin - --to json - < a.txt.strings.bin\n"
                           "\nOptions:\n");
    const std::pair<QString, QString> options[] = {
        {QStringLiteral("-h, --help"),
         QStringLiteral("Show this help, or a command's help after its name.")},
        {QStringLiteral("-v, --version"), QStringLiteral("Show the version.")},
        {QStringLiteral("--from FORMAT"),
         QStringLiteral("After a command: the format of standard input (bin, txt or json).")},
        {QStringLiteral("--to FORMAT"),
         QStringLiteral("After a command: the format of standard output (bin, txt or json).")},
        {QStringLiteral("--force"),
         QStringLiteral("For the commands that write a table: write a binary or .txt table to "
                        "standard output even when it is a terminal, and replace a file that "
                        "would not keep its owner, group or other names, or is read-only.")}};
    for (const auto &[names, description] : options)
        text += describedName(QStringLiteral("  "), names, optionColumnWidth, description);
    return text;
}

int usageError(ToolConsole &console, const QString &message)
{
    console.report(message + QStringLiteral(" (see quillet-tool --help)"));
    return ExitFailure;
}

// A command called the wrong way: what is wrong, then that command's usage alone.
int commandUsageError(ToolConsole &console, const ToolCommand &command, const QString &message)
{
    console.report(command.name + QStringLiteral(": ") + message);
    console.report(QStringLiteral("usage: ") + usageOf(command) +
                   QStringLiteral(" (see quillet-tool ") + command.name +
                   QStringLiteral(" --help)"));
    return ExitFailure;
}

QCommandLineOption fromOption()
{
    return QCommandLineOption(QStringLiteral("from"),
                              QStringLiteral("The format of standard input, named \"-\"."),
                              QStringLiteral("FORMAT"));
}

QCommandLineOption toOption()
{
    return QCommandLineOption(QStringLiteral("to"),
                              QStringLiteral("The format of standard output, named \"-\"."),
                              QStringLiteral("FORMAT"));
}

// Takes --from and --to; false (and a usage error) when one names no format.
bool takeStreamFormats(const QCommandLineParser &parser, const ToolCommand &command,
                       ToolConsole &console)
{
    std::optional<TableFormat> formats[2];
    const QCommandLineOption options[2] = {fromOption(), toOption()};
    for (int i = 0; i < 2; ++i) {
        if (!parser.isSet(options[i]))
            continue;
        formats[i] = tableFormatNamed(parser.value(options[i]));
        if (!formats[i]) {
            commandUsageError(console, command,
                              QStringLiteral("unknown format \"") + parser.value(options[i]) +
                                  QStringLiteral("\" (bin, txt or json)"));
            return false;
        }
    }
    setStandardStreamFormats(formats[0], formats[1]);
    // Only a command that is told the format of files named without an ending sets it.
    setFormatOfFilesWithoutEnding(std::nullopt);
    return true;
}

// An option given twice that takes one value or none: which of the two was meant is anyone's guess.
QString repeatedOption(const QCommandLineParser &parser, const ToolCommand &command)
{
    QStringList seen;
    for (const QString &found : parser.optionNames()) {
        QString name = found;
        for (const QCommandLineOption &option : command.options) {
            if (option.names().contains(found))
                name = option.names().constLast();
        }
        if (command.repeatableOptions.contains(name))
            continue;
        if (seen.contains(name))
            return (found.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + found +
                   QStringLiteral(" is given twice");
        seen.append(name);
    }
    return {};
}

// A file named by its ending in another format than `option` gives standard streams: the option
// would be taken to change how the file is read or written, which it does not.
QString contradictedStreamFormat(const QCommandLineParser &parser, const QCommandLineOption &option,
                                 const QStringList &paths)
{
    if (!parser.isSet(option))
        return {};
    const std::optional<TableFormat> given = tableFormatNamed(parser.value(option));
    for (const QString &path : paths) {
        const std::optional<TableFormat> named = tableFormatOf(path);
        if (isStandardStream(path) || !named || named == given)
            continue;
        return QStringLiteral("--") + option.names().constFirst() + QStringLiteral(" ") +
               parser.value(option) + QStringLiteral(" gives the format of \"-\" alone, but ") +
               path + QStringLiteral(" is ") + formatName(*named) + QStringLiteral(" by its name");
    }
    return {};
}

// What makes the command line contradict itself, once its arguments have been counted.
QString contradictionIn(const QCommandLineParser &parser, const ToolCommand &command,
                        const CommandFiles &files)
{
    if (const QString repeated = repeatedOption(parser, command); !repeated.isEmpty())
        return repeated;
    if (files.inputs.count(QStringLiteral("-")) > 1)
        return QStringLiteral("standard input (\"-\") is named twice, but can be read only once");
    if (const QString from = contradictedStreamFormat(parser, fromOption(), files.inputs);
        !from.isEmpty())
        return from;
    return contradictedStreamFormat(parser, toOption(), files.outputs);
}

int runCommand(const ToolCommand &command, const QStringList &arguments, ToolConsole &console)
{
    QCommandLineParser parser;
    const QCommandLineOption helpOption = parser.addHelpOption();
    parser.addOptions(command.options);
    parser.addOptions({fromOption(), toOption()});
    if (!parser.parse(arguments))
        return commandUsageError(console, command, parser.errorText());
    if (!takeStreamFormats(parser, command, console))
        return ExitFailure;
    if (parser.isSet(helpOption)) {
        console.printLine(QString(QStringLiteral("Usage:\n") + commandHelp(command)).trimmed());
        return console.finishOutput() ? ExitSuccess : ExitFailure;
    }
    const qsizetype count = parser.positionalArguments().size();
    if (count < command.minimumArguments ||
        (command.maximumArguments >= 0 && count > command.maximumArguments))
        return commandUsageError(console, command,
                                 count < command.minimumArguments
                                     ? QStringLiteral("too few files")
                                     : QStringLiteral("too many files"));
    const CommandFiles files =
        command.files ? command.files(parser) : CommandFiles{parser.positionalArguments(), {}};
    if (const QString contradiction = contradictionIn(parser, command, files);
        !contradiction.isEmpty())
        return commandUsageError(console, command, contradiction);
    // A script reading the table from standard output must find the table alone there.
    if (files.outputs.contains(QStringLiteral("-")))
        console.sendResultsToStandardError();
    const int status = command.run(parser, console);
    return console.finishOutput() ? status : ExitFailure;
}

} // namespace

int runQuilletTool(const QStringList &arguments, ToolConsole &console)
{
    // The first positional argument names the command; everything after it is the command's own,
    // options included, and goes to a parser that knows that command's options.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    if (!parser.parse(arguments))
        return usageError(console, parser.errorText());
    if (parser.isSet(helpOption) || parser.isSet(versionOption)) {
        console.printLine(parser.isSet(helpOption) ? toolHelp().trimmed()
                                                   : QStringLiteral("quillet-tool ") +
                                                         QCoreApplication::applicationVersion());
        return console.finishOutput() ? ExitSuccess : ExitFailure;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(console, QStringLiteral("no command given"));
    for (const ToolCommand &command : allCommands()) {
        if (command.name == positional.first())
            return runCommand(command, QStringList{arguments.first()} + positional.mid(1), console);
    }
    return usageError(console, QStringLiteral("unknown command \"") + positional.first() +
                                   QStringLiteral("\""));
}

} // namespace Quillet
