/*
 * Draws card pictures once per scale. Each face, keyed by its code, and the back are drawn on
 * first request and reused until the scale changes or forgetFaces empties the faces.
 */
#include "cardpictures.h"

#include "artwork.h"

CardPictures::CardPictures(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("cardPictures"));
}

void CardPictures::setScale(qreal devicePixelRatio, qreal zoom)
{
    // Only the product counts: ratio 2 at zoom 1 covers the same device pixels as ratio 1 at zoom
    // 2, so the cache is kept.
    if (qFuzzyCompare(devicePixelRatio * zoom, m_ratio * m_zoom) && !m_back.isNull())
        return;
    m_ratio = devicePixelRatio;
    m_zoom = zoom;
    m_faces.clear();
    m_back = QPixmap();
}

void CardPictures::forgetFaces() { m_faces.clear(); }

QPixmap CardPictures::face(int code)
{
    auto it = m_faces.constFind(code);
    if (it == m_faces.constEnd())
        it = m_faces.insert(code, artwork::cardFace(code, m_ratio, m_zoom));
    return *it;
}

QPixmap CardPictures::back()
{
    if (m_back.isNull())
        m_back = artwork::cardBack(m_ratio, m_zoom);
    return m_back;
}
