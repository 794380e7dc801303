#pragma once

class QKeyEvent;
class QWidget;

namespace Quillet {

// True when `event` is the shortcut of one of the actions of `field`'s window and not one of the
// editing keys a text field keeps (undo, redo, cut, copy, paste, select all). A text field claims
// some shortcuts for itself (QLineEdit takes Ctrl+E as "end of line" on X11); the fields call this
// on a shortcut override so that every menu shortcut works wherever the focus is.
bool isWindowShortcut(const QWidget *field, const QKeyEvent *event);

} // namespace Quillet
