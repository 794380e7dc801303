#pragma once

#include "commands/entryfields.h"

#include <QClipboard>
#include <QLineEdit>
#include <QString>

namespace Quillet {

// The single-line key field. In upper or lower case mode it turns each character that the user
// types, pastes or drops into its capital or small form (QChar's one-to-one mapping, so the text's
// length never changes); text already in the field, or put there with setText(), stays as it is.
// The input is converted before QLineEdit inserts it, so exactly the new characters change and the
// cursor, the selection and the undo history stay QLineEdit's own.
class KeyField : public QLineEdit
{
    Q_OBJECT

public:
    explicit KeyField(QWidget *parent = nullptr);

    void setCaseMode(KeyCase mode);
    // Forgets what can be undone or redone of the typing, keeping the text, cursor and selection.
    void endTypingHistory();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void pasteConverted(QClipboard::Mode source);

    KeyCase mode = KeyCase::None;
};

} // namespace Quillet
