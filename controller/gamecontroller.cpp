/*
 * Turns the player's commands into model calls and what the model reports into flights, sounds,
 * message boxes and table scenes. One card is in the air at a time, held in m_flight; cardLanded
 * drives the opening deal and the banker's turn forward, one card per landing, until the model
 * stops dealing. Presses that arrive while the game is busy wait in m_pending and run in order
 * once it is idle. m_painted keeps the figures of the last repaint, so a stake preview survives
 * until the next repaint, and show() builds each scene from the model plus those figures.
 */
#include "gamecontroller.h"

#include "gamesounds.h"
#include "random.h"
#include "scoring.h"
#include "settings.h"

using Phase = GameModel::Phase;
using Id = Message::Id;

GameController::GameController(TableView &table, GameSounds &sounds, const DataFolder &files, RandomSource &deals,
                               RandomSource &numbers, Settings &settings, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_sounds(sounds)
    , m_deals(deals)
    , m_numbers(numbers)
    , m_settings(settings)
    , m_saveSlot(files)
    , m_records(files, table)
{
    // The hint shows in the player's turn as soon as it is switched on, and goes as it is switched off.
    connect(&settings, &Settings::changed, this, [this](Settings::Item item) {
        if (item == Settings::Item::Hints)
            refresh();
    });
}

void GameController::newGame()
{
    // The random value is scaled by LargestGameNumber and shifted by one; if next() stays below 1,
    // the result lies in 1..LargestGameNumber.
    newGame(1 + static_cast<qint64>(m_numbers.next() * static_cast<double>(GameModel::LargestGameNumber)));
}

void GameController::newGame(qint64 number)
{
    // The old game is closed in the history and its flights, queued presses and held save are
    // dropped before anything of the new game starts, so none of them carries over.
    m_history.leaveGame();
    stopFlights();
    m_pending.clear();
    m_saveHeld = false;
    m_gameNumber = number;
    m_history.beginGame(m_gameNumber);
    m_sounds.playEffect(Effect::Shuffle);
    // The shuffle is seeded by the game number, so the same number deals the same cards.
    m_model.newGame(m_deals, static_cast<std::uint64_t>(number));
    beginRound();
}

void GameController::chooseGameNumber()
{
    const QString typed = m_table.askText({Id::GameNumberPrompt}).trimmed();
    // A blank entry counts the same as a cancelled prompt.
    if (typed.isEmpty())
        return; // cancelled
    bool whole = false;
    const qint64 number = typed.toLongLong(&whole);
    // toLongLong refuses text such as "12a" or "1.5", so `whole` stays false; a whole number out
    // of range is refused too.
    if (!whole || number < 1 || number > GameModel::LargestGameNumber) {
        Message refusal(Id::GameNumberRefused);
        refusal.text = typed;
        m_table.ask(refusal);
        return;
    }
    newGame(number);
}

void GameController::beginRound()
{
    m_history.beginRound();
    repaint();
    // Each continueDeal deals at most one card; cardLanded calls it again until the model reports
    // no card, and then finishDeal runs.
    continueDeal();
}

void GameController::continueDeal()
{
    const GameModel::Report report = m_model.step();
    if (report.dealt)
        fly(*report.dealt);
    else
        finishDeal();
}

void GameController::finishDeal()
{
    repaint();
    carryOutPending();
}

void GameController::fly(const GameModel::DealtCard &dealt)
{
    // m_flight is set before the table starts the flight, so every scene shown meanwhile leaves
    // the card out of its slot.
    m_flight = Flight{dealt.side, dealt.number};
    m_table.startFlight(dealt.side, dealt.number);
    m_sounds.playEffect(Effect::Deal);
}

void GameController::cardLanded(Side side, int card)
{
    // Only the card sent off may land, and only once.
    if (!m_flight || m_flight->side != side || m_flight->card != card)
        return;
    m_flight.reset();
    // Cards 1 and 2 belong to the opening deal, so landing one either deals the next card or ends
    // the deal.
    if (card <= 2) {
        // An opening card lies face down until the bet.
        show();
        if (m_model.phase() == Phase::Dealing)
            continueDeal();
        else
            finishDeal();
    } else if (side == Side::Player) {
        repaint();
        carryOutPending();
    } else {
        repaint();
        // A banker's third or later card: the model takes its next step, which flies another card
        // or settles the round.
        followBanker(m_model.step());
    }
}

void GameController::followBanker(const GameModel::Report &report)
{
    if (report.dealt) {
        fly(*report.dealt);
        return;
    }
    // A report with neither a card nor a settlement changes nothing here.
    if (!report.settlement)
        return;
    m_history.roundSettled(m_model, *report.settlement);
    repaint();
    // The save asked for during the banker's turn is made only now, after the stakes are settled.
    if (m_saveHeld) {
        m_saveHeld = false;
        saveGame();
    }
    carryOutPending();
}

void GameController::stopFlights()
{
    m_table.stopFlights();
    m_flight.reset();
}

void GameController::chooseStake(int stake)
{
    // The preview moves the stake from each purse into the pot: with 100 and 100 and a stake of 10
    // it shows a pot of 20 and purses of 90 and 90. show() rather than repaint() keeps that
    // preview.
    m_stakeChoice = stake;
    m_model.chooseStake(stake);
    m_painted.stake = stake;
    m_painted.pot = 2 * stake;
    m_painted.playerMoney = m_model.playerMoney() - stake;
    m_painted.bankerMoney = m_model.bankerMoney() - stake;
    show();
}

void GameController::press(Press what, bool offered)
{
    if (!offered)
        return;
    m_sounds.playEffect(Effect::Click);
    // What is pressed while cards fly waits for them, in order.
    if (isBusy() || !m_pending.isEmpty()) {
        m_pending.append(what);
        return;
    }
    carryOut(what);
}

void GameController::bet() { press(Press::Bet, m_model.moves().bet); }
void GameController::drawCard() { press(Press::Draw, m_model.moves().draw); }
void GameController::stand() { press(Press::Stand, m_model.moves().stand); }
void GameController::nextRound() { press(Press::Next, m_model.moves().next); }

void GameController::moveForward()
{
    // moveForward never draws; it takes the first move offered among bet, stand and next.
    const GameModel::Moves moves = m_model.moves();
    if (moves.bet)
        bet();
    else if (moves.stand)
        stand();
    else if (moves.next)
        nextRound();
}

void GameController::carryOutPending()
{
    // The loop stops as soon as a press sets a card flying; the rest run after that card lands.
    while (!isBusy() && !m_pending.isEmpty())
        carryOut(m_pending.takeFirst());
}

void GameController::carryOut(Press what)
{
    switch (what) {
    case Press::Bet: placeBet(); break;
    case Press::Draw: takeCard(); break;
    case Press::Stand: handOver(); break;
    case Press::Next: goOn(); break;
    }
}

void GameController::placeBet()
{
    // The bet uses the spinner's value, which outlives a new game.
    switch (m_model.bet(m_stakeChoice)) {
    case GameModel::BetCheck::Ok:
        repaint();
        return;
    case GameModel::BetCheck::NotNow:
        return;
    case GameModel::BetCheck::ZeroStake:
        m_table.ask({Id::StakeIsZero});
        return;
    case GameModel::BetCheck::PlayerCannotCover:
        m_table.ask({Id::PlayerCannotCover});
        return;
    case GameModel::BetCheck::BankerCannotCover:
        m_table.ask({Id::BankerCannotCover});
        return;
    }
}

void GameController::takeCard()
{
    // The move is weighed before the model changes, and only when a draw is possible.
    if (m_model.canDraw())
        m_history.weighMove(m_model, odds::Move::Draw);
    const GameModel::Report report = m_model.draw();
    if (!report.dealt)
        return;
    fly(*report.dealt);
    // The fifth card takes the button away at once.
    show();
}

void GameController::handOver()
{
    if (!m_model.canStand())
        return;
    m_history.weighMove(m_model, odds::Move::Stand);
    const GameModel::Report report = m_model.stand();
    // Saving is offered from the stand until the next round begins, when goOn clears it.
    m_savingAllowed = true;
    show();
    followBanker(report);
}

void GameController::goOn()
{
    if (!m_model.canGoOn())
        return;
    m_savingAllowed = false;
    show();

    const GameModel::Report report = m_model.next(m_deals);
    switch (report.gameEnd) {
    case GameModel::GameEnd::Won:
        m_history.gameEnded(statistics::GameResult::Won, report.recordScore);
        // The answer from the records table decides whether another game starts.
        endGame(enterRecord(report.recordScore));
        return;
    case GameModel::GameEnd::Lost:
        m_history.gameEnded(statistics::GameResult::Lost);
        endGame(m_table.ask({Id::GameLost}));
        return;
    case GameModel::GameEnd::None:
        break;
    }
    // When the model renews the deck, the shuffle sound and a notice come before the next round.
    if (report.deckRenewed) {
        m_sounds.playEffect(Effect::Shuffle);
        m_table.ask({Id::NewDeck});
    }
    beginRound();
}

void GameController::refresh()
{
    // A card in the air shows in its slot only when it lands.
    if (!m_flight)
        repaint();
}

void GameController::endGame(Answer anotherGame)
{
    if (anotherGame == Answer::Yes)
        newGame();
    else
        emit quitChosen();
}

void GameController::saveGame()
{
    // The round after a stand is saved once the banker has settled it:
    // sooner would keep the stakes out of both purses.
    if (isBankerPlaying()) {
        m_saveHeld = true;
        return;
    }
    const FileStatus saved = m_saveSlot.save(m_model, m_settings.switches(), m_sounds.currentTrack());
    m_table.ask(saved.ok() ? Message{Id::GameSaved} : Message{Id::SaveFailed, saved});
}

void GameController::loadGame()
{
    // The current model, switches and track go in, and a successful load replaces them.
    SaveSlot::Loaded loaded{m_model, m_settings.switches(), m_sounds.currentTrack(), false};
    if (const FileStatus status = m_saveSlot.load(loaded); !status.ok()) {
        m_table.ask({Id::LoadFailed, status});
        return;
    }

    m_history.leaveGame();
    stopFlights();
    m_pending.clear();
    m_saveHeld = false;
    // The game is replaced only after the load succeeded; a loaded game has no number.
    m_model = loaded.model;
    m_settings.setSwitches(loaded.switches);
    m_gameNumber.reset();
    m_history.beginGame(m_gameNumber);
    // Music never plays while the menu shows it off; the track is kept
    // either way, and the playlist goes on from it.
    if (m_settings.switches().music) {
        m_sounds.playTrack(loaded.track);
    } else {
        m_sounds.keepTrack(loaded.track);
        m_sounds.stopMusic();
    }

    repaint();
    // The spinner back to 0 shows the preview of no stake, as a change of it does.
    if (m_stakeChoice != 0)
        chooseStake(0);
    m_painted.stake = 0;
    m_painted.pot = 0;
    show();
    m_table.ask({Id::GameLoaded});
}

void GameController::leaveGame() { m_history.leaveGame(); }

void GameController::repaint()
{
    m_painted.playerMoney = m_model.playerMoney();
    m_painted.bankerMoney = m_model.bankerMoney();
    // With no pot in the model, the pot figure is cleared as well.
    if (const std::optional<std::int16_t> pot = m_model.pot())
        m_painted.pot = *pot;
    else
        m_painted.pot.reset();
    // Result lines and hint are cleared on every repaint; only the player's turn and the end of a
    // round set them again.
    m_painted.result.reset();
    m_painted.hint.reset();
    switch (m_model.phase()) {
    case Phase::PlayerTurn:
        if (m_settings.choices().hints) {
            TableScene::Hint hint;
            hint.playerPoints = static_cast<std::int16_t>(scoring::points(m_model.playerHand()));
            // The hint's figures are filled only when a visible position can be found.
            if (const std::optional<odds::Position> seen = odds::visiblePosition(m_model))
                hint.figures = odds::compute(*seen);
            m_painted.hint = hint;
        }
        break;
    case Phase::RoundOver:
        m_painted.result = GameModel::Settlement{m_model.lastOutcome(), m_model.playerPoints(), m_model.bankerPoints()};
        break;
    case Phase::Dealing:
    case Phase::Betting:
    case Phase::BankerTurn:
    case Phase::Resumed:
    case Phase::GameOver:
        break;
    }
    show();
}

TableScene::Row GameController::row(Side side) const
{
    const Hand &hand = side == Side::Player ? m_model.playerHand() : m_model.bankerHand();
    // A card in the air shows in its slot only once it lands.
    int onTable = std::min<int>(hand.count, Hand::MaxCards);
    // A card in the air is left out of its slot: with the player's third card flying, a count of 3
    // shows 2 cards.
    if (m_flight && m_flight->side == side)
        onTable = std::min(onTable, m_flight->card - 1);
    const Phase phase = m_model.phase();
    TableScene::Row row;
    for (int k = 1; k <= onTable; ++k) {
        TableScene::Slot &slot = row[static_cast<std::size_t>(k - 1)];
        // The opening deal lies face down until the bet; in the player's
        // turn the banker's first card stays down.
        const bool down = phase == Phase::Dealing || phase == Phase::Betting
                          || (phase == Phase::PlayerTurn && side == Side::Banker && k == 1);
        slot.shows = down ? SlotShows::Back : SlotShows::Face;
        if (!down)
            slot.code = hand[k];
    }
    return row;
}

void GameController::show()
{
    TableScene scene;
    scene.playerMoney = m_painted.playerMoney;
    scene.bankerMoney = m_painted.bankerMoney;
    scene.pot = m_painted.pot;
    scene.stake = m_painted.stake;
    scene.player = row(Side::Player);
    scene.banker = row(Side::Banker);
    // Points show only when the player's first slot shows its face, and they count only the cards
    // that have landed.
    if (scene.player[0].shows == SlotShows::Face) {
        // The cards on the table, not one still in the air.
        Hand shown = m_model.playerHand();
        if (m_flight && m_flight->side == Side::Player)
            shown.count = static_cast<std::int16_t>(std::min<int>(shown.count, m_flight->card - 1));
        scene.playerPoints = scoring::points(shown);
    }
    scene.result = m_painted.result;
    scene.moves = m_model.moves();
    scene.spinnerValue = m_stakeChoice;
    scene.savingAllowed = m_savingAllowed;
    scene.gameNumberKnown = m_gameNumber.has_value();
    // A loaded game shows number 0, with gameNumberKnown false.
    scene.gameNumber = m_gameNumber.value_or(0);
    scene.hint = m_painted.hint;
    m_table.showScene(scene);
}
