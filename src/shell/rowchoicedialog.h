#pragma once

#include "commands/requesters.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QTreeWidget;

namespace Quillet {

// A table of texts to choose one row from, under a line that says what it is: the Languages
// dialog. The choose button, Enter and a double-click on a row accept it with that row; Close,
// Escape and the close box choose none. It fits the screen it opens on, its table scrolling where
// the rows need more room.
class RowChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    RowChoiceDialog(QWidget *parent, const QString &title, const QString &text,
                    const RowChoice &choice, const QString &chooseText, const QString &closeText);

    // The row chosen, counting from 0; -1 unless the dialog was accepted with a row.
    int chosenRow() const;

    QTreeWidget *table() const { return rows; }
    QPushButton *chooseButton() const { return choose; }

private:
    QTreeWidget *rows;
    QPushButton *choose;
};

} // namespace Quillet
