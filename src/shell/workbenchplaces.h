#pragma once

#include <QRect>
#include <QSize>

namespace Quillet {

// Where each control of the translator's workbench stands in the window's client area: the filter
// and the list on the left, on the right the labelled key, value and reference fields, the
// reference's other languages beside the reference field where the set has any, the suggestions
// under them, and the buttons at the bottom.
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
    QRect otherLanguagesLabel; // empty while none are shown
    QRect otherLanguages;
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

// With `otherLanguagesShown`, the reference's label and field give the right half of their width
// to the other languages: the value field keeps its whole place.
WorkbenchPlaces workbenchPlaces(QSize area, const WorkbenchMetrics &metrics,
                                bool otherLanguagesShown = false);

} // namespace Quillet
