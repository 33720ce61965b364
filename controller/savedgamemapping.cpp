/*
 * Converts between the rules' game state and the saved-game record. record copies the purses,
 * counters, deck, hands, switches and track into a record and turns the phase into the file's
 * word. restore first checks every deck card, both hands and the deck position, and only then
 * resumes the model and takes the flags, so a refused record changes nothing. SaveExtras carries
 * the fields only the file uses from a load into the next save.
 */
#include "savedgamemapping.h"

#include <algorithm>

namespace {

using Phase = GameModel::Phase;

// Each phase maps to the file's word; for example PlayerTurn writes "Game" and RoundOver writes
// "Finish". A game still standing where it was loaded writes back the phase word the load read.
QString phaseText(Phase phase, const SaveExtras &extras)
{
    switch (phase) {
    case Phase::Dealing:
    case Phase::Betting:
        return QStringLiteral("Stavka");
    case Phase::PlayerTurn:
        return QStringLiteral("Game");
    case Phase::BankerTurn:
    case Phase::RoundOver:
    case Phase::GameOver:
        return QStringLiteral("Finish");
    case Phase::Resumed:
        break;
    }
    return extras.resumedPhase;
}

template <std::size_t N>
void copyCards(const std::array<Card, N> &from, std::array<std::int16_t, N> &to)
{
    std::copy(from.begin(), from.end(), to.begin());
}

// A hand passes with a count of 0..MaxCards and entries that are 0 or valid cards. All five
// entries are checked, including those beyond the count.
FileStatus checkHand(std::int16_t count, const std::array<std::int16_t, 5> &cards)
{
    if (count < 0 || count > Hand::MaxCards)
        return FileStatus::damaged(Damage::HandCountOutOfRange, count);
    for (const std::int16_t c : cards) {
        if (c != 0 && !card::isValid(c))
            return FileStatus::damaged(Damage::NotACard, c);
    }
    return {};
}

// All five entries are copied whatever the count, so cards saved beyond the count stay in the
// hand.
Hand hand(std::int16_t count, const std::array<std::int16_t, 5> &cards)
{
    Hand h;
    std::copy(cards.begin(), cards.end(), h.cards.begin());
    h.count = count;
    return h;
}

} // namespace

SavedGame savedgamemapping::record(const GameModel &model, const Switches &switches, std::int16_t track,
                                   const SaveExtras &extras)
{
    SavedGame r;
    r.evaluationCount = model.evaluationCount();
    r.winCount = model.winCount();
    r.musicOn = switches.music;
    r.soundsOn = switches.sounds;
    r.animationOn = switches.animation;
    r.musicTrack = track;
    r.playerMoney = model.playerMoney();
    r.stake = model.stake();
    r.bankerMoney = model.bankerMoney();
    r.reservedA = extras.reservedA;
    copyCards(model.deck().cards, r.deck);
    r.bankerCount = model.bankerHand().count;
    copyCards(model.bankerHand().cards, r.bankerHand);
    r.playerCount = model.playerHand().count;
    copyCards(model.playerHand().cards, r.playerHand);
    r.deckPos = model.deck().position;
    r.reservedB = extras.reservedB;
    r.phase = phaseText(model.phase(), extras);
    // A game without a pot is saved with 0.
    r.pot = model.pot().value_or(0);
    return r;
}

FileStatus savedgamemapping::restore(const SavedGame &r, GameModel &model, Switches &switches, std::int16_t &track,
                                     SaveExtras &extras)
{
    // In the order of the fields, so the first damage in the file is named.
    for (const std::int16_t c : r.deck) {
        if (!card::isValid(c))
            return FileStatus::damaged(Damage::NotACard, c);
    }
    if (FileStatus s = checkHand(r.bankerCount, r.bankerHand); !s.ok())
        return s;
    if (FileStatus s = checkHand(r.playerCount, r.playerHand); !s.ok())
        return s;
    // The upper bound is one past the deck's size, the position after the last card; with a
    // 52-card deck that is 1..53.
    if (r.deckPos < 1 || r.deckPos > Deck::Size + 1)
        return FileStatus::damaged(Damage::DeckPositionOutOfRange, r.deckPos);

    GameModel::Position p;
    std::copy(r.deck.begin(), r.deck.end(), p.deck.cards.begin());
    p.deck.position = r.deckPos;
    p.player = hand(r.playerCount, r.playerHand);
    p.banker = hand(r.bankerCount, r.bankerHand);
    p.playerMoney = r.playerMoney;
    p.bankerMoney = r.bankerMoney;
    p.evaluationCount = r.evaluationCount;
    p.winCount = r.winCount;
    model.resume(p);

    // A flag the file leaves unstated keeps the switch's current value.
    switches.music = r.musicOn.value_or(switches.music);
    switches.sounds = r.soundsOn.value_or(switches.sounds);
    switches.animation = r.animationOn.value_or(switches.animation);
    track = r.musicTrack;
    extras.reservedA = r.reservedA;
    extras.reservedB = r.reservedB;
    extras.resumedPhase = r.phase;
    return {};
}
