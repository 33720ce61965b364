/*
 * TableZoom sets the zoom by resizing the main window, which the canvas answers with zoomChanged.
 * Each zoom change restarts a short single-shot timer and reports stateChanged. When the timer
 * fires, a normal window's zoom is stored as a percentage. An event filter on the window also
 * reports stateChanged on maximize, restore and full screen. restore is meant for before the first
 * showing; the step slots serve the menu.
 */
#include "tablezoom.h"

#include "settings.h"
#include "tablecanvas.h"
#include "zoomlayout.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The zoom the menu steps through.
constexpr std::array<qreal, 7> ZoomSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

} // namespace

TableZoom::TableZoom(QMainWindow &window, TableCanvas &canvas, Settings &settings)
    : QObject(&window), m_window(window), m_canvas(canvas), m_settings(settings), m_settle(new QTimer(this))
{
    setObjectName(QStringLiteral("zoom"));
    // Remembered as the pictures are drawn again: once dragging the edge stops.
    m_settle->setSingleShot(true);
    // Restarting a single-shot timer on each change means only the zoom that has held for 80 ms is
    // stored, not every size seen while dragging the edge.
    m_settle->setInterval(80);
    connect(m_settle, &QTimer::timeout, this, &TableZoom::remember);
    connect(&canvas, &TableCanvas::zoomChanged, this, [this] {
        m_settle->start();
        emit stateChanged();
    });
    window.installEventFilter(this);
}

bool TableZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange)
        emit stateChanged();
    return QObject::eventFilter(watched, event);
}

// 0.01 absorbs rounding in the canvas zoom: at 2.995 the window counts as at the top step.
bool TableZoom::canZoomIn() const { return m_canvas.zoom() < ZoomSteps.back() - 0.01; }

bool TableZoom::canZoomOut() const { return m_canvas.zoom() > 1.01; }

void TableZoom::zoomTo(qreal target)
{
    if (m_window.isFullScreen())
        return;
    if (m_window.isMaximized())
        m_window.showNormal();
    // The window's own size hint holds the table at zoom 1.
    const QSize base = TableCanvas::baseSize();
    // If the base were 640x480, a target of 1.5 would grow the window by 320x240 beyond its hint.
    m_window.resize(m_window.sizeHint() + (QSizeF(base) * target).toSize() - base);
}

void TableZoom::restore()
{
    const QSize base = TableCanvas::baseSize();
    // A stored 150 gives 1.5, which is then capped at the largest zoom the screen's free area can
    // hold.
    qreal target = m_settings.choices().zoomPercent / 100.0;
    if (const QScreen *s = m_window.screen()) {
        const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
        const QSize room = s->availableGeometry().size() - frame - (m_window.sizeHint() - base);
        target = std::min(target, ZoomLayout::fittingZoom(base, room));
    }
    // At 1 or below the window keeps its hint size, so nothing is resized.
    if (target > 1.0)
        zoomTo(target);
}

void TableZoom::remember()
{
    if (m_window.isMaximized() || m_window.isFullScreen())
        return;
    // Rounded and kept within 100 to 300: a zoom of 1.504 is stored as 150.
    const int percent = std::clamp(int(std::lround(m_canvas.zoom() * 100)), 100, 300);
    m_settings.setZoomPercent(percent);
}

// The steps go as far as the screen holds the window.
void TableZoom::zoomIn()
{
    const QScreen *s = m_window.screen();
    const QSize room = s ? s->availableGeometry().size() : QSize();
    // Everything around the canvas, so needed below is the whole window's size at that step.
    const QSize frame = m_window.frameGeometry().size() - m_canvas.size();
    for (const qreal step : ZoomSteps) {
        if (step <= m_canvas.zoom() + 0.01)
            continue;
        const QSize needed = frame + (QSizeF(TableCanvas::baseSize()) * step).toSize();
        // Break rather than continue, because every later step is larger still. Without a screen
        // there is no limit.
        if (s && (needed.width() > room.width() || needed.height() > room.height()))
            break;
        zoomTo(step);
        return;
    }
}

void TableZoom::zoomOut()
{
    for (auto it = ZoomSteps.rbegin(); it != ZoomSteps.rend(); ++it) {
        // Searching from the largest step down finds the first one clearly below the current zoom:
        // 2.2 goes to 2.0. Below 1.25 the fallback is 1.0.
        if (*it < m_canvas.zoom() - 0.01) {
            zoomTo(*it);
            return;
        }
    }
    zoomTo(1.0);
}

void TableZoom::reset() { zoomTo(1.0); }

void TableZoom::toggleFullScreen()
{
    if (m_window.isFullScreen()) {
        if (m_maximizedBeforeFullScreen)
            m_window.showMaximized();
        else
            m_window.showNormal();
    } else {
        // Remembered so that leaving full screen returns a maximized window to maximized.
        m_maximizedBeforeFullScreen = m_window.isMaximized();
        m_window.showFullScreen();
    }
}
