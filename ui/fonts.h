#pragma once

#include <QFont>
#include <QString>

// Every face the program letters its windows in, in one place. The families
// are named installed ones first (the game brings Liberation Sans, the
// metric twin of Arial, and DejaVu Sans): for a family it does not find, Qt
// asks fontconfig for its substitutes, a few milliseconds before the first
// frame.
namespace fonts {

// 18 pt at 96 dpi, kept in step with the twips layout of the table.
constexpr int TableTextPixels = 24;

// The table's captions ("Гроші Гравця:"), italic; the result lines upright.
QFont caption(bool bold);
// The table's figures: purses, the pot and the stake.
QFont figure();
// The small line under the player's cards.
QFont gameNumber();
// The hint panel's lines.
QFont hint(int pixels, bool bold);
// The other windows' texts, in points: `family` as the windows name it
// ("Arial" stands for Liberation Sans).
QFont window(const QString &family, qreal pointSize, bool bold, bool italic);

} // namespace fonts
