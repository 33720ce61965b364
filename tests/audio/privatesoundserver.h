#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of our own with one null sink, so the real sound
// backend really plays in tests and benchmarks, headless and as root too:
// its runtime and home folders are private, and it ends with this object.
// The null sink plays against its clock like a sound card, without rewinds
// (its rewinds can stall a stream that starts corked).
class PrivateSoundServer
{
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // Whether it answered within a few seconds; why not otherwise.
    bool isRunning() const { return m_running; }
    QString problem() const { return m_problem; }

    // Where libpulse finds it (PULSE_SERVER), and the null sink's monitor.
    QString address() const;
    static QString sinkName() { return QStringLiteral("twentyone_null"); }

    // Points this process's sound clients at it, or at no server at all.
    void use() const;
    static void useNone();

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    bool m_running = false;
    QString m_problem;
};
