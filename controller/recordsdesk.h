#pragma once

#include "tableview.h"

#include <QString>

#include <cstdint>

class DataFolder;

// Where a won game's score meets the records table: a score that earns a
// place is named by the player and written in, whatever else it is told.
class RecordsDesk
{
public:
    RecordsDesk(const DataFolder &files, TableView &table) : m_files(files), m_table(table) {}

    // Offers the score to the records table; returns the answer to
    // "another game?".
    TableView::Answer enterRecord(std::int32_t score);

    // The name a record gets when the player gives none. It is stored in
    // the file, so it is the same in every language.
    static const QString AnonymousName;

private:
    const DataFolder &m_files;
    TableView &m_table;
};
