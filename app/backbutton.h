#pragma once

#include "picturebutton.h"

// The "Назад" button of the auxiliary windows: its face is one of the two
// back plates, 0 normal and 1 hover, drawn for the button's size. It has no
// disabled look. The pointer moving over the button sets the hover face,
// and only the owning window puts the normal one back (pointer over its bare
// background, creation, close).
class BackButton : public PictureButton
{
    Q_OBJECT

public:
    explicit BackButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    QSize pictureSize() const override { return size(); }
    QPixmap drawPicture(int face, qreal ratio) const override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
};
