/*
 * Offers a won game's score to the records table. It asks for a name and rewrites the file only
 * when the score earns a place.
 */
#include "recordsdesk.h"

#include "datafolder.h"

using Id = Message::Id;

const QString RecordsDesk::AnonymousName = QStringLiteral("Анонім");

TableView::Answer RecordsDesk::enterRecord(std::int32_t score)
{
    // A table that cannot be read is not written over.
    RecordsTable table;
    int place = 0;
    if (const FileStatus read = m_files.readRecords(table); read.ok())
        place = table.placeFor(score);
    else
        m_table.ask({Id::RecordsUnreadable, read});
    // Place stays 0 when the table could not be read, so an unreadable table is never written over
    // and the plain won-game question follows.
    if (place == 0)
        return m_table.ask({Id::GameWon});

    const QString name = m_table.askText({Id::RecordName, score});
    table.enter(place, name.isEmpty() ? AnonymousName : name, score);
    if (const FileStatus written = m_files.writeRecords(table); !written.ok())
        m_table.ask({Id::RecordsUnwritable, written});
    return m_table.ask({Id::GameWonWithRecord});
}
