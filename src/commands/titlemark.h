#pragma once

#include <QString>

namespace Quillet {

class EditorView;

// The program's name as the title and the About box show it: "Quillet v" and the version.
QString programName();

// Unsaved changes are recorded only in the window title: the program name, with "*" after it while
// changes are unsaved.
void setTitleMark(EditorView &view);
void clearTitleMark(EditorView &view);
// True when the title ends in "*".
bool hasTitleMark(const EditorView &view);

} // namespace Quillet
