// Start-up, memory, idle load and flight pace of the table window.
//
//   bench_table            runs everything and prints the figures side by side
//   bench_table --table    (child) the real program's start-up, music and effects
//                          included, until the table's first frame
//   bench_table --bare     (child) a bare QMainWindow of the same size, until its first frame
//   bench_table --lettered (child) the bare window with the table's menu titles and the
//                          labels of its first frame in their fonts, and nothing else,
//                          started as the game starts
//   ... --table|--bare --later   (child) stays on: resident memory 3 s after start,
//                          then the processor time of 10 s idle
//   ... --home DIR         (child) where the table keeps its settings and history
//
// The children play their music and effects on a PulseAudio null sink of
// the benchmark's own, so the sound is there as on a desktop; without
// pulseaudio they run with no sound device.
//
// Run it on a real or virtual screen: xvfb-run -a build/bin/bench_table

#include "application.h"
#include "gamecontroller.h"
#include "gamefolders.h"
#include "privatesoundserver.h"
#include "residentmemory.h"
#include "qtsoundsystem.h"
#include "soundsystem.h"
#include "tablewindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>
#include <vector>

namespace {

constexpr int StartRuns = 15;
constexpr int Flights = 12;
constexpr double FlightGoalMs = 48 * 5.0;

constexpr int IdleSeconds = 10;


// As the game itself makes its sound.
std::unique_ptr<SoundSystem> realSound(const Settings &settings, const QString &baseDir)
{
    return std::make_unique<QtSoundSystem>(settings, baseDir);
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void say(const QByteArray &line)
{
    std::puts(line.constData());
    std::fflush(stdout);
}

// Reports the first frame of a window once it has been painted in full,
// with the memory held then; `later` stays on for the idle figures.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(bool later) : m_later(later) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            m_sincePaint.start();
            QTimer::singleShot(0, [this] {
                say("painted " + QByteArray::number(residentKb()));
                if (!m_later)
                    QCoreApplication::exit(0);
                else
                    measureLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

    // The table's music starts with the rest of the start-up.
    void watch(Application &app)
    {
        QObject::connect(&app, &Application::startedUp, [this] {
            say("music " + QByteArray::number(static_cast<double>(m_sincePaint.nsecsElapsed()) / 1e6, 'f', 1));
        });
    }

private:
    void measureLater()
    {
        QTimer::singleShot(3000, [] {
            say("rss3 " + QByteArray::number(residentKb()));
            const double start = processorSeconds();
            QTimer::singleShot(IdleSeconds * 1000, [start] {
                say("idle " + QByteArray::number((processorSeconds() - start) / IdleSeconds * 100, 'f', 3));
                QCoreApplication::exit(0);
            });
        });
    }

    bool m_later;
    bool m_seen = false;
    QElapsedTimer m_sincePaint;
};

// What the table's first frame says, in its fonts: the menu titles and the
// figures, captions and game number shown at the opening deal.
void letter(QMainWindow &window)
{
    for (const char *title : {"Гра", "Про гру", "Мова / Language"})
        window.menuBar()->addMenu(QString::fromUtf8(title));
    QFont caption;
    caption.setFamilies({QStringLiteral("Liberation Sans")});
    caption.setPixelSize(24);
    caption.setBold(true);
    caption.setItalic(true);
    QFont figure;
    figure.setFamilies({QStringLiteral("DejaVu Sans")});
    figure.setPixelSize(24);
    figure.setBold(true);
    QFont small = caption;
    small.setPixelSize(13);
    small.setBold(false);
    auto *table = new QWidget(&window);
    window.setCentralWidget(table);
    const std::initializer_list<std::pair<const char *, const QFont &>> labels{
        {"Карти Банківника:", caption}, {"Гроші Банківника:", caption}, {"100", figure},
        {"На кону:", caption}, {"0", figure}, {"Гроші Гравця:", caption}, {"100", figure},
        {"Ставка:", caption}, {"0", figure}, {"Карти Гравця:", caption}, {"Гра №1234567890", small}};
    int top = 4;
    for (const auto &[text, font] : labels) {
        auto *label = new QLabel(QString::fromUtf8(text), table);
        label->setFont(font);
        label->setGeometry(16, top, 320, 32);
        top += 36;
    }
}

int runChild(int argc, char *argv[], bool table, bool lettered, bool later, const QString &home)
{
    // As main.cpp starts the game; the lettered window reads the font
    // configuration ahead too, so that only the table's own work tells them apart.
    const auto fonts = table || lettered ? Application::readFontsAhead() : std::future<void>();
    QApplication qtApp(argc, argv);
    FirstFrame frame(later);
    if (table) {
        QApplication::setQuitOnLastWindowClosed(false);
        // A first start, as installed: the build's music and sounds, and a
        // home of its own with no settings or history yet, so that no
        // earlier run's zoom or statistics change what is measured.
        const GameFolders folders{QCoreApplication::applicationDirPath(), home, home, true};
        Application app({folders, realSound, {}});
        app.start();
        app.show();
        // Installed last, it sees the paint first: its report goes ahead of
        // what the program itself does after that frame.
        app.window().installEventFilter(&frame);
        frame.watch(app);
        return QApplication::exec();
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("21"));
    window.setFixedSize(794, 568);
    if (lettered)
        letter(window);
    window.installEventFilter(&frame);
    window.show();
    return QApplication::exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct FirstFrameRun
{
    double ms = 0;   // from starting the process to its first painted frame
    double rssMb = 0; // resident then
};

// The value after `key` in the child's output.
double figure(const QByteArray &output, const QByteArray &key)
{
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith(key + ' '))
            return line.mid(key.size() + 1).toDouble();
    return -1;
}

// The arguments of a child: each starts in an empty home of its own.
QStringList childArguments(const QString &mode, bool later, const QTemporaryDir &home)
{
    QStringList arguments{mode};
    if (later)
        arguments << QStringLiteral("--later");
    return arguments << QStringLiteral("--home") << home.path();
}

FirstFrameRun firstFrame(const QString &mode)
{
    const QTemporaryDir home;
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), childArguments(mode, false, home));
    QByteArray output;
    while (child.waitForReadyRead(10000)) {
        output += child.readAll();
        if (output.contains('\n'))
            break;
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!child.waitForFinished(10000))
        child.kill();
    return {ms, figure(output, "painted") / 1024};
}

struct LaterRun
{
    double rssMb = 0;
    double idlePercent = 0;
    double musicMs = 0; // from the first frame to the music's start
};

LaterRun later(const QString &mode)
{
    const QTemporaryDir home;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), childArguments(mode, true, home));
    child.waitForFinished((IdleSeconds + 30) * 1000);
    const QByteArray output = child.readAllStandardOutput();
    return {figure(output, "rss3") / 1024, figure(output, "idle"), figure(output, "music")};
}

