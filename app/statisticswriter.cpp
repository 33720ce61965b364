#include "statisticswriter.h"

#include "statisticsdatabase.h"

#include <deque>
#include <memory>
#include <variant>
#include <utility>

// Owns the database on the writer's thread: Qt SQL wants every use of a
// connection on the thread that opened it. Rows wait in order until they
// are written; a full disk keeps them waiting (and tried again with the
// next row), any other failure ends the statistics for this run.
class StatisticsWriter::Worker final : public QObject
{
public:
    using Row = std::variant<statistics::RoundRow, statistics::GameRow>;

    Worker(QString path, StatisticsWriter &writer) : m_path(std::move(path)), m_writer(writer) {}

    void open()
    {
        if (!m_gaveUp && !isOpen())
            openDatabase();
    }

    void add(Row row)
    {
        if (m_gaveUp)
            return;
        // An evening's rounds many times over; beyond that a disk that stays
        // full would only fill the memory as well.
        constexpr std::size_t MaxWaiting = 10000;
        if (m_waiting.size() < MaxWaiting)
            m_waiting.push_back(std::move(row));
        writeWaiting();
    }

    FileStatus clear()
    {
        m_waiting.clear();
        if (!isOpen() && !m_gaveUp)
            openDatabase();
        if (!isOpen())
            return m_failure;
        const FileStatus status = m_database->clear();
        handle(status);
        return status;
    }

    void close()
    {
        writeWaiting(); // the disk may have room again by now
        m_database.reset();
    }

private:
    bool isOpen() const { return m_database && m_database->isOpen(); }

    bool openDatabase()
    {
        // Connection names are shared by the whole process.
        const QString connection = QStringLiteral("statisticsWriter-%1").arg(reinterpret_cast<quintptr>(this));
        m_database = std::make_unique<StatisticsDatabase>(m_path, connection);
        const FileStatus status = m_database->open(StatisticsDatabase::Access::Write);
        handle(status);
        return status.ok();
    }

    void writeWaiting()
    {
        if (m_gaveUp || m_waiting.empty() || (!isOpen() && !openDatabase()))
            return;
        while (!m_waiting.empty()) {
            const FileStatus status = std::visit(
                [this](const auto &row) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(row)>, statistics::RoundRow>)
                        return m_database->addRound(row);
                    else
                        return m_database->addGame(row);
                },
                m_waiting.front());
            handle(status);
            if (!status.ok())
                return;
            m_waiting.pop_front();
        }
    }

    void handle(const FileStatus &status)
    {
        if (status.ok()) {
            m_toldFull = false; // room again: a later full disk is told again
            return;
        }
        m_failure = status;
        if (status.problem == FileProblem::NoSpace) {
            if (!m_toldFull) {
                m_toldFull = true;
                tell(&StatisticsWriter::paused, status);
            }
            return;
        }
        m_gaveUp = true;
        m_waiting.clear();
        m_database.reset(); // never written again this run
        tell(&StatisticsWriter::unavailable, status);
    }

    void tell(void (StatisticsWriter::*signal)(const FileStatus &), const FileStatus &status)
    {
        QMetaObject::invokeMethod(
            &m_writer, [writer = &m_writer, signal, status] { emit(writer->*signal)(status); }, Qt::QueuedConnection);
    }

    QString m_path;
    StatisticsWriter &m_writer;
    std::unique_ptr<StatisticsDatabase> m_database;
    std::deque<Row> m_waiting;
    FileStatus m_failure{FileProblem::Unreadable, {}}; // why there is no database
    bool m_gaveUp = false;
    bool m_toldFull = false;
};

StatisticsWriter::StatisticsWriter(QString path, QObject *parent)
    : QObject(parent), m_worker(new Worker(std::move(path), *this))
{
    m_thread.setObjectName(QStringLiteral("statistics"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::LowPriority);
}

StatisticsWriter::~StatisticsWriter()
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->close(); }, Qt::QueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void StatisticsWriter::start()
{
    if (m_started)
        return;
    m_started = true;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->open(); }, Qt::QueuedConnection);
}

void StatisticsWriter::flush()
{
    start();
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
}

FileStatus StatisticsWriter::clear()
{
    start();
    FileStatus status;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, &status] { status = worker->clear(); },
                              Qt::BlockingQueuedConnection);
    return status;
}

void StatisticsWriter::roundSettled(const statistics::RoundRow &round)
{
    start();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, round] { worker->add(round); }, Qt::QueuedConnection);
}

void StatisticsWriter::gameEnded(const statistics::GameRow &game)
{
    start();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, game] { worker->add(game); }, Qt::QueuedConnection);
}
