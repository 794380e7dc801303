#include "controlplaces.h"

namespace Quillet {

namespace {

constexpr int margin = 10;
constexpr int gap = 5;
constexpr int arrowWidth = 25;
constexpr int buttonHeight = 30;
constexpr int labelHeight = 18;

} // namespace

ControlPlaces controlPlaces(QSize growth, bool referenceShown)
{
    const int listGrowth = growth.width() / 2;
    const int columnLeft = 270 + listGrowth;
    const int columnWidth = 310 + growth.width() - listGrowth;
    const int buttonTop = 230 + growth.height();

    ControlPlaces places;
    places.entryList = QRect(margin, margin, 250 + listGrowth, 250 + growth.height());
    places.keyField = QRect(columnLeft, margin, columnWidth, 20);
    places.valueField = QRect(columnLeft, 40, columnWidth, 180 + growth.height());
    if (referenceShown) {
        // Two fifths for the reference, whose text is read, not written.
        const QRect whole = places.valueField;
        places.valueField.setHeight(whole.height() * 3 / 5 - gap);
        places.referenceLabel =
            QRect(columnLeft, places.valueField.bottom() + 1 + gap, columnWidth, labelHeight);
        const int fieldTop = places.referenceLabel.bottom() + 1;
        places.referenceField =
            QRect(columnLeft, fieldTop, columnWidth, whole.bottom() + 1 - fieldTop);
    }
    places.upButton = QRect(columnLeft, buttonTop, arrowWidth, buttonHeight);
    places.downButton = QRect(columnLeft + 30, buttonTop, arrowWidth, buttonHeight);
    // The three captioned buttons share what the arrows leave of the column; the last one takes
    // the odd pixels, so the row always ends flush with the fields above it.
    const int captionedLeft = columnLeft + 60;
    const int captionedWidth = (columnLeft + columnWidth - captionedLeft - 2 * gap) / 3;
    places.addButton = QRect(captionedLeft, buttonTop, captionedWidth, buttonHeight);
    places.modifyButton =
        QRect(places.addButton.right() + 1 + gap, buttonTop, captionedWidth, buttonHeight);
    const int deleteLeft = places.modifyButton.right() + 1 + gap;
    places.deleteButton =
        QRect(deleteLeft, buttonTop, columnLeft + columnWidth - deleteLeft, buttonHeight);
    return places;
}

} // namespace Quillet
