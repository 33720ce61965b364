#pragma once

#include <QObject>

class QMainWindow;
class QTimer;
class Settings;
class TableCanvas;

// The size of the table: the zoom steps resize the window to a step as far
// as the screen holds it, full screen comes and goes, and a normal window's
// zoom is remembered once it settles and brought back at the next start.
class TableZoom : public QObject
{
    Q_OBJECT

public:
    TableZoom(QMainWindow &window, TableCanvas &canvas, Settings &settings);

    // Before the first showing: the size the player left the table at, as
    // far as the screen holds it.
    void restore();

    bool canZoomIn() const;
    bool canZoomOut() const;

public slots:
    void zoomIn();
    void zoomOut();
    void reset();
    void toggleFullScreen();

signals:
    // What the zoom items can do now, or the window's state changed.
    void stateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zoomTo(qreal zoom);
    void remember();

    QMainWindow &m_window;
    TableCanvas &m_canvas;
    Settings &m_settings;
    QTimer *m_settle;
    bool m_maximizedBeforeFullScreen = false;
};
