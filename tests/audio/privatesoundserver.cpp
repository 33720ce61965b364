/*
 * Starts pulseaudio with its runtime and home folders pointed at a temporary folder, then polls
 * the server's Unix socket until a connect succeeds, the process exits, or the wait runs out. When
 * that fails, m_running stays false and m_problem holds a reason; if the socket never answered,
 * the reason includes the tail of the server's log. The destructor asks the process to terminate
 * and kills it if it does not finish in time. use and useNone set PULSE_SERVER in this process's
 * environment, either to this server's socket or to a socket path that does not exist.
 */
#include "privatesoundserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {
// Milliseconds, used once for the process to start and again for the socket to answer, so the two
// waits together can last up to twenty seconds.
constexpr int StartWait = 10'000;

// Whether a server listens on this socket.
bool answers(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and a terminating zero. The address was zero-filled and memcpy
    // copies only the path's bytes, so the zero stays in place. A path that is too long counts as
    // not answering.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    // A fresh socket is made for each try and closed after connect, whether or not the connect
    // succeeded; CLOEXEC keeps it out of child processes.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}
} // namespace

PrivateSoundServer::PrivateSoundServer()
{
    // Without the temporary folder nothing is started, and isRunning stays false.
    if (!m_dir.isValid()) {
        m_problem = QStringLiteral("no temporary folder");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    // This environment applies only to the server process, so it carries no PULSE_SERVER left over
    // in this process, for example from use().
    environment.remove(QStringLiteral("PULSE_SERVER"));
    m_server.setProcessEnvironment(environment);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    // stderr goes to a log in the private folder, which is read back if the server never answers.
    m_server.setStandardErrorFile(m_dir.filePath(QStringLiteral("server.log")));
    // No configuration of the machine's, no scheduling privileges it may
    // lack, no dependence on D-Bus or a login session.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--realtime=no"),
                    QStringLiteral("--high-priority=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--load=module-null-sink sink_name=%1 norewinds=1").arg(sinkName()),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1")
                        .arg(m_dir.filePath(QStringLiteral("native")))});
    // waitForStarted only shows that the program launched, not that it is listening; the polling
    // below checks that.
    if (!m_server.waitForStarted(StartWait)) {
        m_problem = QStringLiteral("pulseaudio did not start (apt-get install pulseaudio)");
        return;
    }
    const QDeadlineTimer deadline(StartWait);
    // The loop also stops when the process exits, so a server that dies at once is reported right
    // away rather than after the full wait. It polls every 20 ms.
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        if (answers(m_dir.filePath(QStringLiteral("native")))) {
            m_running = true;
            return;
        }
        QThread::msleep(20);
    }
    QFile log(m_dir.filePath(QStringLiteral("server.log")));
    // If the log cannot be opened, readAll returns nothing and the reason ends after the colon.
    log.open(QIODevice::ReadOnly);
    // Keeps only the last 400 bytes of the log.
    m_problem = QStringLiteral("pulseaudio did not answer: ") + QString::fromLocal8Bit(log.readAll().right(400));
}

PrivateSoundServer::~PrivateSoundServer()
{
    // Nothing to stop if the server never started or has already exited.
    if (m_server.state() == QProcess::NotRunning)
        return;
    // Terminate first; if the process has not finished within 5000 ms it is killed, followed by
    // another wait of up to 5000 ms.
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QString PrivateSoundServer::address() const
{
    // The socket path with the "unix:" prefix that PULSE_SERVER uses; it is the same path
    // answers() polls.
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

void PrivateSoundServer::use() const
{
    // Changes this process's own environment, so any client or child process started afterwards
    // sees it.
    qputenv("PULSE_SERVER", address().toLocal8Bit());
}

void PrivateSoundServer::useNone()
{
    // A socket that is not there: refused at once, and nothing is spawned.
    qputenv("PULSE_SERVER", "unix:/nonexistent/twentyone-no-sound");
}
