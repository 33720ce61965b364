#pragma once

#include "filestatus.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class Appearance;
class GameLog;
class SoundSystem;
class StatisticsDatabase;
class StatisticsWindow;
class StatisticsWriter;
class TableView;
class QWidget;

// The statistics of the program: the history written on a thread of its
// own, what is told when it cannot be (once, or each time the disk fills),
// and the statistics window, read afresh through its own connection at
// every showing.
class StatisticsDesk : public QObject
{
    Q_OBJECT

public:
    // `path` is the database's; an empty one means there is nowhere to keep
    // statistics this run (`reason` says why, and nothing more is told).
    StatisticsDesk(const QString &path, std::optional<FileStatus> reason, TableView &table, QWidget *tableWindow,
                   SoundSystem &sounds, const Appearance &appearance, QObject *parent = nullptr);
    ~StatisticsDesk() override;

    // Where the game's rounds go; null when there are no statistics.
    GameLog *log() const;
    // Opens the database, after the table's first frame.
    void start();
    // Shows the window over the table, after the rounds so far are written.
    void showWindow();
    // Shutdown: everything queued is written and the lock file is gone.
    void close();

private:
    QString m_path;
    TableView &m_table;
    QWidget *m_tableWindow;
    SoundSystem &m_sounds;
    const Appearance &m_appearance;
    std::unique_ptr<StatisticsWriter> m_writer;
    std::optional<FileStatus> m_failure; // why there are none this run
    bool m_warned = false;
    bool m_closed = false;
    // The window reads through its own connection, made afresh at each showing.
    std::unique_ptr<StatisticsDatabase> m_reader;
    QPointer<StatisticsWindow> m_window; // its close box deletes it
};
