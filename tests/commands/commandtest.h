#pragma once

#include "commands/editor.h"
#include "commands/editorstate.h"
#include "fakeeditorview.h"

#include <QObject>

namespace Quillet {

// The base of the command test classes: the editor with the state and the in-memory view it works
// on, kept across the test functions and reset before each one.
class CommandTest : public QObject
{
    Q_OBJECT

protected:
    EditorState state;
    FakeEditorView view;
    Editor editor{state, view};

    // Empties both tables, forgets the document's name and the chosen file, and gives the view
    // back as new, so no test sees what the one before it left.
    void resetEditor();
};

} // namespace Quillet
