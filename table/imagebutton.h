#pragma once

#include "artwork.h"
#include "picturebutton.h"

#include <QColor>

// One of the table's four buttons: its face is one of three plates, 0
// normal, 1 hover, 2 disabled. Keyboard focus and the hint's better move
// are drawn as rings over the plate's edge; neither changes the plate.
class ImageButton : public PictureButton
{
    Q_OBJECT

public:
    static constexpr int Disabled = 2;

    explicit ImageButton(artwork::Plate plate, QWidget *parent = nullptr);

    // Availability and plate change together: a button that becomes
    // available shows its normal plate, an unavailable one the disabled
    // plate; one that stays available keeps its plate (hover included).
    void setAvailable(bool available);

    // The outer 2 px ring, while focus reached by keyboard is here.
    QColor focusFrameColour() const { return m_focusColour; }
    void setFocusFrameColour(const QColor &colour);

    // A 3 px ring just inside the focus frame's place; only on an enabled
    // button.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    QColor highlightColour() const { return m_highlightColour; }
    void setHighlightColour(const QColor &colour);

    // Whether the focus frame is drawn now.
    bool showsFocusFrame() const { return m_showFocus && hasFocus(); }

    // The plates are drawn for the table's zoom and the screen's pixels.
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);

    QSize sizeHint() const override;

    static constexpr int FocusFrameWidth = 2;
    static constexpr int HighlightWidth = 3;

protected:
    QSize pictureSize() const override;
    QPixmap drawPicture(int face, qreal ratio) const override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    artwork::Plate m_plate;
    qreal m_zoom = 1.0;
    bool m_showFocus = false; // only focus reached by keyboard is drawn
    bool m_highlighted = false;
    // Light yellow: 4.9:1 against the table green.
    QColor m_focusColour{255, 255, 160};
    QColor m_highlightColour{0, 255, 255};
};
