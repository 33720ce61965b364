#pragma once

#include <QObject>

class BackWindow;

// The look and the zoom every window of the program follows: the table's
// zoom and the high-contrast choice. A window subscribes once and keeps
// following, whenever it was made.
class Appearance : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isHighContrast() const { return m_highContrast; }
    qreal zoom() const { return m_zoom; }

    void setHighContrast(bool on);
    void setZoom(qreal zoom);

    // Takes the look and zoom now, and every change from now on.
    void follow(BackWindow &window) const;

signals:
    void changed();

private:
    bool m_highContrast = false;
    qreal m_zoom = 1.0;
};
