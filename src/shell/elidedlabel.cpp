#include "elidedlabel.h"

#include <QPainter>
#include <QStyle>

namespace Quillet {

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::showText(const QString &text)
{
    setText(text);
    updateTip();
}

QRect ElidedLabel::textRoom() const
{
    // Where QLabel itself puts a left-aligned line: inside the frame and the margin, after the
    // indent (which is half an "x" wide when the label has a frame and no indent of its own).
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int shownIndent =
        indent() >= 0 ? indent()
                      : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : 0);
    room.setLeft(room.left() + shownIndent);
    return room;
}

bool ElidedLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > textRoom().width();
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    // The frame, margins and indent around the text, whatever the label's size.
    const int around = width() - textRoom().width();
    const int ellipsis = fontMetrics().horizontalAdvance(QStringLiteral("…"));
    return {qMin(whole.width(), around + ellipsis), whole.height()};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = textRoom();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room,
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shown, foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateTip();
}

void ElidedLabel::updateTip()
{
    setToolTip(isElided() ? text() : QString());
}

} // namespace Quillet
