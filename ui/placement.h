#pragma once

#include <QPoint>

class QWidget;

namespace placement {

// Moves a window, frame and all, so that its middle lies at `centre`.
void centreAt(QWidget &window, QPoint centre);

} // namespace placement
