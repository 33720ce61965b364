#pragma once

#include "filestatus.h"
#include "statistics.h"

class SqlConnection;

// The figures the statistics window shows, read out of an open statistics
// file in one snapshot: another copy of the game may add a round meanwhile.
namespace statistics::reading {

// Problems: Unreadable, or what the connection reports.
FileStatus summary(const SqlConnection &connection, Summary &summary);

} // namespace statistics::reading
