#pragma once

#include <QRect>
#include <QSize>

namespace Quillet {

// Where each control of the main window stands, in its client area.
struct ControlPlaces
{
    QRect entryList;
    QRect keyField;
    QRect valueField;
    QRect referenceLabel; // empty while no reference is shown
    QRect referenceField;
    QRect upButton;
    QRect downButton;
    QRect addButton;
    QRect modifyButton;
    QRect deleteButton;
};

// The window's size when it opens, menu bar and status bar included; it never gets smaller.
inline constexpr QSize openingWindowSize(590, 315);

// The places of the controls in a window `growth` larger than it opens (neither side negative).
// With no growth and no reference they are the places the window has always had. Growth in width
// is shared between the list and the column of fields and buttons beside it; growth in height goes
// to the list and the value field, and the buttons move down with the value field's bottom. While
// `referenceShown`, the reference's label and field take the lower part of the value field's
// place.
ControlPlaces controlPlaces(QSize growth, bool referenceShown);

} // namespace Quillet
