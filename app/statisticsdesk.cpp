/*
 * Owns the statistics writer and the statistics window for one run. When a reason is given at
 * construction, no writer is made. Otherwise the writer's failures are recorded and told to the
 * table only once, and its pauses are told each time; after close, neither is told. showWindow
 * flushes the writer, opens a fresh read connection and builds a new window over it, or builds a
 * window that shows why it cannot be read. close marks the desk closed and destroys the window,
 * the reader and the writer in that order; the destructor calls close.
 */
#include "statisticsdesk.h"

#include "appearance.h"
#include "message.h"
#include "placement.h"
#include "statisticsdatabase.h"
#include "statisticswindow.h"
#include "statisticswriter.h"
#include "tableview.h"

StatisticsDesk::StatisticsDesk(const QString &path, std::optional<FileStatus> reason, TableView &table,
                               QWidget *tableWindow, SoundSystem &sounds, const Appearance &appearance,
                               QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_table(table)
    , m_tableWindow(tableWindow)
    , m_sounds(sounds)
    , m_appearance(appearance)
    , m_failure(std::move(reason))
{
    if (m_failure) {
        m_warned = true; // said already, with everything else that is not kept
        return;
    }
    m_writer = std::make_unique<StatisticsWriter>(path);
    connect(m_writer.get(), &StatisticsWriter::unavailable, this, [this](const FileStatus &status) {
        m_failure = status;
        // The failure is always recorded, so later windows show it, but it is told at most once
        // and never after close.
        if (m_warned || m_closed)
            return;
        m_warned = true;
        m_table.ask(Message(Message::Id::StatisticsUnavailable, status));
    });
    connect(m_writer.get(), &StatisticsWriter::paused, this, [this](const FileStatus &status) {
        if (!m_closed)
            m_table.ask(Message(Message::Id::StatisticsPaused, status));
    });
}

StatisticsDesk::~StatisticsDesk() { close(); }

GameLog *StatisticsDesk::log() const { return m_writer.get(); }

void StatisticsDesk::start()
{
    if (m_writer)
        m_writer->start();
}

void StatisticsDesk::showWindow()
{
    if (m_closed)
        return;
    // The rounds played so far are in before the window reads them.
    if (m_writer)
        m_writer->flush();
    // Deleting a null QPointer does nothing. The old window is deleted before the reader it reads
    // through is replaced.
    delete m_window; // it reads through the connection made afresh below
    m_reader = std::make_unique<StatisticsDatabase>(m_path, QStringLiteral("statisticsWindow"));
    // A recorded failure takes precedence; the database is opened only when there is none.
    FileStatus opened = m_failure.value_or(FileStatus{});
    if (opened.ok())
        opened = m_reader->open(StatisticsDatabase::Access::Read);
    if (opened.ok()) {
        m_window = new StatisticsWindow(*m_reader, m_sounds, m_tableWindow);
        // Clearing goes through the writer. With no writer, clearing returns a default FileStatus.
        m_window->setClearer([this] { return m_writer ? m_writer->clear() : FileStatus{}; });
    } else {
        m_window = new StatisticsWindow(opened, m_sounds, m_tableWindow);
    }
    m_appearance.follow(*m_window);
    placement::centreAt(*m_window, m_tableWindow->frameGeometry().center());
    m_window->show();
}

void StatisticsDesk::close()
{
    m_closed = true;
    // The window goes first, then the reader it reads through, then the writer.
    delete m_window;
    m_reader.reset();
    m_writer.reset();
}
