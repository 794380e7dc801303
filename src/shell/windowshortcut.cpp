/*
 * Decides which keys a text field hands on to its window. isRedoKey accepts either Redo key, and
 * isWindowShortcut passes Undo or Redo on only when the field has nothing to undo or redo, keeps
 * the clipboard and select-all keys, and then looks for an enabled window action bound to the
 * pressed combination.
 */
#include "windowshortcut.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <array>

namespace Quillet {

bool isRedoKey(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Redo) || event->keyCombination() == (Qt::CTRL | Qt::Key_Y);
}

bool isWindowShortcut(const QWidget *field, const QKeyEvent *event, bool canUndo, bool canRedo)
{
    if (event->matches(QKeySequence::Undo))
        return !canUndo;
    if (isRedoKey(event))
        return !canRedo;
    constexpr std::array fieldKeys{QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
                                   QKeySequence::SelectAll};
    if (std::any_of(fieldKeys.begin(), fieldKeys.end(),
                    [event](QKeySequence::StandardKey key) { return event->matches(key); }))
        return false;
    const QKeySequence pressed(event->keyCombination());
    // findChildren searches the whole tree under the window, so actions held deeper down count
    // too; disabled ones never claim the key.
    const QList<QAction *> actions = field->window()->findChildren<QAction *>();
    return std::any_of(actions.begin(), actions.end(), [&pressed](const QAction *action) {
        return action->isEnabled() && action->shortcuts().contains(pressed);
    });
}

} // namespace Quillet
