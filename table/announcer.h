#pragma once

#include <QString>
#include <QWidget>

// Says a line to screen readers. Qt 6.4 does not pass an accessibility
// alert on to AT-SPI, and a renamed control is not read out; a
// notification that becomes visible is. So this is a tiny notification
// (nothing is painted) that is shown again with each line; with Qt 6.8
// and later the announcement event of its own says it instead.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // The line said last, as the notification's name keeps it.
    QString lastLine() const { return accessibleName(); }

public slots:
    void say(const QString &line);

signals:
    // The line was handed to assistive technology.
    void said(const QString &line);

protected:
    void paintEvent(QPaintEvent *) override {}
};
