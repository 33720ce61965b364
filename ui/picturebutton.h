#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <vector>

// A button whose whole face is one of a few pictures: 0 normal, 1 hover,
// and whatever more a kind of button has. The face shown is the only record
// of the hover state, so it changes only when told to, or when the pointer
// moves onto an enabled button. Each picture is drawn when first shown, for
// the size it is shown at, the screen's pixels and the program's language.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int Normal = 0;
    static constexpr int Hover = 1;

    int face() const { return m_face; }
    // Faces beyond those the button has are ignored.
    void setFace(int face);
    // The picture on the face now, for whoever needs to compare pictures.
    QPixmap picture() const { return shownPicture(); }

protected:
    PictureButton(int faces, QWidget *parent);

    // The size the picture is drawn at, in device-independent pixels.
    virtual QSize pictureSize() const = 0;
    // The picture of `face` at pictureSize(), for `ratio` device pixels per pixel.
    virtual QPixmap drawPicture(int face, qreal ratio) const = 0;

    const QPixmap &shownPicture() const;
    // A new size or lettering: every picture is drawn afresh when next shown.
    void forgetPictures();

    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    mutable std::vector<QPixmap> m_pictures;
    int m_face = Normal;
};
