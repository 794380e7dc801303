/*
 * A line edit whose clear button and unmodified Escape both empty it.
 */
#include "filterfield.h"

#include <QKeyEvent>

namespace Quillet {

FilterField::FilterField(QWidget *parent) : QLineEdit(parent)
{
    setClearButtonEnabled(true);
}

void FilterField::keyPressEvent(QKeyEvent *event)
{
    // With the field already empty or a modifier held, Escape goes on to QLineEdit as usual.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        !text().isEmpty()) {
        clear();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace Quillet
