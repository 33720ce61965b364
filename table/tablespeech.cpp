/*
 * TableSpeech::news compares each scene with the one it was last given and turns what changed into
 * one line of sentences joined by ". ". The helpers here find the cards newly face up in a row and
 * decide whether the banker's cards must wait. While they wait, the banker's cards gather in
 * m_held and are said together once the wait ends. An empty banker row drops anything held. Calls
 * must come in the order the scenes are shown, since each call replaces m_last.
 */
#include "tablespeech.h"

#include "cardnames.h"
#include "tabletext.h"

#include <QCoreApplication>

namespace {

class Words
{
    Q_DECLARE_TR_FUNCTIONS(TableSpeech)
};

// The cards of a row that show their faces now and did not before.
QStringList turnedUp(TableView::Side side, const TableScene::Row &before, const TableScene::Row &now)
{
    QStringList cards;
    for (int i = 0; i < Hand::MaxCards; ++i) {
        const TableScene::Slot &slot = now[static_cast<std::size_t>(i)];
        // A slot counts when it shows its face now and differs from the same slot before, so a
        // card already face up is not said again at the next scene.
        if (slot.shows == SlotShows::Face && before[static_cast<std::size_t>(i)] != slot)
            cards << cardnames::slotName(side, i, SlotShows::Face, slot.code);
    }
    return cards;
}

// After the stand the banker's cards wait for the result; before it (the
// up-card at the bet) they are news at once.
bool waitsForResult(const TableScene &scene)
{
    const GameModel::Moves &m = scene.moves;
    // Waits only while there is no result and none of the bet, draw or stand moves is open.
    return !scene.result && !m.bet && !m.draw && !m.stand;
}

// The row counts as empty when its first slot shows nothing; the other slots are not looked at.
bool isEmpty(const TableScene::Row &row) { return row[0].shows == SlotShows::Nothing; }

} // namespace

QString TableSpeech::news(const TableScene &scene)
{
    // Read before m_last is overwritten; on the first call a default scene stands in, so every
    // card already face up is news.
    const TableScene before = m_last.value_or(TableScene{});
    m_last = scene;
    QStringList lines;

    const QStringList player = turnedUp(TableView::Side::Player, before.player, scene.player);
    if (!player.isEmpty()) {
        QString line = player.join(QStringLiteral(", "));
        if (scene.playerPoints)
            line += Words::tr(", очок %1").arg(*scene.playerPoints);
        lines << line;
    }
    const QStringList banker = turnedUp(TableView::Side::Banker, before.banker, scene.banker);
    // Checked before the wait, so a row cleared for a new round never keeps stale cards for the
    // next settlement.
    if (isEmpty(scene.banker)) {
        m_held.clear(); // a new round: whatever waited is gone with the cards
    } else if (waitsForResult(scene)) {
        m_held << banker;
    } else {
        // Held cards go first so the banker's cards are said in the order they came: held "A, B"
        // plus new "C" gives "A, B, C".
        if (!banker.isEmpty() || !m_held.isEmpty())
            lines << (m_held + banker).join(QStringLiteral(", "));
        m_held.clear();
    }

    if (scene.result && !before.result)
        lines << tabletext::result(scene.result->outcome) + QStringLiteral(". ")
                     + tabletext::points(scene.result->playerPoints, scene.result->bankerPoints).simplified();

    // The bet move must be open in both scenes, so the stake that is shown as betting opens is not
    // announced; only later changes are.
    if (scene.moves.bet && before.moves.bet && scene.stake != before.stake)
        lines << Words::tr("Ставка %1").arg(scene.stake);

    const std::optional<odds::Figures> hint = scene.hint ? scene.hint->figures : std::nullopt;
    const std::optional<odds::Figures> hinted = before.hint ? before.hint->figures : std::nullopt;
    // Said when a hint first appears, when its best move changes, or again after each new player
    // card even if the advice is the same.
    if (hint && (!hinted || hint->best != hinted->best || !player.isEmpty()))
        lines << (hint->draw && hint->best == odds::Move::Draw ? Words::tr("Краще тягнути") : Words::tr("Краще досить"));

    return lines.join(QStringLiteral(". "));
}
