/*
 * Keeps in memory what an editor view would show: a list of items, each pairing an entry with the
 * key text it had when placed, a selected index, and two key-case check marks.
 */
#include "fakeeditorview.h"

#include "table/stringtable.h"

namespace Quillet {

void FakeEditorView::showEntries(const QList<StringEntry *> &entries)
{
    items.clear();
    // The key text is copied when the item is placed, so itemTexts shows it as it was then until
    // the item is set again.
    for (StringEntry *entry : entries)
        items.append({entry, entry->key});
    selected = -1;
}

void FakeEditorView::appendEntry(StringEntry *entry)
{
    items.append({entry, entry->key});
}

void FakeEditorView::setEntryAt(int index, StringEntry *entry)
{
    items[index] = {entry, entry->key};
}

void FakeEditorView::removeEntryAt(int index)
{
    items.removeAt(index);
    // Keeps the selection on the same item: with item 3 selected, removing item 1 moves it to 2;
    // removing the selected item clears it.
    if (selected == index)
        selected = -1;
    else if (selected > index)
        --selected;
}

StringEntry *FakeEditorView::entryAt(int index) const
{
    return (index >= 0 && index < items.size()) ? items[index].entry : nullptr;
}

bool FakeEditorView::isKeyCaseChecked(KeyCase mark) const
{
    // Any mark other than Upper or Lower reads as unchecked.
    return mark == KeyCase::Upper ? upperChecked : mark == KeyCase::Lower && lowerChecked;
}

void FakeEditorView::setKeyCaseChecked(KeyCase mark, bool checked)
{
    if (mark == KeyCase::Upper)
        upperChecked = checked;
    else if (mark == KeyCase::Lower)
        lowerChecked = checked;
}

QStringList FakeEditorView::itemTexts() const
{
    QStringList texts;
    for (const Item &item : items)
        texts.append(item.text);
    return texts;
}

} // namespace Quillet
