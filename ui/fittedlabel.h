#pragma once

#include <QLabel>

// A one-line label that never cuts its text: where the font drawn is wider
// than the one the table was laid out for (a machine without Liberation
// Sans falls back to a broader face), the line is narrowed to its width.
class FittedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // How much the text is narrowed to fit: 1 when it fits as it is.
    qreal narrowing() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
