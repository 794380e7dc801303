#include "keyfield.h"

#include "windowshortcut.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>

namespace Quillet {

namespace {

char32_t convertCharacter(char32_t character, KeyCase mode)
{
    return mode == KeyCase::Upper ? QChar::toUpper(character) : QChar::toLower(character);
}

// Each character's capital or small form by QChar's one-to-one mapping. A character beyond U+FFFF
// is one surrogate pair and is converted whole, when its other form is a pair too; so the length
// of the text never changes.
QString convertCase(QString text, KeyCase mode)
{
    if (mode == KeyCase::None)
        return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t mapped =
                convertCharacter(QChar::surrogateToUcs4(text[i], text[i + 1]), mode);
            if (QChar::requiresSurrogates(mapped)) {
                text[i] = QChar(QChar::highSurrogate(mapped));
                text[i + 1] = QChar(QChar::lowSurrogate(mapped));
            }
            ++i;
        } else {
            text[i] = QChar(convertCharacter(text[i].unicode(), mode));
        }
    }
    return text;
}

} // namespace

KeyField::KeyField(QWidget *parent) : QLineEdit(parent)
{
    // A key put in by a command comes back whole, however long (text import sets no limit).
    setMaxLength(std::numeric_limits<int>::max());
}

void KeyField::setCaseMode(KeyCase newMode)
{
    mode = newMode;
}

void KeyField::pasteConverted(QClipboard::Mode source)
{
    const QString pasted = QGuiApplication::clipboard()->text(source);
    if (!pasted.isEmpty() || hasSelectedText())
        insert(convertCase(pasted, mode));
}

void KeyField::endTypingHistory()
{
    // QLineEdit forgets its undo history when its text is set; the cursor and selection stay.
    const int cursor = cursorPosition();
    const int selectionStart = this->selectionStart();
    const int selectionLength = int(selectedText().size());
    setText(text());
    if (selectionStart >= 0)
        setSelection(selectionStart, selectionLength);
    else
        setCursorPosition(cursor);
}

bool KeyField::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isWindowShortcut(this, key, isUndoAvailable(), isRedoAvailable())) {
            event->ignore(); // the window's action takes it
            return true;
        }
        if (isRedoKey(key)) {
            event->accept(); // Ctrl+Y redoes the typing, as the system's Redo key does
            return true;
        }
    }
    return QLineEdit::event(event);
}

void KeyField::keyPressEvent(QKeyEvent *event)
{
    if (isRedoKey(event)) {
        redo();
        event->accept();
        return;
    }
    if (mode != KeyCase::None && !isReadOnly() && event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the selection where the system keeps one, as in QLineEdit.
        const bool fromSelection =
            event->keyCombination() == (Qt::CTRL | Qt::SHIFT | Qt::Key_Insert) &&
            QGuiApplication::clipboard()->supportsSelection();
        pasteConverted(fromSelection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString text = convertCase(event->text(), mode);
    if (text == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), text,
                    event->isAutoRepeat(), quint16(event->count()), event->device());
    QLineEdit::keyPressEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

void KeyField::inputMethodEvent(QInputMethodEvent *event)
{
    // Only the committed text enters the field; the pre-edit text is still being composed.
    const QString commit = convertCase(event->commitString(), mode);
    if (commit == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent composed(event->preeditString(), event->attributes());
    composed.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&composed);
    event->setAccepted(composed.isAccepted());
}

void KeyField::mouseReleaseEvent(QMouseEvent *event)
{
    // A middle click pastes the selection where the system keeps one.
    if (mode != KeyCase::None && !isReadOnly() && event->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteConverted(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void KeyField::dropEvent(QDropEvent *event)
{
    // Text dragged within the field is already in it and moves as it is.
    if (mode == KeyCase::None || event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData dropped;
    dropped.setText(convertCase(event->mimeData()->text(), mode));
    QDropEvent convertedDrop(event->position(), event->possibleActions(), &dropped,
                             event->buttons(), event->modifiers(), event->type());
    QLineEdit::dropEvent(&convertedDrop);
    event->setDropAction(convertedDrop.dropAction());
    event->setAccepted(convertedDrop.isAccepted());
}

void KeyField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (mode != KeyCase::None) {
        // The standard Paste item would insert the clipboard as it is. Its text is QLineEdit's own
        // translated caption, followed by a tab and the shortcut where menus show shortcuts.
        const QString pasteCaption = QLineEdit::tr("&Paste");
        for (QAction *action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) == pasteCaption) {
                action->disconnect(this);
                connect(action, &QAction::triggered, this,
                        [this] { pasteConverted(QClipboard::Clipboard); });
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace Quillet
