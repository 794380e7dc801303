#pragma once

#include "commands/editorstate.h"
#include "scriptedmainwindow.h"
#include "scriptedrequesters.h"
#include "testbytes.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace Quillet {

// The base of the window test classes: the state, the scripted requesters and the real window
// over them, with a fresh folder for the files of each test function. Every test function starts
// from the same clean state and closes its window in cleanup().
class WindowFixture : public QObject
{
    Q_OBJECT

protected:
    EditorState state;
    ScriptedRequesters requesters;
    std::unique_ptr<ScriptedMainWindow> window;
    std::unique_ptr<QTemporaryDir> folder;

    // Closes the window, empties both tables, forgets the document's name, gives the requesters
    // back as new and makes a new empty folder; false when the folder could not be made.
    bool resetWindowTest();
    // From a reset: a window over `entries` with `catalogue`, listed, shown and active.
    void openWindow(const EntryList &entries = {}, const EntryList &catalogue = {});
    // A window over the state as the test set it up, as start-up makes it: `parameter` opened as
    // the command-line document (none when empty), the full listing, shown and active.
    void startWindow(const QString &parameter = QString());

    QString pathOf(const QString &name) const { return folder->filePath(name); }
};

} // namespace Quillet
