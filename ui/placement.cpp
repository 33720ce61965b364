/*
 * Centres a window's outer frame, title bar included, on a point.
 */
#include "placement.h"

#include <QWidget>

void placement::centreAt(QWidget &window, QPoint centre)
{
    // frameGeometry includes the window frame, so the moved top-left is where the frame's corner
    // lands, as move() expects for a top-level window.
    QRect frame = window.frameGeometry();
    frame.moveCenter(centre);
    window.move(frame.topLeft());
}
