// The benchmarks that must run as whole processes, each started fresh by scripts/bench:
//   files FOLDER      writes the tables the process cases use into FOLDER: the max table with
//                     random keys, the same with every hundredth value changed (for diff), the
//                     max table with namespaced keys and a typical table, and in
//                     FOLDER/languages the max table with three translations of it (for stats)
//   read FILE         reads a binary table into an empty table once and prints the page faults
//                     the read took beside the file's size in 4 KiB pages
//   editor [FILE]     starts the editor (with FILE as its parameter) and ends once the window
//                     is first shown
//   minimal           the floor of any start: a Qt Widgets window with a menu bar, a list view
//                     and a status bar, ended once shown

#include "commands/editorstate.h"
#include "formats/binaryformat.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "table/stringtable.h"
#include "tablegenerator.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringListModel>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace Quillet;

namespace {

void waitUntilShown(QWidget &window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the first paint
}

// Changes the value of every hundredth entry.
void changeSomeValues(StringTable &table)
{
    int number = 0;
    for (StringEntry *entry = table.firstEntry(); entry; entry = table.entryAfter(entry)) {
        if (++number % 100 == 0)
            entry->value.append(QStringLiteral(" (changed)"));
    }
}

// Translates every value but each hundredth, which stays as the reference has it, so that each
// value is compared with the reference's as a translation's is.
void translateValues(StringTable &table)
{
    int number = 0;
    for (StringEntry *entry = table.firstEntry(); entry; entry = table.entryAfter(entry)) {
        if (++number % 100 != 0)
            entry->value.prepend(QStringLiteral("\u00BB "));
    }
}

int writeFiles(const QString &folder)
{
    enum class Values { Generated, SomeChanged, Translated };
    const struct
    {
        const char *name;
        TableShape shape;
        Values values;
    } files[] = {
        {"max.txt.strings.bin", maxTable, Values::Generated},
        {"max-changed.txt.strings.bin", maxTable, Values::SomeChanged},
        {"max-namespaced.txt.strings.bin", maxNamespacedTable, Values::Generated},
        {"typical.txt.strings.bin", typicalTable, Values::Generated},
        {"languages/max.txt.strings.bin", maxTable, Values::Generated},
        {"languages/max-de.txt.strings.bin", maxTable, Values::Translated},
        {"languages/max-fr.txt.strings.bin", maxTable, Values::Translated},
        {"languages/max_pt_BR.txt.strings.bin", maxTable, Values::Translated},
    };
    for (const auto &file : files) {
        StringTable table;
        generateTable(table, file.shape);
        if (file.values == Values::SomeChanged)
            changeSomeValues(table);
        else if (file.values == Values::Translated)
            translateValues(table);
        const QString path = QDir(folder).filePath(QString::fromLatin1(file.name));
        if (!QDir().mkpath(QFileInfo(path).path()) || !writeBinaryTableToPath(path, table).ok) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

int readOnce(const QString &path)
{
    StringTable table;
    const long before = minorFaults();
    if (!readBinaryTable(path, table, false).ok)
        return 1;
    const long faults = minorFaults() - before;
    const qint64 pages = (QFileInfo(path).size() + 4095) / 4096;
    std::printf("%ld %lld\n", faults, static_cast<long long>(pages));
    return 0;
}

int startEditor(int argc, char **argv, const QString &parameter)
{
    QApplication application(argc, argv);
    EditorState state;
    enterProgramFolder(state, QCoreApplication::applicationDirPath());
    MainWindow window(state);
    showEditorWindow(window, parameter);
    waitUntilShown(window);
    return 0;
}

int startMinimalWindow(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Open"));
    file->addAction(QStringLiteral("Quit"));
    window.menuBar()->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Find"));
    QStringListModel model;
    auto *list = new QListView;
    list->setModel(&model);
    window.setCentralWidget(list);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(800, 600);
    window.show();
    waitUntilShown(window);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (std::strcmp(mode, "files") == 0 && argc == 3)
        return writeFiles(file);
    if (std::strcmp(mode, "read") == 0 && argc == 3)
        return readOnce(file);
    if (std::strcmp(mode, "editor") == 0 && argc <= 3)
        return startEditor(argc, argv, file);
    if (std::strcmp(mode, "minimal") == 0 && argc == 2)
        return startMinimalWindow(argc, argv);
    std::fprintf(stderr, "usage: %s files FOLDER | read FILE | editor [FILE] | minimal\n", argv[0]);
    return 2;
}
