#include "editor.h"

#include "interfacetext.h"
#include "titlemark.h"

namespace Quillet {

Editor::Editor(EditorState &state, EditorView &view) : state(state), view(view)
{}

QString Editor::text(QStringView key)
{
    return interfaceText(state.catalogueTable, key);
}

void Editor::reportWriteFailure(QStringView textKey, const QString &fileName, const QString &reason)
{
    view.showWarning(text(u"WINDOW_ERROR"), text(textKey) + u'\n' + fileName + u'\n' + reason);
}

QList<StringEntry *> Editor::allEntries()
{
    QList<StringEntry *> entries;
    entries.reserve(state.documentTable.size());
    state.documentTable.rewind();
    while (StringEntry *entry = state.documentTable.next())
        entries.append(entry);
    return entries;
}

void Editor::showHelp()
{
    // Relative to the working folder, which start-up made the program's own.
    view.openWithDefaultApplication(QStringLiteral("README.txt"));
}

void Editor::showAbout()
{
    view.showInformation(text(u"WINDOW_ABOUT"), programName() + text(u"TEXT_ABOUT"));
}

} // namespace Quillet
