#include "controlneeds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace Quillet {

namespace {

// The height of a line of text in the font the classic places were made for: a 9-point sans
// serif on a 96 dpi screen.
constexpr int classicLineHeight = 14;

} // namespace

ControlNeeds measureControlNeeds(const QLineEdit &keyField, const QLabel &label,
                                 const QList<QPushButton *> &arrows,
                                 const QList<QPushButton *> &captioned)
{
    ControlNeeds needs;
    if (keyField.fontMetrics().height() <= classicLineHeight)
        return needs;
    needs.keyFieldHeight = keyField.sizeHint().height();
    needs.labelHeight = label.sizeHint().height();
    for (const QPushButton *button : arrows) {
        needs.arrowWidth = std::max(needs.arrowWidth, button->sizeHint().width());
        needs.buttonHeight = std::max(needs.buttonHeight, button->sizeHint().height());
    }
    for (const QPushButton *button : captioned) {
        needs.captionedWidth = std::max(needs.captionedWidth, button->sizeHint().width());
        needs.buttonHeight = std::max(needs.buttonHeight, button->sizeHint().height());
    }
    return needs;
}

} // namespace Quillet
