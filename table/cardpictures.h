#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>

// The one place a card becomes a picture: faces and the back, drawn for the
// device pixels they cover (the table's zoom times the screen's scale) and
// lettered in the program's language, each kept until either changes.
class CardPictures : public QObject
{
    Q_OBJECT

public:
    explicit CardPictures(QObject *parent = nullptr);

    // The pictures are for this scale from now on.
    void setScale(qreal devicePixelRatio, qreal zoom);
    // A new language letters the corners anew.
    void forgetFaces();

    // Null for a code that is no card.
    QPixmap face(int code);
    QPixmap back();
    // A face for a card code, the back for 0.
    QPixmap picture(int code) { return code ? face(code) : back(); }

private:
    qreal m_ratio = 1.0;
    qreal m_zoom = 1.0;
    QHash<int, QPixmap> m_faces;
    QPixmap m_back;
};
