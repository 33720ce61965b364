/*
 * Draws the back plate at the button's current size and shows the hover face whenever the pointer
 * enters.
 */
#include "backbutton.h"

#include "artwork.h"

#include <QPainter>

BackButton::BackButton(QWidget *parent) : PictureButton(2, parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Назад"));
}

QSize BackButton::sizeHint() const { return artwork::backPlateSize(); }

QPixmap BackButton::drawPicture(int face, qreal ratio) const
{
    // Drawn for the size the button has now, never stretched.
    const qreal zoom = qreal(width()) / artwork::backPlateSize().width();
    // E.g. a button 1.5 times the plate's base width gets the plate drawn at zoom 1.5 rather than
    // scaled afterwards.
    return artwork::backPlate(face, ratio, zoom);
}

void BackButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), shownPicture());
}

void BackButton::enterEvent(QEnterEvent *event)
{
    setFace(Hover);
    PictureButton::enterEvent(event);
}
