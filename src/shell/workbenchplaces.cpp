#include "workbenchplaces.h"

#include <algorithm>

namespace Quillet {

namespace {

constexpr int margin = 10;
constexpr int gap = 5;

// Takes `height` from the top of what is left of a column.
QRect takeTop(int &top, int left, int width, int height)
{
    const QRect place(left, top, width, height);
    top += height;
    return place;
}

} // namespace

WorkbenchPlaces workbenchPlaces(QSize area, const WorkbenchMetrics &metrics,
                                bool otherLanguagesShown)
{
    WorkbenchPlaces places;
    // The list takes a little more than half, its columns holding three texts side by side, as
    // long as the buttons under the fields keep the room their captions need.
    const int arrowWidth = metrics.arrowButtonWidth;
    const int buttonsWidth =
        2 * (arrowWidth + gap) + gap + 3 * metrics.captionedButtonWidth + 2 * gap;
    const int listWidth =
        std::min((area.width() - 3 * margin) * 11 / 20, area.width() - 3 * margin - buttonsWidth);
    const int bottom = area.height() - margin;

    const int filterLabelWidth = std::min(listWidth / 3, metrics.filterLabelWidth);
    places.filterLabel = QRect(margin, margin, filterLabelWidth, metrics.lineHeight);
    places.filterField = QRect(margin + filterLabelWidth + gap, margin,
                               listWidth - filterLabelWidth - gap, metrics.lineHeight);
    const int listTop = margin + metrics.lineHeight + gap;
    places.entryList = QRect(margin, listTop, listWidth, bottom - listTop);

    const int left = 2 * margin + listWidth;
    const int width = area.width() - margin - left;
    int top = margin;
    places.keyLabel = takeTop(top, left, width, metrics.labelHeight);
    places.keyField = takeTop(top, left, width, metrics.lineHeight);
    top += gap;
    places.valueLabel = takeTop(top, left, width, metrics.labelHeight);

    // What the fixed rows leave goes to the value field (three fifths) and the reference field.
    const int buttonTop = bottom - metrics.buttonHeight;
    const int fixedBelow = gap + metrics.labelHeight + metrics.suggestionsHeight + 2 * gap;
    const int flexible = std::max(2 * metrics.lineHeight, buttonTop - top - fixedBelow);
    places.valueField = takeTop(top, left, width, flexible * 3 / 5);
    top += gap;
    places.referenceLabel = takeTop(top, left, width, metrics.labelHeight);
    places.referenceField = takeTop(top, left, width, flexible - flexible * 3 / 5);
    if (otherLanguagesShown) {
        const int referenceWidth = (width - margin) / 2;
        const int otherLeft = left + referenceWidth + margin;
        const int otherWidth = width - referenceWidth - margin;
        places.referenceLabel.setWidth(referenceWidth);
        places.referenceField.setWidth(referenceWidth);
        places.otherLanguagesLabel =
            QRect(otherLeft, places.referenceLabel.top(), otherWidth, metrics.labelHeight);
        places.otherLanguages = QRect(otherLeft, places.referenceField.top(), otherWidth,
                                      places.referenceField.height());
    }
    top += gap;
    places.suggestions = takeTop(top, left, width, metrics.suggestionsHeight);

    places.upButton = QRect(left, buttonTop, arrowWidth, metrics.buttonHeight);
    places.downButton = QRect(left + arrowWidth + gap, buttonTop, arrowWidth, metrics.buttonHeight);
    // The captioned buttons stand at the right end, each as wide as the widest caption needs.
    const int each = metrics.captionedButtonWidth;
    const int deleteLeft = left + width - each;
    places.deleteButton = QRect(deleteLeft, buttonTop, each, metrics.buttonHeight);
    places.modifyButton = QRect(deleteLeft - gap - each, buttonTop, each, metrics.buttonHeight);
    places.addButton = QRect(deleteLeft - 2 * (gap + each), buttonTop, each, metrics.buttonHeight);
    return places;
}

} // namespace Quillet
