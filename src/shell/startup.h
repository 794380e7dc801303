#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace Quillet {

class MainWindow;
struct EditorState;

// Makes `programFolder` the working folder, where the help files and a relative command-line
// parameter that fromStartingFolder left relative are looked for from then on, and reads from it
// the catalogue for the user's interface languages, most wanted first (see chooseCatalogue), noting
// its language in the state for the help. A missing or unreadable catalogue leaves the catalogue
// table empty, so every text shows its key. Returns the language that Qt's own texts
// should speak: the catalogue's, or the user's first when the catalogue read has no language of its
// own (the administrator's file) or none was found.
QString enterProgramFolder(EditorState &state, const QString &programFolder,
                           const QStringList &uiLanguages = QLocale::system().uiLanguages());

// Has Qt show its own texts (the standard buttons, the file requester's views and menus, the
// fields' context menus) in `language`, from the translations installed with Qt. English, Qt's own,
// stays where Qt has no translation for the language. Replaces what an earlier call installed;
// needs the application object.
void installQtTranslation(const QString &language);

// Qt's file dialog writes its history and last folder into the user's QtProject.conf when it
// closes; the editor keeps no settings between runs, so this sends whatever Qt writes with user
// scope into `throwawayFolder` instead, which the caller removes at the end.
void keepNoSettings(const QString &throwawayFolder);

// A relative command-line path as the user meant it: from the folder the program was started in
// when such a file exists there; else unchanged, to be taken from the program's folder.
QString fromStartingFolder(const QString &parameter);

// The start-up document step, the first full listing and the window shown, centred.
void showEditorWindow(MainWindow &window, const QString &parameter);

// Runs the editor on its command line: answers --help and --version, or reports a usage error, and
// otherwise builds the application, the state and the window, opens the command-line document,
// lists it and runs the event loop until the window closes. Returns the exit status: 0, or 2 on a
// usage error or when the help or version could not be written.
int runEditor(int argc, char *argv[]);

} // namespace Quillet
