#include "editor.h"

#include "tablesteps.h"
#include "titlemark.h"

#include <utility>

namespace Quillet {

namespace {

// The entry the selected item refers to; nullptr when nothing is selected. Commands reach entries
// only this way, never by the item's position, so they work alike on a full and a search listing.
StringEntry *selectedEntry(const EditorView &view)
{
    const int selected = view.selectedIndex();
    return selected >= 0 ? view.entryAt(selected) : nullptr;
}

KeyCase otherKeyCase(KeyCase mark)
{
    return mark == KeyCase::Upper ? KeyCase::Lower : KeyCase::Upper;
}

// Exchanges the entries of the selected item and its neighbour in the table and in the list; the
// selection follows the moved entry. After a search the two items may refer to entries far apart
// in the table: only those two change places, and the table's cursor stays on its entry.
std::unique_ptr<QUndoCommand> swapWithNeighbour(StringTable &table, EditorView &view, int selected,
                                                int neighbour, const QString &name)
{
    StringEntry *moving = view.entryAt(selected);
    StringEntry *other = view.entryAt(neighbour);
    table.swapEntries(moving, other);
    view.setEntryAt(selected, other);
    view.setEntryAt(neighbour, moving);
    view.selectIndex(neighbour);
    setTitleMark(view);
    return std::make_unique<EntrySwapStep>(table, name, moving, other);
}

} // namespace

void Editor::selectEntry()
{
    showInFields(selectedEntry(view));
}

void Editor::addEntry()
{
    const QString key = view.keyText();
    if (key.isEmpty())
        return;
    // Lands after the table's cursor, which the command before decided; the item always goes to
    // the end of the list.
    StringEntry *anchor = state.documentTable.currentEntry();
    StringEntry *entry = state.documentTable.insertAfterCursor();
    entry->key = key;
    entry->value = view.valueText();
    view.appendEntry(entry);
    view.selectIndex(view.entryCount() - 1);
    updateStatusCounter();
    setTitleMark(view);
    record(EntryPresenceStep::added(state.documentTable, text(u"STEP_ADD"), entry, anchor));
    view.endFieldTyping();
    showReferenceOf(entry);
}

void Editor::modifyEntry()
{
    const int selected = view.selectedIndex();
    StringEntry *entry = selectedEntry(view);
    if (!entry)
        return;
    QString oldKey = std::exchange(entry->key, view.keyText()); // an empty key is accepted here
    QString oldValue = std::exchange(entry->value, view.valueText());
    view.setEntryAt(selected, entry);
    view.selectIndex(selected);
    setTitleMark(view);
    record(std::make_unique<EntryTextStep>(state.documentTable, text(u"STEP_MODIFY"), entry,
                                           std::move(oldKey), std::move(oldValue)));
    view.endFieldTyping();
    showReferenceOf(entry);
}

void Editor::deleteEntry()
{
    int selected = view.selectedIndex();
    if (StringEntry *entry = selectedEntry(view)) {
        // The entry before it in the table becomes current (or none), so a following Add puts its
        // entry where this one stood.
        state.documentTable.setCurrent(entry);
        std::unique_ptr<StringEntry> taken = state.documentTable.detachCurrent();
        view.removeEntryAt(selected);
        if (selected >= view.entryCount())
            --selected;
        view.selectIndex(selected);
        setTitleMark(view);
        updateStatusCounter();
        record(EntryPresenceStep::removed(state.documentTable, text(u"STEP_DELETE"),
                                          std::move(taken), state.documentTable.currentEntry()));
        showInFields(selectedEntry(view));
        return;
    }
    updateStatusCounter();
}

void Editor::moveEntryUp()
{
    const int selected = view.selectedIndex();
    if (selected < 1)
        return;
    record(swapWithNeighbour(state.documentTable, view, selected, selected - 1,
                             text(u"STEP_MOVE_UP")));
}

void Editor::moveEntryDown()
{
    const int selected = view.selectedIndex();
    if (selected < 0 || selected + 1 >= view.entryCount())
        return;
    record(swapWithNeighbour(state.documentTable, view, selected, selected + 1,
                             text(u"STEP_MOVE_DOWN")));
}

void Editor::toggleKeyCase(KeyCase chosen)
{
    const bool checked = !view.isKeyCaseChecked(chosen);
    view.setKeyCaseChecked(chosen, checked);
    // At most one of the two marks is on; the key field keeps its text either way and converts
    // only what is typed from now on.
    if (checked)
        view.setKeyCaseChecked(otherKeyCase(chosen), false);
    view.setKeyCase(checked ? chosen : KeyCase::None);
}

} // namespace Quillet
