#pragma once

#include <QList>
#include <QString>

namespace Quillet {

class StringEntry;

// How the key field treats the letters the user types, and which of the two case check marks of
// the tools menu is meant.
enum class KeyCase { None, Upper, Lower };

// The user's answer to a Yes/No/Cancel prompt; Escape and the prompt's close box give Cancel.
enum class PromptAnswer { Yes, No, Cancel };

// The editor's window as the commands see it. The commands never touch a widget: they work through
// this interface, which the real window implements with Qt widgets and dialogs and which tests can
// answer with a script. Every modal requester sits behind it, so no command waits on a dialog that
// a test cannot answer.
class EditorView
{
public:
    virtual ~EditorView() = default;

    // The entry list: items in the order they were given, each showing the key that its entry had
    // when the item was set and referring to that entry, which the list never owns.
    virtual void clearEntries() = 0;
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
    // Selects the item at `index` (none for -1) and scrolls it into view. A selection made by a
    // command never raises the list's event.
    virtual void selectIndex(int index) = 0;

    virtual QString keyText() const = 0;
    virtual void setKeyText(const QString &text) = 0;
    // The value field's text exactly as shown, each line break handed over as a line feed.
    virtual QString valueText() const = 0;
    virtual void setValueText(const QString &text) = 0;
    // The fields' own typing history ends, once what was typed is in the table: Undo in a field
    // then undoes the table's last step instead of the typing.
    virtual void endFieldTyping() = 0;
    // What the key field does to letters the user types or pastes from now on; text already in the
    // field or put there by a command is left as it is.
    virtual void setKeyCase(KeyCase mode) = 0;
    // The check marks of the upper-case and lower-case menu items (`mark` is Upper or Lower).
    virtual bool isKeyCaseChecked(KeyCase mark) const = 0;
    virtual void setKeyCaseChecked(KeyCase mark, bool checked) = 0;

    // The Edit menu's Undo and Redo items: whether each can run, and its text ("Undo Delete").
    virtual void setHistoryActions(bool canUndo, const QString &undoText, bool canRedo,
                                   const QString &redoText) = 0;

    virtual QString title() const = 0;
    virtual void setTitle(const QString &title) = 0;
    // The status counter: what it shows ("3/40") and what a screen reader says for it.
    virtual void setStatusText(const QString &text, const QString &spoken) = 0;

    // The reference table's part of the window. While a reference is set, a read-only field under
    // the value field shows what the reference holds for the selected entry's key, and the menu
    // items that work with the reference can run; without one the field is hidden and they are
    // disabled. The findings are the selected entry's check results in words, shown in the status
    // bar beside the counter; empty for none.
    virtual void setReferenceShown(bool shown) = 0;
    virtual void setReferenceText(const QString &text) = 0;
    virtual void setFindingsText(const QString &text) = 0;

    // Modal file requesters. `pattern` is a description and a filter joined by "|". They return
    // the chosen path, or the empty text when the user cancelled.
    virtual QString askOpenPath(const QString &title, const QString &defaultPath,
                                const QString &pattern) = 0;
    virtual QString askSavePath(const QString &title, const QString &defaultPath,
                                const QString &pattern) = 0;
    // The search requester: the typed text on Enter or OK (even when empty), the empty text on
    // Escape or a close request.
    virtual QString askSearchText(const QString &title, const QString &prompt) = 0;
    // Modal message boxes: information with OK, warning with OK, and the Yes/No/Cancel warning.
    virtual void showInformation(const QString &title, const QString &text) = 0;
    virtual void showWarning(const QString &title, const QString &text) = 0;
    virtual PromptAnswer askYesNoCancel(const QString &title, const QString &text) = 0;
    // A Yes/No warning; Escape and the close box give No.
    virtual PromptAnswer askYesNo(const QString &title, const QString &text) = 0;
    // A warning that asks whether to go on: a button worded `proceedText` and Cancel, which
    // Escape and the close box give too. True when the user chose to go on.
    virtual bool askToProceed(const QString &title, const QString &text,
                              const QString &proceedText) = 0;
    // A question answered with one of two ways to go on, worded `yesText` (Yes, the default) and
    // `noText` (No), or Cancel, which Escape and the close box give too.
    virtual PromptAnswer askChoice(const QString &title, const QString &text,
                                   const QString &yesText, const QString &noText) = 0;

    // Hands a file to the desktop's default application without waiting; failures stay silent.
    virtual void openWithDefaultApplication(const QString &path) = 0;
    // Closes the window for good and so ends the program; asks and saves nothing.
    virtual void endProgram() = 0;
};

} // namespace Quillet
