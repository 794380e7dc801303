#include "arrowicon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace Quillet {

QIcon arrowIcon(Qt::ArrowType direction, const QColor &color)
{
    // Drawn pointing up on a 16 x 16 grid, then turned over for a downward arrow.
    constexpr int size = 16;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (direction == Qt::DownArrow) {
        painter.translate(0, size);
        painter.scale(1, -1);
    }
    const QPolygonF arrow(
        {{8, 1}, {15, 8.5}, {10.5, 8.5}, {10.5, 15}, {5.5, 15}, {5.5, 8.5}, {1, 8.5}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(arrow);
    painter.end();
    return QIcon(pixmap);
}

} // namespace Quillet