double measureFlight(Application &app)
{
    QEventLoop loop;
    QElapsedTimer clock;
    auto connection = QObject::connect(&app.window(), &TableWindow::cardLanded, &loop,
                                       [&](TableView::Side side, int card) {
                                           if (side == TableView::Side::Player && card == 1)
                                               loop.quit();
                                       });
    clock.start();
    app.game().newGame(); // the player's first card sets off at once
    loop.exec();
    QObject::disconnect(connection);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool stayOn = argc > 2 && qstrcmp(argv[2], "--later") == 0;
    const QString home = argc > 2 && qstrcmp(argv[argc - 2], "--home") == 0 ? QString::fromLocal8Bit(argv[argc - 1])
                                                                          : QDir::tempPath();
    if (argc > 1 && qstrcmp(argv[1], "--table") == 0)
        return runChild(argc, argv, true, false, stayOn, home);
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return runChild(argc, argv, false, false, stayOn, home);
    if (argc > 1 && qstrcmp(argv[1], "--lettered") == 0)
        return runChild(argc, argv, false, true, stayOn, home);

    QApplication qtApp(argc, argv);
    const PrivateSoundServer server;
    if (server.isRunning())
        server.use();
    else
        PrivateSoundServer::useNone();

    // Warm the caches once, then alternate so both see the same machine.
    firstFrame(QStringLiteral("--table"));
    firstFrame(QStringLiteral("--bare"));
    firstFrame(QStringLiteral("--lettered"));
    std::vector<double> table, bare, lettered, tableRss, bareRss;
    for (int i = 0; i < StartRuns; ++i) {
        const FirstFrameRun t = firstFrame(QStringLiteral("--table"));
        const FirstFrameRun b = firstFrame(QStringLiteral("--bare"));
        lettered.push_back(firstFrame(QStringLiteral("--lettered")).ms);
        table.push_back(t.ms);
        bare.push_back(b.ms);
        tableRss.push_back(t.rssMb);
        bareRss.push_back(b.rssMb);
    }
    const LaterRun tableLater = later(QStringLiteral("--table"));
    const LaterRun bareLater = later(QStringLiteral("--bare"));

    const QTemporaryDir flightHome;
    Application app({GameFolders{QCoreApplication::applicationDirPath(), flightHome.path(), flightHome.path(), true},
                     {},
                     {}});
    app.start();
    app.show();
    (void)QTest::qWaitForWindowExposed(&app.window());
    std::vector<double> flights;
    measureFlight(app);
    for (int i = 0; i < Flights; ++i)
        flights.push_back(measureFlight(app));
    app.window().stopFlights();

    const double tableMs = median(table), bareMs = median(bare), flightMs = median(flights);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("sound: %s\n\n", server.isRunning() ? "a PulseAudio null sink of its own"
                                                    : qPrintable(QStringLiteral("no sound device (") + server.problem() + ')'));
    std::printf("start-up to the first painted frame (median of %d runs)\n", StartRuns);
    std::printf("  table window        %8.1f ms\n", tableMs);
    std::printf("  bare QMainWindow    %8.1f ms\n", bareMs);
    std::printf("  ratio               %8.2f      goal <= 1.20\n", tableMs / bareMs);
    // Text is laid out and rasterised on the GUI thread only: a window that
    // says what the table's first frame says shows what is left to win.
    const double letteredMs = median(lettered);
    std::printf("  bare, lettered      %8.1f ms    the same window with the table's menu titles and labels\n",
                letteredMs);
    std::printf("  table / lettered    %8.2f\n\n", tableMs / letteredMs);
    const double tableMb = median(tableRss), bareMb = median(bareRss);
    std::printf("resident memory at the first frame (median of %d runs)\n", StartRuns);
    std::printf("  table window        %8.1f MB\n", tableMb);
    std::printf("  bare QMainWindow    %8.1f MB\n", bareMb);
    std::printf("  ratio               %8.2f      goal <= 1.30\n\n", tableMb / bareMb);
    std::printf("music after the first frame\n");
    std::printf("  table window        %8.1f ms    goal <= 500 ms\n\n", tableLater.musicMs);
    std::printf("resident memory 3 s after the first frame\n");
    std::printf("  table window        %8.1f MB\n", tableLater.rssMb);
    std::printf("  bare QMainWindow    %8.1f MB\n", bareLater.rssMb);
    std::printf("  ratio               %8.2f\n\n", tableLater.rssMb / bareLater.rssMb);
    std::printf("processor time idle, music on (%d s, one core = 100 %%)\n", IdleSeconds);
    std::printf("  table window        %8.2f %%    goal < 2 %%\n", tableLater.idlePercent);
    std::printf("  bare QMainWindow    %8.2f %%\n\n", bareLater.idlePercent);
    std::printf("player card flight, 48 ticks (median of %d flights)\n", Flights);
    std::printf("  measured            %8.1f ms\n", flightMs);
    std::printf("  48 x 5 ms           %8.1f ms\n", FlightGoalMs);
    std::printf("  ratio               %8.2f      goal <= 1.05\n", flightMs / FlightGoalMs);
    return 0;
}
