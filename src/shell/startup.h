#pragma once

#include <QString>

namespace Quillet {

class MainWindow;
struct EditorState;

// Makes `programFolder` the working folder, where the catalogue, the help file and a relative
// command-line parameter are looked for from then on, and reads the catalogue from it. A missing
// or unreadable catalogue leaves the catalogue table empty, so every text shows its key.
void enterProgramFolder(EditorState &state, const QString &programFolder);

// The start-up document step, the first full listing and the window shown, centred.
void showEditorWindow(MainWindow &window, const QString &parameter);

// Runs the editor on its command line: answers --help and --version, or reports a usage error, and
// otherwise builds the application, the state and the window, opens the command-line document,
// lists it and runs the event loop until the window closes. Returns the exit status: 0, or 2 on a
// usage error or when the help or version could not be written.
int runEditor(int argc, char *argv[]);

} // namespace Quillet
