#pragma once

#include "controlplaces.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Quillet {

// What the window's controls need at their font. At the font the classic places were made for, or
// a smaller one, that is the classic needs, so the window looks as it always has; at a larger
// font, every control gets at least its size hint, so that no caption, label or typed key is cut.
// The key field's font is the window's.
ControlNeeds measureControlNeeds(const QLineEdit &keyField, const QLabel &label,
                                 const QList<QPushButton *> &arrows,
                                 const QList<QPushButton *> &captioned);

} // namespace Quillet
