#pragma once

#include "filestatus.h"
#include "statistics.h"

#include <QString>

// What the statistics window reads and asks through: the history's figures,
// emptying it and writing its rounds out. No SQL beyond this line.
class StatisticsSource
{
public:
    virtual ~StatisticsSource() = default;

    virtual FileStatus summary(statistics::Summary &summary) const = 0;
    // Every round and game gone; the file stays.
    virtual FileStatus clear() = 0;
    // The rounds, oldest first, as UTF-8 CSV with a header row: times in
    // local time with their offset, lines ending in CRLF. Written whole or
    // not at all.
    virtual FileStatus exportCsv(const QString &csvPath) const = 0;

protected:
    StatisticsSource() = default;
    StatisticsSource(const StatisticsSource &) = default;
    StatisticsSource &operator=(const StatisticsSource &) = default;
};
