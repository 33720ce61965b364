/*
 * Finds a table window's widgets, timers and helpers by object name, so tests can inspect or drive
 * them directly. Every accessor but menuAction goes through named, which searches all descendants
 * and asserts when nothing matches. menuAction calls findChild itself and skips the assert.
 */
#pragma once

#include "cardpictures.h"
#include "flightanimator.h"
#include "hintpanel.h"
#include "imagebutton.h"
#include "tablezoom.h"
#include "updown.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QWidget>

// The table window's parts, reached by the names it gives them.
namespace tableparts {

using Side = TableView::Side;
using Button = TableView::Button;

template <class Part>
Part *named(const QWidget &window, const QString &name)
{
    // findChild searches recursively. In a build without asserts, a missing part comes back as
    // null.
    Part *part = window.findChild<Part *>(name);
    Q_ASSERT_X(part, "tableparts", qPrintable(name));
    return part;
}

inline UpDown *spinner(const QWidget &window) { return named<UpDown>(window, QStringLiteral("UpDown1")); }

inline ImageButton *button(const QWidget &window, Button which)
{
    // Indexed by the Button value, so this order has to follow Button: Bet, Draw, Stand, Next.
    static const char *const Names[] = {"CmdStavka", "CmdDraw", "CmdStop", "CmdNext"};
    return named<ImageButton>(window, QLatin1String(Names[static_cast<int>(which)]));
}

// Slot i of a side's row (hand card i + 1).
inline QLabel *slot(const QWidget &window, Side side, int i)
{
    // For example, the player's slot 2 is named Picture3_2 and the banker's is Picture2_2.
    return named<QLabel>(window, QStringLiteral("%1_%2").arg(side == Side::Player ? "Picture3" : "Picture2").arg(i));
}

inline QLabel *flyingCard(const QWidget &window) { return named<QLabel>(window, QStringLiteral("Picture4")); }
inline FlightAnimator *flights(const QWidget &window) { return named<FlightAnimator>(window, QStringLiteral("flights")); }
inline QTimer *flightTimer(const QWidget &window, Side side)
{
    // Each side's flight runs on a timer of its own.
    return named<QTimer>(window, side == Side::Player ? QStringLiteral("TmrMovePlayer") : QStringLiteral("TmrMoveComputer"));
}
// One tick of a side's flight timer, as its timeout runs it.
inline void tick(const QWidget &window, Side side) { flights(window)->tick(side); }
inline QAction *menuAction(const QWidget &window, const QString &name) { return window.findChild<QAction *>(name); }
// An empty name matches any object name, so this returns the first HintPanel found.
inline HintPanel *hintPanel(const QWidget &window) { return named<HintPanel>(window, QString()); }
inline CardPictures *pictures(const QWidget &window) { return named<CardPictures>(window, QStringLiteral("cardPictures")); }
inline QPixmap facePicture(const QWidget &window, int code) { return pictures(window)->face(code); }
inline QPixmap backPicture(const QWidget &window) { return pictures(window)->back(); }
inline TableZoom *zoom(const QWidget &window) { return named<TableZoom>(window, QStringLiteral("zoom")); }

} // namespace tableparts
