#pragma once

#include "commands/editor.h"
#include "commands/editorstate.h"
#include "fakeeditorview.h"
#include "scriptedrequesters.h"

#include <QObject>

namespace Quillet {

// The base of the command test classes: the editor with the state, the in-memory view and the
// scripted requesters it works with, kept across the test functions and reset before each one.
class CommandTest : public QObject
{
    Q_OBJECT

protected:
    EditorState state;
    FakeEditorView view;
    ScriptedRequesters requesters;
    Editor editor{state, view, view, requesters};

    // Empties both tables, forgets the document's name and the reference, and gives the view and
    // the requesters back as new, so no test sees what the one before it left.
    void resetEditor();
};

} // namespace Quillet
