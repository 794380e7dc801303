#include "markicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace Quillet {

namespace {

constexpr int size = 16;

void drawNeedsWork(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x1f, 0x5f, 0xbf), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(3, 3, 10, 10));
}

void drawProblem(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc0, 0x6a, 0x00));
    painter.drawPolygon(QPolygonF({{8, 1}, {15.5, 14.5}, {0.5, 14.5}}));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7.1, 5, 1.8, 5.5));
    painter.drawRect(QRectF(7.1, 11.5, 1.8, 1.8));
}

void drawDone(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    painter.drawPath(tick);
}

// A clockwise arrow round most of a circle, from the top to its head on the left: the reference
// moved on since. Open where the ring of "needs work" is closed, with a head no other mark has.
void drawOutdated(QPainter &painter)
{
    const QColor purple(0x6a, 0x3d, 0x9a);
    painter.setPen(QPen(purple, 2, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(2.5, 3.5, 11, 11), 90 * 16, -280 * 16); // a negative span: clockwise
    painter.setPen(Qt::NoPen);
    painter.setBrush(purple);
    painter.drawPolygon(QPolygonF({{0.2, 7.2}, {5.8, 7.6}, {3.8, 2.2}}));
}

// A word's line above a red wavy line: the dictionary does not know a word. No other mark has a
// wave.
void drawSpelling(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(2.5, 5.5), QPointF(13.5, 5.5));
    QPainterPath wave;
    wave.moveTo(1, 11);
    for (int step = 0; step < 7; ++step)
        wave.lineTo(1 + 2 * (step + 1), step % 2 == 0 ? 13.5 : 9.5);
    painter.setPen(QPen(QColor(0xc6, 0x28, 0x28), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
}

} // namespace

QIcon markIcon(EntryMark mark)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (mark) {
    case EntryMark::NeedsWork:
        drawNeedsWork(painter);
        break;
    case EntryMark::Problem:
        drawProblem(painter);
        break;
    case EntryMark::Done:
        drawDone(painter);
        break;
    case EntryMark::Outdated:
        drawOutdated(painter);
        break;
    case EntryMark::Spelling:
        drawSpelling(painter);
        break;
    }
    painter.end();
    return QIcon(pixmap);
}

} // namespace Quillet
