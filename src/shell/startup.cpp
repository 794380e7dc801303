#include "startup.h"

#include "commands/editorstate.h"
#include "formats/binaryformat.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDir>

namespace Quillet {

void enterProgramFolder(EditorState &state, const QString &programFolder)
{
    QDir::setCurrent(programFolder);
    static_cast<void>(
        readBinaryTable(QString::fromUtf16(catalogueFileName), state.catalogueTable, false));
}

void showEditorWindow(MainWindow &window, const QString &parameter)
{
    window.editor().openStartupDocument(parameter);
    window.editor().displayAll();
    window.show();
    window.centreOnScreen();
}

int runEditor(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    // Lets desktops match the window with quillet.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quillet"));
    EditorState state;
    enterProgramFolder(state, QCoreApplication::applicationDirPath());

    MainWindow window(state);
    const QStringList arguments = QCoreApplication::arguments();
    showEditorWindow(window, arguments.size() > 1 ? arguments.at(1) : QString());
    QApplication::exec();
    return 0;
}

} // namespace Quillet
