#include "editor.h"

#include "tools/textmatch.h"

namespace Quillet {

void Editor::displayAll()
{
    view.showEntries(allEntries());
    view.setKeyText(QString());
    view.setValueText(QString());
    updateStatusCounter();
}

void Editor::searchCommand()
{
    const QString searchText = view.askSearchText(text(u"WINDOW_INPUT"), text(u"TEXT_INPUT"));
    if (!searchText.isEmpty())
        searchEntries(searchText);
}

void Editor::searchEntries(const QString &searchText)
{
    const QString needle = lowerText(searchText);
    QList<StringEntry *> matches;
    state.documentTable.rewind();
    while (StringEntry *entry = state.documentTable.next()) {
        if (entryMatches(*entry, needle))
            matches.append(entry);
    }
    view.showEntries(matches);
    view.setKeyText(QString());
    view.setValueText(QString());
    updateStatusCounter();
}

void Editor::updateStatusCounter()
{
    view.setStatusText(QString::number(view.entryCount()) + u'/' +
                       QString::number(state.documentTable.size()));
}

} // namespace Quillet
