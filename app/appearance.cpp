/*
 * Shares one high-contrast flag and zoom: setters signal only on a real change, and follow copies
 * both into a window now and on each later change until the window is destroyed.
 */
#include "appearance.h"

#include "backwindow.h"

void Appearance::setHighContrast(bool on)
{
    if (on == m_highContrast)
        return;
    m_highContrast = on;
    emit changed();
}

void Appearance::setZoom(qreal zoom)
{
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    emit changed();
}

void Appearance::follow(BackWindow &window) const
{
    window.setHighContrast(m_highContrast);
    window.setZoom(m_zoom);
    connect(this, &Appearance::changed, &window, [this, &window] {
        window.setHighContrast(m_highContrast);
        window.setZoom(m_zoom);
    });
}
