#include "editorcommandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The generic options that QGuiApplication and QApplication take for every Qt program. They are
// accepted and passed on so that, say, "-platform wayland", "-style fusion" or the "-session" a
// session manager adds when it restores the window keep working as in any other Qt program.
constexpr std::array qtValueOptions{
    u"platform",        u"platformpluginpath", u"platformtheme", u"plugin",
    u"qwindowgeometry", u"qwindowicon",        u"qwindowtitle",  u"session",
    u"display",         u"geometry",           u"style",         u"stylesheet"};
constexpr std::array qtFlagOptions{u"reverse", u"widgetcount"};

QCommandLineOption hiddenOption(const char16_t *name, const QString &valueName)
{
    QCommandLineOption option(QString::fromUtf16(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Qt's options as QApplication reads them: each name with one dash, each value after its name.
QStringList qtArgumentsOf(const QCommandLineParser &parser)
{
    QStringList arguments;
    for (const char16_t *name : qtValueOptions) {
        for (const QString &value : parser.values(QString::fromUtf16(name)))
            arguments << u"-"_s + QString::fromUtf16(name) << value;
    }
    for (const char16_t *name : qtFlagOptions) {
        if (parser.isSet(QString::fromUtf16(name)))
            arguments << u"-"_s + QString::fromUtf16(name);
    }
    return arguments;
}

} // namespace

EditorCommandLine readEditorCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after a single dash ("-platform"), so a single dash starts a long
    // option here too; the editor's own options have a one-letter form of their own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    for (const char16_t *name : qtValueOptions)
        parser.addOption(hiddenOption(name, u"value"_s));
    for (const char16_t *name : qtFlagOptions)
        parser.addOption(hiddenOption(name, QString()));

    EditorCommandLine commandLine;
    if (!parser.parse(arguments)) {
        commandLine.request = EditorCommandLine::Request::UsageError;
        commandLine.error = parser.errorText();
    } else if (parser.isSet(helpOption)) {
        commandLine.request = EditorCommandLine::Request::ShowHelp;
    } else if (parser.isSet(versionOption)) {
        commandLine.request = EditorCommandLine::Request::ShowVersion;
    } else if (parser.positionalArguments().size() > 1) {
        commandLine.request = EditorCommandLine::Request::UsageError;
        commandLine.error = u"Only one FILE can be opened."_s;
    } else {
        commandLine.file = parser.positionalArguments().value(0);
        commandLine.qtArguments = qtArgumentsOf(parser);
    }
    return commandLine;
}

QString editorHelp()
{
    return u"Usage: quillet [OPTIONS] [--] [FILE]\n"
           "Edits Quillet string tables (.txt.strings.bin files) in a window.\n"
           "\n"
           "FILE is a .txt.strings.bin table to open or a UTF-16 .txt file to import; either\n"
           "ending may be in any letter case, and a file with any other ending is not\n"
           "loaded. A relative FILE is looked for first in the starting folder, the current\n"
           "folder quillet was started in, and only when no such file is there in the\n"
           "program's own folder. \"--\" ends the options, so a FILE whose name starts with\n"
           "\"-\" can follow it.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Show this help and exit.\n"
           "  -v, --version  Show the version and exit.\n"
           "Qt's generic options, such as -platform NAME, -style NAME and -reverse, are\n"
           "passed on to Qt.\n"
           "\n"
           "In the window (Help > Contents, F1, opens the help in the menus' language):\n"
           "  File   New Ctrl+N, Open Ctrl+O, Save Ctrl+S, Save As, Import Ctrl+I,\n"
           "         Export Ctrl+E, Merge, Quit Ctrl+Q\n"
           "  Edit   Undo Ctrl+Z, Redo Ctrl+Shift+Z or Ctrl+Y; while a reference table is\n"
           "         set: Store and next Ctrl+Alt+Return or Ctrl+Alt+Enter, the next or\n"
           "         previous entry that needs work Ctrl+J or Ctrl+Shift+J, copy the\n"
           "         reference's value Ctrl+B, suggestion 1, 2 or 3 Ctrl+1, Ctrl+2 or Ctrl+3\n"
           "  Tools  Search Ctrl+F, Find next F3, Find previous Shift+F3, Display all F5,\n"
           "         sorting, key case, duplicate keys, the reference table and its checks\n"
           "  Help   Contents F1, About Quillet\n"
           "  Ctrl+Return stores the fields into the selected entry (Modify),\n"
           "  Ctrl+Shift+Return adds them as a new entry (Add), and Alt+Up and Alt+Down\n"
           "  move the selected entry.\n"
           "\n"
           "Exit status: 0, or 2 on a usage error. See quillet(1) and quillet-tool(1).\n"_s;
}

} // namespace Quillet
