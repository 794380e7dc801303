#pragma once

#include <QList>
#include <QString>

namespace Quillet {

class StringEntry;

// The editor's window as the commands see it: the entry list, the title, the status counter and
// passing messages, the Edit menu's Undo and Redo items, and the program's end. The commands never
// touch a widget: they work through this interface, which the real window implements with Qt
// widgets and tests with a view held in memory. The fields that show an entry are apart, behind
// EntryFields, and the modal questions behind Requesters.
class EditorView
{
public:
    virtual ~EditorView() = default;

    // The entry list: items in the order they were given, each showing the key that its entry had
    // when the item was set and referring to that entry, which the list never owns.

    // Replaces every item by one item for each of `entries`, in order; nothing is selected after.
    virtual void showEntries(const QList<StringEntry *> &entries) = 0;
    virtual void appendEntry(StringEntry *entry) = 0;
    // Makes the item at `index` refer to `entry` and show its current key.
    virtual void setEntryAt(int index, StringEntry *entry) = 0;
    virtual void removeEntryAt(int index) = 0;
    virtual int entryCount() const = 0;
    virtual StringEntry *entryAt(int index) const = 0;
    // The selected item's index, -1 when none is selected.
    virtual int selectedIndex() const = 0;
    // The marks of the items may have changed while their entries did not (the earlier reference
    // did): the list works them out again, keeping its items and selection.
    virtual void refreshMarks() = 0;
    // Selects the item at `index` (none for -1) and scrolls it into view. A selection made by a
    // command never raises the list's event.
    virtual void selectIndex(int index) = 0;

    // The Edit menu's Undo and Redo items: whether each can run, and its text ("Undo Delete").
    virtual void setHistoryActions(bool canUndo, const QString &undoText, bool canRedo,
                                   const QString &redoText) = 0;

    virtual QString title() const = 0;
    virtual void setTitle(const QString &title) = 0;
    // The status counter: what it shows ("3/40") and what a screen reader says for it.
    virtual void setStatusText(const QString &text, const QString &spoken) = 0;
    // The names of the document's file (empty while untitled) and of the reference's file (empty
    // while none is set), without their folders.
    virtual void setFileNames(const QString &document, const QString &reference) = 0;
    // The name of the earlier reference's file, without its folder; empty while none is set, when
    // No earlier reference cannot run.
    virtual void setEarlierReferenceName(const QString &name) = 0;
    // A passing message in the status bar, beside the counter and the findings, which stay shown:
    // why a command did nothing. It goes by itself after a while, or when the next one comes.
    virtual void showStatusMessage(const QString &text) = 0;
    // Empties the workbench's filter field, whose typing narrows the list (see Listing).
    virtual void clearFilter() = 0;

    // Hands a file to the desktop's default application without waiting; failures stay silent.
    virtual void openWithDefaultApplication(const QString &path) = 0;
    // Closes the window for good and so ends the program; asks and saves nothing.
    virtual void endProgram() = 0;
};

} // namespace Quillet
