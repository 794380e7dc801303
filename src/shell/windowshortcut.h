#pragma once

class QKeyEvent;
class QWidget;

namespace Quillet {

// True when `event` is the shortcut of one of the actions of `field`'s window and not one of the
// editing keys a text field keeps (cut, copy, paste, select all, and undo or redo while the field
// has typing to undo or redo: `canUndo`, `canRedo`). A text field claims some shortcuts for itself
// (QLineEdit takes Ctrl+E as "end of line" on X11); the fields call this on a shortcut override so
// that every menu shortcut works wherever the focus is, and so that once a field's typing is undone
// or stored in the table, Undo and both Redo keys act on the table there as everywhere.
bool isWindowShortcut(const QWidget *field, const QKeyEvent *event, bool canUndo, bool canRedo);

// True for either key that redoes: the system's Redo (Ctrl+Shift+Z here) and Ctrl+Y. A field treats
// both alike, as the Edit menu does.
bool isRedoKey(const QKeyEvent *event);

} // namespace Quillet
