#pragma once

#include <QRect>
#include <QSize>

namespace Quillet {

// Where each control of the translator's workbench stands in the window's client area: the filter
// and the list on the left, on the right the labelled key, value and reference fields, the
// suggestions under the reference, and the buttons at the bottom.
struct WorkbenchPlaces
{
    QRect filterLabel;
    QRect filterField;
    QRect entryList;
    QRect keyLabel;
    QRect keyField;
    QRect valueLabel;
    QRect valueField;
    QRect referenceLabel;
    QRect referenceField;
    QRect suggestions;
    QRect upButton;
    QRect downButton;
    QRect addButton;
    QRect modifyButton;
    QRect deleteButton;
};

// The heights the desktop's font asks for, so that no caption is cut at any font size.
struct WorkbenchMetrics
{
    int labelHeight;
    int filterLabelWidth;
    int lineHeight; // a one-line field
    int buttonHeight;
    int suggestionsHeight;
    int arrowButtonWidth;
    int captionedButtonWidth; // the widest of Add, Modify and Delete
};

// The size the window takes, at least, while it is the workbench: room for four columns.
inline constexpr QSize workbenchWindowSize(900, 560);

WorkbenchPlaces workbenchPlaces(QSize area, const WorkbenchMetrics &metrics);

} // namespace Quillet
