#include "controlplaces.h"

#include <algorithm>

namespace Quillet {

namespace {

constexpr int margin = 10;
constexpr int gap = 5;
constexpr int classicColumnWidth = 310;

// The classic needs, which no font makes smaller.
ControlNeeds atLeastClassic(const ControlNeeds &needs)
{
    const ControlNeeds classic;
    return {std::max(needs.keyFieldHeight, classic.keyFieldHeight),
            std::max(needs.arrowWidth, classic.arrowWidth),
            std::max(needs.captionedWidth, classic.captionedWidth),
            std::max(needs.buttonHeight, classic.buttonHeight),
            std::max(needs.labelHeight, classic.labelHeight)};
}

// From the column's left edge to the first captioned button: the two arrows with a gap after each.
int arrowsWidth(const ControlNeeds &needs)
{
    return 2 * (needs.arrowWidth + gap);
}

} // namespace

ControlPlaces controlPlaces(QSize growth, bool referenceShown, const ControlNeeds &wanted)
{
    const ControlNeeds needs = atLeastClassic(wanted);
    const int listGrowth = growth.width() / 2;
    const int columnLeft = 270 + listGrowth;
    const int columnWidth = classicColumnWidth + growth.width() - listGrowth;
    const int listHeight = 250 + growth.height();
    const int buttonTop = margin + listHeight - needs.buttonHeight;
    const int valueTop = margin + needs.keyFieldHeight + margin;

    ControlPlaces places;
    places.entryList = QRect(margin, margin, 250 + listGrowth, listHeight);
    places.keyField = QRect(columnLeft, margin, columnWidth, needs.keyFieldHeight);
    places.valueField = QRect(columnLeft, valueTop, columnWidth, buttonTop - margin - valueTop);
    if (referenceShown) {
        // Two fifths for the reference, whose text is read, not written.
        const QRect whole = places.valueField;
        places.valueField.setHeight(whole.height() * 3 / 5 - gap);
        places.referenceLabel =
            QRect(columnLeft, places.valueField.bottom() + 1 + gap, columnWidth, needs.labelHeight);
        const int fieldTop = places.referenceLabel.bottom() + 1;
        places.referenceField =
            QRect(columnLeft, fieldTop, columnWidth, whole.bottom() + 1 - fieldTop);
    }
    places.upButton = QRect(columnLeft, buttonTop, needs.arrowWidth, needs.buttonHeight);
    places.downButton =
        QRect(columnLeft + needs.arrowWidth + gap, buttonTop, needs.arrowWidth, needs.buttonHeight);
    // The three captioned buttons share what the arrows leave of the column; the last one takes
    // the odd pixels, so the row always ends flush with the fields above it.
    const int captionedLeft = columnLeft + arrowsWidth(needs);
    const int captionedWidth = (columnLeft + columnWidth - captionedLeft - 2 * gap) / 3;
    places.addButton = QRect(captionedLeft, buttonTop, captionedWidth, needs.buttonHeight);
    places.modifyButton =
        QRect(places.addButton.right() + 1 + gap, buttonTop, captionedWidth, needs.buttonHeight);
    const int deleteLeft = places.modifyButton.right() + 1 + gap;
    places.deleteButton =
        QRect(deleteLeft, buttonTop, columnLeft + columnWidth - deleteLeft, needs.buttonHeight);
    return places;
}

QSize neededGrowth(const ControlNeeds &wanted)
{
    const ControlNeeds needs = atLeastClassic(wanted);
    const ControlNeeds classic;
    // The column gets the larger half of the growth in width.
    const int columnNeed = arrowsWidth(needs) + 3 * needs.captionedWidth + 2 * gap;
    const int columnGrowth = std::max(0, columnNeed - classicColumnWidth);
    const int width = std::max(0, 2 * columnGrowth - 1);
    // The value field gives up no height to a taller key field or taller buttons.
    const int height =
        needs.keyFieldHeight - classic.keyFieldHeight + needs.buttonHeight - classic.buttonHeight;
    return {width, height};
}

} // namespace Quillet
