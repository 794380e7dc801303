/*
 * Fills the entry list with the whole document table, or with just the entries that pass a test,
 * and moves the selection to the next or previous entry matching the last search. Every filtered
 * listing goes through showListing, which walks the table from its start, replaces the list,
 * empties the fields and refreshes the counter. The search text is kept in lastSearchText so
 * findNext can reuse it; the needle is lowered once before any walk.
 */
#include "editor.h"

#include "table/textmatch.h"

using namespace Qt::StringLiterals;

namespace Quillet {

void Editor::displayAll()
{
    view.showEntries(allEntries());
    // Null empties the fields, since showEntries leaves nothing selected.
    showInFields(nullptr);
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
    // Kept before listing, so findNext searches for the same text even when nothing matched.
    lastSearchText = searchText;
    const QString needle = lowerText(searchText);
    showListing([&needle](const StringEntry &entry) { return entryMatches(entry, needle); });
}

void Editor::showListing(const std::function<bool(const StringEntry &)> &belongs)
{
    QList<StringEntry *> listed;
    // The table has one cursor, so the walk must start from rewind; each entry is tested once, in
    // table order.
    state.documentTable.rewind();
    while (StringEntry *entry = state.documentTable.next()) {
        if (belongs(*entry))
            listed.append(entry);
    }
    view.showEntries(listed);
    showInFields(nullptr);
    updateStatusCounter();
}

void Editor::updateStatusCounter()
{
    // Shown counts the list, held the table: a search finding 3 entries in a table of 40 reads
    // "3/40".
    const QString shown = QString::number(view.entryCount());
    const QString held = QString::number(state.documentTable.size());
    view.setStatusText(shown + u'/' + held,
                       text(u"STATUS_SPOKEN").replace(u"%1"_s, shown).replace(u"%2"_s, held));
}

void Editor::findNext(FindDirection direction)
{
    if (lastSearchText.isEmpty()) {
        searchCommand();
        return;
    }
    const int count = view.entryCount();
    if (count == 0)
        return;
    const QString needle = lowerText(lastSearchText);
    const int step = direction == FindDirection::Forward ? 1 : -1;
    const int selected = view.selectedIndex();
    // From the item after (or before) the selected one, round the listing and back to it.
    int start = selected;
    // With nothing selected, forward starts at count - 1 so offset 1 lands on index 0, and
    // backward starts at 0 so it lands on count - 1.
    if (selected < 0)
        start = direction == FindDirection::Forward ? count - 1 : 0;
    for (int offset = 1; offset <= count; ++offset) {
        // Wraps both ways: with count 5, start 0 and step -1, offset 1 gives ((-1 % 5) + 5) % 5 =
        // 4. Offset count comes back to the selected item, so a lone match is found again; with no
        // match nothing changes.
        const int index = ((start + step * offset) % count + count) % count;
        const StringEntry *entry = view.entryAt(index);
        if (entryMatches(*entry, needle)) {
            view.selectIndex(index);
            showInFields(entry);
            return;
        }
    }
}

} // namespace Quillet
