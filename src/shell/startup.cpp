#include "startup.h"

#include "commands/editorstate.h"
#include "commands/interfacetext.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace Quillet {

void enterProgramFolder(EditorState &state, const QString &programFolder)
{
    QDir::setCurrent(programFolder);
    loadCatalogue(state.catalogueTable);
}

void keepNoSettings(const QString &throwawayFolder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, throwawayFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, throwawayFolder);
}

QString fromStartingFolder(const QString &parameter)
{
    if (parameter.isEmpty() || QDir::isAbsolutePath(parameter))
        return parameter;
    const QFileInfo here(QDir::current(), parameter);
    return here.exists() ? here.absoluteFilePath() : parameter;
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
    const QTemporaryDir throwawaySettings;
    keepNoSettings(throwawaySettings.path());
    const QStringList arguments = QCoreApplication::arguments();
    const QString parameter =
        fromStartingFolder(arguments.size() > 1 ? arguments.at(1) : QString());
    EditorState state;
    enterProgramFolder(state, QCoreApplication::applicationDirPath());

    MainWindow window(state);
    showEditorWindow(window, parameter);
    QApplication::exec();
    return 0;
}

} // namespace Quillet
