/*
 * Turns SIGTERM and SIGINT into the Qt signal received, delivered on the GUI thread. The handler
 * writes each signal's number as one byte to a non-blocking pipe. A socket notifier on the pipe's
 * reading end wakes the event loop, which reads the bytes and emits one received per byte. The
 * destructor puts the default handlers back before closing the pipe.
 */
#include "shutdownsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int Handled[] = {SIGTERM, SIGINT};

// The only state a signal handler can reach is the process's own: the
// pipe's writing end, set while a ShutdownSignals exists.
volatile std::sig_atomic_t writingEnd = -1;

void onSignal(int signalNumber)
{
    // errno is saved and restored, so the interrupted code sees the same value it had before the
    // handler's write.
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signalNumber);
    if (writingEnd >= 0)
        [[maybe_unused]] const auto written = ::write(writingEnd, &number, 1);
    errno = saved;
}
} // namespace

ShutdownSignals::ShutdownSignals(QObject *parent)
    : QObject(parent)
{
    // If this fails, no handler is installed and both signals keep their default effect.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("No pipe for the shutdown signals: SIGTERM and SIGINT end the program at once.");
        return;
    }
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::readPipe);
    writingEnd = m_pipe[1];
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : Handled)
        sigaction(signalNumber, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals()
{
    // The default handlers go back and writingEnd is cleared before the pipe is closed, so a late
    // signal finds no descriptor to write to.
    for (const int signalNumber : Handled)
        std::signal(signalNumber, SIG_DFL);
    writingEnd = -1;
    delete m_notifier;
    for (const int fd : m_pipe)
        if (fd >= 0)
            ::close(fd);
}

void ShutdownSignals::readPipe()
{
    unsigned char numbers[16];
    // Up to 16 numbers are read per wakeup; any more stay in the pipe and trigger the notifier
    // again. A failed read returns -1, so the loop emits nothing.
    const auto count = ::read(m_pipe[0], numbers, sizeof numbers);
    for (ssize_t i = 0; i < count; ++i)
        emit received(numbers[i]);
}
