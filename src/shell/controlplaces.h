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

// The least room some controls need at the window's font. As made, these are the classic sizes,
// which the fonts desktops use by default fit; a larger font asks for more.
struct ControlNeeds
{
    int keyFieldHeight = 20;
    int arrowWidth = 25;     // each arrow button
    int captionedWidth = 80; // each of the three captioned buttons
    int buttonHeight = 30;   // every button
    int labelHeight = 18;    // the reference's label
};

// The window's size when it opens, menu bar and status bar included; it never gets smaller.
inline constexpr QSize openingWindowSize(590, 315);
// What the window at its opening size leaves to its menu bar and status bar at the most, below
// the classic places and their margin: bars taller than this (a larger font) take room of their
// own.
inline constexpr int classicBarsHeight = 45;

// The places of the controls in a window `growth` larger than it opens (neither side negative).
// With no growth, no reference and the classic needs they are the places the window has always
// had. Growth in width is shared between the list and the column of fields and buttons beside it;
// growth in height goes to the list and the value field, and the buttons move down with the value
// field's bottom. While `referenceShown`, the reference's label and field take the lower part of
// the value field's place. A taller key field or taller buttons take their height from the value
// field; wider buttons get their width only from growth of at least neededGrowth(needs).
ControlPlaces controlPlaces(QSize growth, bool referenceShown, const ControlNeeds &needs = {});

// The least growth at which every control gets what `needs` asks and the value field keeps its
// classic height: none for the classic needs.
QSize neededGrowth(const ControlNeeds &needs);

} // namespace Quillet
