/*
 * Measures peak resident memory by forking one child per case and reading the child's ru_maxrss
 * back through wait4. The first child only writes the max table into a temporary folder, so its
 * figure is ignored. The next two children start the editor, once without a parameter and once
 * with that file. The loaded figure is then compared with the empty figure plus one and a half
 * times the file's size.
 */
#include "peakmemory.h"

#include "commands/editorstate.h"
#include "formats/binaryformat.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "table/stringtable.h"
#include "tablegenerator.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillet {

namespace {

// Runs `work` in a child process and returns the child's peak resident set in KiB.
long peakKilobytesOf(const std::function<void()> &work)
{
    const pid_t child = fork();
    if (child == 0) {
        // _exit ends the child without running the parent's atexit handlers or static destructors
        // and without flushing stdio buffers it inherited.
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    // wait4 fills usage with the finished child's resource use alone; the status is not checked.
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

void startEditor(int argc, char **argv, const QString &parameter)
{
    QApplication application(argc, argv);
    EditorState state;
    enterProgramFolder(state, QCoreApplication::applicationDirPath());
    MainWindow window(state);
    showEditorWindow(window, parameter);
    // The event loop is spun until the window is exposed; the extra pass after it lets the first
    // paint happen.
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

void reportEditorPeakMemory(int argc, char **argv)
{
    QTemporaryDir folder;
    // The file outlives the child that writes it because it is on disk; the folder belongs to this
    // process and goes when the function returns.
    const QString file = folder.filePath(QStringLiteral("max.txt.strings.bin"));
    peakKilobytesOf([&] {
        StringTable table;
        generateTable(table, maxTable);
        if (!writeBinaryTableToPath(file, table).ok)
            qFatal("cannot write the max table");
    });
    const long empty = peakKilobytesOf([&] { startEditor(argc, argv, QString()); });
    const long loaded = peakKilobytesOf([&] { startEditor(argc, argv, file); });
    const long fileKilobytes = long(QFileInfo(file).size() / 1024);
    // The multiplication comes before the integer division. For example, with empty 102400 KiB and
    // a 20480 KiB file, the limit is 102400 + 30720 = 133120 KiB, which prints as 130.0 MB.
    const long limit = empty + 3 * fileKilobytes / 2;
    std::printf("editor peak memory: empty %.1f MB, with the max table %.1f MB (file %.1f MB); "
                "goal <= %.1f MB: %s\n\n",
                empty / 1024.0, loaded / 1024.0, fileKilobytes / 1024.0, limit / 1024.0,
                loaded <= limit ? "yes" : "NO");
}

} // namespace Quillet
