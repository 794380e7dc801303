/*
 * Tests how readEditorCommandLine splits the arguments into a request, at most one file, and Qt's
 * own options. It also checks the help text and the start-up path that opens the named file. Each
 * row's arguments get a program name in front before parsing, as argv would have. The last test
 * runs enterProgramFolder and showEditorWindow against a scripted window, to show that a file
 * named like an option opens from the program folder when it follows --.
 */
#include "commands/editorstate.h"
#include "formats/binaryformat.h"
#include "scriptedmainwindow.h"
#include "scriptedrequesters.h"
#include "shell/editorcommandline.h"
#include "shell/startup.h"
#include "table/stringtable.h"
#include "testfixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

using Request = EditorCommandLine::Request;
// Registering Request lets it serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Request)

class TestEditorCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void request_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("qtArguments");
        const QString table = u"/tables/menu.txt.strings.bin"_s;
        const QStringList none;

        QTest::newRow("nothing") << none << Request::OpenEditor << QString() << none;
        QTest::newRow("a file") << QStringList{table} << Request::OpenEditor << table << none;
        // After --, every argument counts as a file name, even one that starts with a dash or
        // reads --help.
        QTest::newRow("a file named like an option, after --")
            << QStringList{u"--"_s, u"-x.txt.strings.bin"_s} << Request::OpenEditor
            << u"-x.txt.strings.bin"_s << none;
        QTest::newRow("--help after --")
            << QStringList{u"--"_s, u"--help"_s} << Request::OpenEditor << u"--help"_s << none;
        QTest::newRow("--help") << QStringList{u"--help"_s} << Request::ShowHelp << QString()
                                << none;
        // Help takes precedence over a file given before it, and the file is then left empty.
        QTest::newRow("-h with a file")
            << QStringList{table, u"-h"_s} << Request::ShowHelp << QString() << none;
        QTest::newRow("--version")
            << QStringList{u"--version"_s} << Request::ShowVersion << QString() << none;
        QTest::newRow("-v") << QStringList{u"-v"_s} << Request::ShowVersion << QString() << none;
        QTest::newRow("unknown option")
            << QStringList{u"--frobnicate"_s} << Request::UsageError << QString() << none;
        // Without --, a leading dash makes the argument an option, and an unknown one is a usage
        // error.
        QTest::newRow("a file named like an option, without --")
            << QStringList{u"-x.txt.strings.bin"_s} << Request::UsageError << QString() << none;
        QTest::newRow("two files")
            << QStringList{table, table} << Request::UsageError << QString() << none;
        // Qt's options pass through in order: -style=fusion is split into -style and fusion, and
        // -platform takes the next argument as its value, so the table is still taken as the file.
        QTest::newRow("Qt's options go to Qt")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-style=fusion"_s, u"-reverse"_s, table}
            << Request::OpenEditor << table
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s, u"-reverse"_s};
        // A two-dash Qt option is handed to Qt with a single dash.
        QTest::newRow("Qt's option with two dashes")
            << QStringList{u"--session"_s, u"abc"_s} << Request::OpenEditor << QString()
            << QStringList{u"-session"_s, u"abc"_s};
        // An option that needs a value but comes last is a usage error.
        QTest::newRow("Qt's option without its value")
            << QStringList{u"-platform"_s} << Request::UsageError << QString() << none;
    }

    void request()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, file);
        QFETCH(QStringList, qtArguments);

        const EditorCommandLine commandLine =
            readEditorCommandLine(QStringList{u"quillet"_s} + arguments);
        QCOMPARE(commandLine.request, request);
        QCOMPARE(commandLine.file, file);
        QCOMPARE(commandLine.qtArguments, qtArguments);
        // The error text is set exactly in the usage-error rows.
        QCOMPARE(commandLine.error.isEmpty(), request != Request::UsageError);
    }

    // --help says where a relative FILE is looked for, as fromStartingFolder and start-up look:
    // in the folder quillet was started in first, then in the program's own; and it fits a
    // terminal of 80 columns.
    void helpSaysWhereARelativeFileIsLookedFor()
    {
        const QString help = editorHelp();
        const qsizetype starting = help.indexOf(u"first in the starting folder"_s);
        const qsizetype program = help.indexOf(u"program's own folder"_s);
        QVERIFY(starting >= 0);
        QVERIFY(program > starting);
        // Every help line must fit in 80 columns; a failing line is printed.
        for (const QString &line : help.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // The start-up step opens what the command line names, a file whose name starts with "-"
    // included, taken from the program's folder as a relative name.
    void fileAfterDoubleDashOpens()
    {
        // enterProgramFolder changes the current folder, so the previous one is kept and restored
        // further down.
        const QString previousFolder = QDir::currentPath();
        QTemporaryDir programFolder;
        QVERIFY(programFolder.isValid());
        StringTable table;
        fillTable(table, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}});
        const WriteResult written =
            writeBinaryTableToPath(programFolder.filePath(u"-x.txt.strings.bin"_s), table);
        QVERIFY2(written.ok, qPrintable(written.error));

        EditorState state;
        enterProgramFolder(state, programFolder.path());
        ScriptedRequesters requesters;
        ScriptedMainWindow window(state, &requesters);
        showEditorWindow(
            window, readEditorCommandLine({u"quillet"_s, u"--"_s, u"-x.txt.strings.bin"_s}).file);
        // Restored before the checks, because a failing QCOMPARE returns at once and would
        // otherwise leave the folder changed for later tests.
        QDir::setCurrent(previousFolder);

        QCOMPARE(window.listedKeys(), (QStringList{u"a"_s, u"b"_s}));
        // The base is the file name without its .txt.strings.bin ending.
        QCOMPARE(state.documentBase, u"-x"_s);
        QCOMPARE(window.windowTitle(), plainTitle);
        QVERIFY(requesters.warnings.isEmpty());
    }
};

QTEST_MAIN(TestEditorCommandLine)
#include "tst_editorcommandline.moc"
