#include "editor.h"

#include "titlemark.h"
#include "tools/duplicatekeys.h"

namespace Quillet {

void Editor::sortTable(SortDirection direction)
{
    const int selected = view.selectedIndex();
    const StringEntry *remembered = selected >= 0 ? view.entryAt(selected) : nullptr;
    sortEntries(state.documentTable, direction);
    const QList<StringEntry *> entries = allEntries();
    view.showEntries(entries);
    // Re-selecting from code raises no list event, so the fields keep what they showed; the
    // status counter is left alone too, even when the list showed a search before.
    if (remembered)
        view.selectIndex(int(entries.indexOf(remembered)));
    setTitleMark(view);
}

void Editor::removeDuplicates()
{
    if (removeDuplicateKeys(state.documentTable) > 0)
        setTitleMark(view);
    displayAll();
}

} // namespace Quillet
