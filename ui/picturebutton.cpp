#include "picturebutton.h"

#include <QEvent>

PictureButton::PictureButton(int faces, QWidget *parent)
    : QAbstractButton(parent), m_pictures(static_cast<std::size_t>(faces))
{
    // Hover follows the pointer's moves, not only drags.
    setMouseTracking(true);
}

void PictureButton::setFace(int face)
{
    if (face < 0 || face >= int(m_pictures.size()) || face == m_face)
        return;
    m_face = face;
    update();
}

const QPixmap &PictureButton::shownPicture() const
{
    // Only the picture shown is drawn: most faces are never seen, and a
    // disabled button never shows its normal one.
    const qreal ratio = devicePixelRatioF();
    QPixmap &picture = m_pictures[static_cast<std::size_t>(m_face)];
    if (picture.isNull() || !qFuzzyCompare(picture.devicePixelRatio(), ratio)
        || picture.deviceIndependentSize().toSize() != pictureSize())
        picture = drawPicture(m_face, ratio);
    return picture;
}

void PictureButton::forgetPictures()
{
    for (QPixmap &picture : m_pictures)
        picture = QPixmap();
    update();
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    if (isEnabled())
        setFace(Hover);
    QAbstractButton::mouseMoveEvent(event);
}

void PictureButton::changeEvent(QEvent *event)
{
    // The lettering is in the program's language.
    if (event->type() == QEvent::LanguageChange)
        forgetPictures();
    QAbstractButton::changeEvent(event);
}
