#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT (a session logging out, `kill`, `timeout`, Ctrl+C in a
// terminal) reach the GUI thread as a signal of Qt's, so the program ends
// the one way it always does. The handler only writes the signal's number
// to a pipe, which is all a signal handler may safely do.
class ShutdownSignals final : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; one at a time in a program.
    explicit ShutdownSignals(QObject *parent = nullptr);
    // Puts the default handlers back.
    ~ShutdownSignals() override;

signals:
    void received(int signalNumber);

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
};
