#pragma once

#include "tableview.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a blind player hears as the table changes: each card that turns
// up, with the player's points; the banker's cards and the result once the
// round is settled (the banker's cards come quickly one after another, and
// each line would cut off the last); the stake being chosen; and the better
// move when the hints show one.
class TableSpeech
{
public:
    // The news from the last scene to this one; empty when there is none.
    QString news(const TableScene &scene);

private:
    std::optional<TableScene> m_last;
    QStringList m_held; // the banker's cards while the banker plays
};
