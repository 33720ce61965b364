#include "imagebutton.h"

#include <QFocusEvent>
#include <QPainter>

ImageButton::ImageButton(artwork::Plate plate, QWidget *parent) : PictureButton(3, parent), m_plate(plate)
{
    setFocusPolicy(Qt::StrongFocus);
}

QSize ImageButton::pictureSize() const { return (QSizeF(artwork::plateSize(m_plate)) * m_zoom).toSize(); }

QPixmap ImageButton::drawPicture(int face, qreal ratio) const { return artwork::plate(m_plate, face, ratio, m_zoom); }

void ImageButton::setZoom(qreal zoom)
{
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    update();
}

void ImageButton::setAvailable(bool available)
{
    // Shown again as it is, a hovered button keeps its hover plate.
    if (available == isEnabled() && (available ? face() != Disabled : face() == Disabled))
        return;
    setEnabled(available);
    setFace(available ? Normal : Disabled);
}

void ImageButton::setFocusFrameColour(const QColor &colour)
{
    if (colour == m_focusColour)
        return;
    m_focusColour = colour;
    update();
}

void ImageButton::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void ImageButton::setHighlightColour(const QColor &colour)
{
    if (colour == m_highlightColour)
        return;
    m_highlightColour = colour;
    update();
}

QSize ImageButton::sizeHint() const { return pictureSize(); }

void ImageButton::paintEvent(QPaintEvent *)
{
    // A move to a screen with another scale brings sharper plates.
    const QPixmap &pm = shownPicture();
    QPainter painter(this);
    const QSize size = pm.deviceIndependentSize().toSize();
    const QRect face(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawPixmap(face, pm);

    // The style's dotted focus rectangle is lost on the dark plates; solid
    // rings along the edge read at a glance. The pen runs on the middle of
    // each ring, hence the half widths.
    const QRectF edge = QRectF(face).intersected(QRectF(rect()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A move that cannot be made is never the better one.
    if (m_highlighted && isEnabled()) {
        const qreal inset = FocusFrameWidth + HighlightWidth / 2.0;
        painter.setPen(QPen(m_highlightColour, HighlightWidth));
        painter.drawRoundedRect(edge.adjusted(inset, inset, -inset, -inset), 3, 3);
    }
    if (showsFocusFrame()) {
        const qreal inset = FocusFrameWidth / 2.0;
        painter.setPen(QPen(m_focusColour, FocusFrameWidth));
        painter.drawRoundedRect(edge.adjusted(inset, inset, -inset, -inset), 4, 4);
    }
}

void ImageButton::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        m_showFocus = true;
        break;
    // Coming back from another window or a menu keeps the frame as it was.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        m_showFocus = false;
        break;
    }
    PictureButton::focusInEvent(event);
}
