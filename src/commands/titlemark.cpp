/*
 * Builds the window title from the program name and version, and adds, removes or tests a trailing
 * "*" on it to mark unsaved changes.
 */
#include "titlemark.h"

#include "editorview.h"
#include "quilletversion.h"

namespace Quillet {

QString programName()
{
    return QStringLiteral("Quillet v" QUILLET_VERSION_TEXT);
}

void setTitleMark(EditorView &view)
{
    view.setTitle(programName() + u'*');
}

void clearTitleMark(EditorView &view)
{
    view.setTitle(programName());
}

bool hasTitleMark(const EditorView &view)
{
    return view.title().endsWith(u'*');
}

} // namespace Quillet
