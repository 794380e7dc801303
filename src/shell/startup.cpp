#include "startup.h"

#include "commands/editorstate.h"
#include "commands/interfacetext.h"
#include "commands/systemdictionaries.h"
#include "editorcommandline.h"
#include "mainwindow.h"
#include "quilletversion.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

constexpr int usageErrorStatus = 2;

// The name that finds the translator of Qt's own texts again, to replace it.
constexpr char16_t qtTranslatorName[] = u"quillet-qt-translation";

// Writes `text` whole to `stream`; false when it could not, as on a full disk.
bool printText(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) ==
               size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

// argc and argv for QApplication, which refers to both for its whole life. They hold the
// program's name and Qt's own options only, so a document named like a Qt option stays a document.
class ApplicationArguments
{
public:
    ApplicationArguments(const char *programName, const QStringList &qtArguments)
    {
        bytes.append(QByteArray(programName));
        for (const QString &argument : qtArguments)
            bytes.append(argument.toLocal8Bit());
        for (QByteArray &argument : bytes)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        count = int(bytes.size());
    }

    int count = 0;
    char **values() { return pointers.data(); }

private:
    QList<QByteArray> bytes;
    std::vector<char *> pointers;
};

// Opens the window and runs the event loop until it closes.
int openEditor(const char *programName, const EditorCommandLine &commandLine)
{
    ApplicationArguments arguments(programName, commandLine.qtArguments);
    QApplication application(arguments.count, arguments.values());
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    // Lets desktops match the window with quillet.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quillet"));
    const QTemporaryDir throwawaySettings;
    keepNoSettings(throwawaySettings.path());
    const QString file = fromStartingFolder(commandLine.file);
    EditorState state;
    installQtTranslation(enterProgramFolder(state, QCoreApplication::applicationDirPath()));

    MainWindow window(state);
    window.editor().spelling().useDictionaries(std::make_unique<SystemDictionaries>());
    showEditorWindow(window, file);
    QApplication::exec();
    return 0;
}

} // namespace

QString enterProgramFolder(EditorState &state, const QString &programFolder,
                           const QStringList &uiLanguages)
{
    QDir::setCurrent(programFolder);
    const CatalogueChoice choice = loadCatalogue(state.catalogueTable, uiLanguages, programFolder);
    state.catalogueLanguage = choice.language;
    return choice.language.isEmpty() ? catalogueLanguages(uiLanguages).value(0) : choice.language;
}

void installQtTranslation(const QString &language)
{
    QCoreApplication *application = QCoreApplication::instance();
    const QString name = QString::fromUtf16(qtTranslatorName);
    delete application->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly);
    if (language.isEmpty())
        return;
    // Owned by the application, so it lives as long as the texts it translates.
    auto *translator = new QTranslator(application);
    translator->setObjectName(name);
    if (translator->load(QLocale(language), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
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
    window.editor().document().openStartupDocument(parameter);
    window.editor().listing().displayAll();
    window.show();
    window.centreOnScreen();
}

int runEditor(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const EditorCommandLine commandLine = readEditorCommandLine(arguments);
    switch (commandLine.request) {
    case EditorCommandLine::Request::ShowHelp:
        return printText(stdout, editorHelp()) ? 0 : usageErrorStatus;
    case EditorCommandLine::Request::ShowVersion:
        return printText(stdout, u"quillet " QUILLET_VERSION_TEXT "\n"_s) ? 0 : usageErrorStatus;
    case EditorCommandLine::Request::UsageError:
        printText(stderr, QString(u"quillet: "_s + commandLine.error + u"\n\n"_s + editorHelp()));
        return usageErrorStatus;
    case EditorCommandLine::Request::OpenEditor:
        break;
    }
    return openEditor(argv[0], commandLine);
}

} // namespace Quillet
