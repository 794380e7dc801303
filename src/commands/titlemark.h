#pragma once

#include <QString>

class EditorView;

// The program's name as the title and the About box show it: "Quillet v3.0".
QString programName();

// Unsaved changes are recorded only in the window title: "Quillet v3.0" or "Quillet v3.0*".
void setTitleMark(EditorView &view);
void clearTitleMark(EditorView &view);
// True when the title ends in "*".
bool hasTitleMark(const EditorView &view);
