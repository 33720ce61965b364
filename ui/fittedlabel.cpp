#include "fittedlabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// Narrower than this is hard to read: the rest is cut as before.
constexpr qreal NarrowestText = 0.6;

} // namespace

qreal FittedLabel::narrowing() const
{
    const int available = contentsRect().width() - 2 * margin();
    const int needed = fontMetrics().horizontalAdvance(text());
    if (needed <= available || needed <= 0 || available <= 0)
        return 1.0;
    return std::max(NarrowestText, qreal(available) / needed);
}

void FittedLabel::paintEvent(QPaintEvent *event)
{
    const qreal scale = narrowing();
    if (scale >= 1.0 || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Drawn in a space stretched by 1 / scale, so the line fits the area.
    const qreal left = area.left();
    painter.translate(left, 0);
    painter.scale(scale, 1.0);
    const QRect stretched(0, area.top(), qRound(area.width() / scale), area.height());
    style()->drawItemText(&painter, stretched, int(alignment()), palette(), isEnabled(), text(), foregroundRole());
}
