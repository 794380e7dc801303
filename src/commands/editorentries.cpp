#include "editor.h"

#include "titlemark.h"

namespace Quillet {

namespace {

// The value field's text as a value holds it: every carriage return dropped, wherever it stands,
// so a line break typed in the window is a single line feed.
QString fieldValue(const EditorView &view)
{
    QString value = view.valueText();
    value.remove(u'\r');
    return value;
}

// The entry the selected item refers to; nullptr when nothing is selected. Commands reach entries
// only this way, never by the item's position, so they work alike on a full and a search listing.
StringEntry *selectedEntry(const EditorView &view)
{
    const int selected = view.selectedIndex();
    return selected >= 0 ? view.entryAt(selected) : nullptr;
}

void showInFields(EditorView &view, const StringEntry *entry)
{
    view.setKeyText(entry ? entry->key : QString());
    view.setValueText(entry ? entry->value : QString());
}

KeyCase otherKeyCase(KeyCase mark)
{
    return mark == KeyCase::Upper ? KeyCase::Lower : KeyCase::Upper;
}

// Exchanges the entries of the selected item and its neighbour in the table and in the list; the
// selection follows the moved entry. After a search the two items may refer to entries far apart
// in the table: only those two change places, and the table's cursor stays on its entry.
void swapWithNeighbour(StringTable &table, EditorView &view, int selected, int neighbour)
{
    StringEntry *moving = view.entryAt(selected);
    StringEntry *other = view.entryAt(neighbour);
    table.swapEntries(moving, other);
    view.setEntryAt(selected, other);
    view.setEntryAt(neighbour, moving);
    view.selectIndex(neighbour);
    setTitleMark(view);
}

} // namespace

void Editor::selectEntry()
{
    showInFields(view, selectedEntry(view));
}

void Editor::addEntry()
{
    const QString key = view.keyText();
    if (key.isEmpty())
        return;
    // Lands after the table's cursor, which the command before decided; the item always goes to
    // the end of the list.
    StringEntry *entry = state.documentTable.insertAfterCursor();
    entry->key = key;
    entry->value = fieldValue(view);
    view.appendEntry(entry);
    view.selectIndex(view.entryCount() - 1);
    updateStatusCounter();
    setTitleMark(view);
}

void Editor::modifyEntry()
{
    const int selected = view.selectedIndex();
    StringEntry *entry = selectedEntry(view);
    if (!entry)
        return;
    entry->key = view.keyText(); // an empty key is accepted here, unlike in addEntry
    entry->value = fieldValue(view);
    view.setEntryAt(selected, entry);
    view.selectIndex(selected);
    setTitleMark(view);
}

void Editor::deleteEntry()
{
    int selected = view.selectedIndex();
    if (StringEntry *entry = selectedEntry(view)) {
        // The entry before it in the table becomes current (or none), so a following Add puts its
        // entry where this one stood.
        state.documentTable.setCurrent(entry);
        state.documentTable.removeCurrent();
        view.removeEntryAt(selected);
        if (selected >= view.entryCount())
            --selected;
        view.selectIndex(selected);
        showInFields(view, selectedEntry(view));
        setTitleMark(view);
    }
    updateStatusCounter();
}

void Editor::moveEntryUp()
{
    const int selected = view.selectedIndex();
    if (selected < 1)
        return;
    swapWithNeighbour(state.documentTable, view, selected, selected - 1);
}

void Editor::moveEntryDown()
{
    const int selected = view.selectedIndex();
    if (selected < 0 || selected + 1 >= view.entryCount())
        return;
    swapWithNeighbour(state.documentTable, view, selected, selected + 1);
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
