/*
 * Tests GameModel on its own, with SeededRandom making every deck reproducible. Rounds are driven
 * by newGame, step, bet, draw, stand and next, and the tests check phases, the moves offered, bet
 * checks, the end of a game, the deck renewal threshold and copy behaviour. `stacked` resumes a
 * hand-built Position and plays its deal out, so a test can start from known cards in the Betting
 * phase. The last test shows that equal seeds give equal games and different seeds do not.
 */
#include "gamemodel.h"
#include "random.h"

#include <QTest>

#include <algorithm>
#include <initializer_list>

using Phase = GameModel::Phase;
using BetCheck = GameModel::BetCheck;
using Moves = GameModel::Moves;

Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(BetCheck)
Q_DECLARE_METATYPE(Moves)

namespace {

// A round dealt from the given cards (player, banker, player, banker, then
// the draws), with the rest of the deck after them.
GameModel stacked(std::initializer_list<int> cards, int playerMoney = 100, int bankerMoney = 100)
{
    // The given cards come first in the deck. The rest of the array is filled with card codes in
    // suit-then-rank order until it is full.
    GameModel::Position p;
    std::size_t k = 0;
    for (int c : cards)
        p.deck.cards[k++] = static_cast<Card>(c);
    for (int suit = 1; suit <= 4 && k < p.deck.cards.size(); ++suit)
        for (int rank = 1; rank <= 13 && k < p.deck.cards.size(); ++rank)
            p.deck.cards[k++] = card::code(suit, rank);
    p.playerMoney = static_cast<std::int16_t>(playerMoney);
    p.bankerMoney = static_cast<std::int16_t>(bankerMoney);
    GameModel model;
    // resume takes the position, and next starts a round from it. Stepping through Dealing deals
    // player, banker, player, banker, so the model comes back waiting for a bet.
    model.resume(p);
    SeededRandom random(1);
    model.next(random);
    while (model.phase() == Phase::Dealing)
        model.step();
    return model;
}

// Plays the banker's turn out; returns the settlement.
GameModel::Settlement standAndSettle(GameModel &model)
{
    // stand may settle at once or hand the banker a turn. step is repeated until a report carries
    // the settlement.
    GameModel::Report report = model.stand();
    while (!report.settlement)
        report = model.step();
    return *report.settlement;
}

bool isPermutation(const Deck &deck)
{
    // Sorted, a deck of 52 distinct cards must match the codes in suit-then-rank order. For
    // example, k = 14 expects card::code(2, 2).
    auto cards = deck.cards;
    std::sort(cards.begin(), cards.end());
    for (std::size_t k = 0; k < cards.size(); ++k)
        if (cards[k] != card::code(static_cast<int>(k / 13 + 1), static_cast<int>(k % 13 + 1)))
            return false;
    return true;
}

} // namespace

class TestGameModel : public QObject
{
    Q_OBJECT

private slots:
    void openingDeal()
    {
        SeededRandom random(21);
        GameModel model;
        // A new model starts in GameOver, with no round to play.
        QCOMPARE(model.phase(), Phase::GameOver);
        const GameModel::Report start = model.newGame(random);
        QVERIFY(start.deckRenewed);
        QVERIFY(isPermutation(model.deck()));
        QCOMPARE(model.phase(), Phase::Dealing);
        // Before any bet the pot is empty, not zero; a load sets it to 0.
        QCOMPARE(model.pot(), std::nullopt);

        // Player, banker, player, banker: deck cards 1 to 4 in order.
        const Side order[] = {Side::Player, Side::Banker, Side::Player, Side::Banker};
        for (int k = 1; k <= 4; ++k) {
            const GameModel::Report r = model.step();
            QVERIFY(r.dealt);
            QCOMPARE(r.dealt->side, order[k - 1]);
            // (k + 1) / 2 gives each hand's slot: deals 1 and 2 go to slot 1, deals 3 and 4 to
            // slot 2.
            QCOMPARE(r.dealt->number, (k + 1) / 2);
            QCOMPARE(r.dealt->card, model.deck()[k]);
        }
        QCOMPARE(model.phase(), Phase::Betting);
        // Deck cards 1 to 4 were dealt, so the position names the next card to deal, 5.
        QCOMPARE(model.deck().position, 5);
        QCOMPARE(model.playerHand()[1], model.deck()[1]);
        QCOMPARE(model.bankerHand()[2], model.deck()[4]);
        // The deal is over: a further step deals nothing.
        QVERIFY(!model.step().dealt);
        QCOMPARE(model.deck().position, 5);
    }

    void everyNewDeckIsAPermutation()
    {
        SeededRandom random(7);
        GameModel model;
        for (int game = 0; game < 50; ++game) {
            model.newGame(random);
            QVERIFY(isPermutation(model.deck()));
            // Each new game starts the deck at position 1 with both hands empty.
            QCOMPARE(model.deck().position, 1);
            QCOMPARE(model.playerHand().count + model.bankerHand().count, 0);
        }
    }

    // What the player may ask for in each phase, as the buttons show it.
    void moves_data()
    {
        QTest::addColumn<QString>("play");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<Moves>("moves");
        // The letters in `play`: n is newGame, d finishes the deal, b replaces the model with a
        // stacked round and bets 1. c draws, s stands, a plays the banker out, and x calls next.
        QTest::newRow("no game yet") << "" << Phase::GameOver << Moves{};
        QTest::newRow("during the deal") << "n" << Phase::Dealing << Moves{true, false, false, false};
        QTest::newRow("awaiting the stake") << "nd" << Phase::Betting << Moves{true, false, false, false};
        // Moves lists four flags, the last being next.
        QTest::newRow("player's turn") << "ndb" << Phase::PlayerTurn << Moves{false, true, true, false};
        // Three draws bring the stacked two-card hand to five, the most a hand holds, so only
        // standing stays open.
        QTest::newRow("five cards: stand only") << "ndbccc" << Phase::PlayerTurn << Moves{false, false, true, false};
        QTest::newRow("banker's turn") << "ndbs" << Phase::BankerTurn << Moves{false, false, false, true};
        QTest::newRow("settled") << "ndbsa" << Phase::RoundOver << Moves{false, false, false, true};
        QTest::newRow("next round") << "ndbsax" << Phase::Dealing << Moves{true, false, false, false};
    }
    void moves()
    {
        QFETCH(QString, play);
        QFETCH(Phase, phase);
        QFETCH(Moves, moves);
        // Small cards all round: the banker keeps drawing after the stand.
        SeededRandom random(5);
        GameModel model;
        for (QChar c : play) {
            switch (c.toLatin1()) {
            case 'n': model.newGame(random); break;
            case 'd': while (model.phase() == Phase::Dealing) model.step(); break;
            // Player 102 and 202, banker 103 and 203, then small cards to draw. Whatever came
            // before the 'b' is discarded.
            case 'b': model = stacked({102, 103, 202, 203, 302, 303, 402, 403, 104, 204}); QCOMPARE(model.bet(1), BetCheck::Ok); break;
            case 'c': QVERIFY(model.draw().dealt); break;
            case 's': QVERIFY(model.stand().dealt); break; // banker on 5 draws
            case 'a': while (model.phase() == Phase::BankerTurn) model.step(); break;
            case 'x': model.next(random); break;
            }
        }
        QCOMPARE(model.phase(), phase);
        QCOMPARE(model.moves(), moves);
        // Auto-play is on exactly in the two phases that step advances without the player.
        QCOMPARE(model.isAutoPlaying(), phase == Phase::Dealing || phase == Phase::BankerTurn);
    }

    void betChecks_data()
    {
        QTest::addColumn<int>("playerMoney");
        QTest::addColumn<int>("bankerMoney");
        QTest::addColumn<int>("stake");
        QTest::addColumn<BetCheck>("check");
        // A stake of 0 is refused before either purse is looked at.
        QTest::newRow("zero stake first, even with a short purse") << 100 << 3 << 0 << BetCheck::ZeroStake;
        QTest::newRow("player short") << 4 << 196 << 5 << BetCheck::PlayerCannotCover;
        QTest::newRow("banker short") << 10 << 3 << 5 << BetCheck::BankerCannotCover;
        // When both purses fall short, the player's shortfall is reported.
        QTest::newRow("both short: player first") << 2 << 3 << 5 << BetCheck::PlayerCannotCover;
        QTest::newRow("a whole purse") << 7 << 193 << 7 << BetCheck::Ok;
    }
    void betChecks()
    {
        QFETCH(int, playerMoney);
        QFETCH(int, bankerMoney);
        QFETCH(int, stake);
        QFETCH(BetCheck, check);
        GameModel model = stacked({110, 210, 109, 209}, playerMoney, bankerMoney);
        const GameModel before = model;
        QCOMPARE(model.checkBet(stake), check);
        // bet gives the same answer as checkBet, and on a refusal it leaves the phase and the
        // purses as they were.
        QCOMPARE(model.bet(stake), check);
        if (check != BetCheck::Ok) {
            QCOMPARE(model.phase(), Phase::Betting);
            QCOMPARE(model.playerMoney(), before.playerMoney());
            QCOMPARE(model.bankerMoney(), before.bankerMoney());
            return;
        }
        QCOMPARE(model.phase(), Phase::PlayerTurn);
        QCOMPARE(int(model.stake()), stake);
        // Each side puts in the stake, so a stake of 7 makes a pot of 14 and the purses drop from
        // 200 to 186.
        QCOMPARE(model.pot(), std::optional<std::int16_t>(static_cast<std::int16_t>(2 * stake)));
        QCOMPARE(model.playerMoney() + model.bankerMoney(), playerMoney + bankerMoney - 2 * stake);
        // Once down, no second bet.
        QCOMPARE(model.checkBet(1), BetCheck::NotNow);
    }

    void noBetDuringTheDeal()
    {
        SeededRandom random(3);
        GameModel model;
        model.newGame(random);
        model.step();
        QCOMPARE(model.checkBet(5), BetCheck::NotNow);
        QCOMPARE(model.bet(5), BetCheck::NotNow);
        QCOMPARE(model.playerMoney(), 100);
        // The stake in mind is kept until the bet.
        model.chooseStake(4);
        QCOMPARE(model.stake(), 4);
    }

    void endOfGame_data()
    {
        QTest::addColumn<int>("playerMoney");
        QTest::addColumn<GameModel::GameEnd>("end");
        QTest::newRow("banker's purse empty") << 200 << GameModel::GameEnd::Won;
        QTest::newRow("player's purse empty") << 0 << GameModel::GameEnd::Lost;
        QTest::newRow("both have money") << 100 << GameModel::GameEnd::None;
    }
    void endOfGame()
    {
        QFETCH(int, playerMoney);
        QFETCH(GameModel::GameEnd, end);
        GameModel::Position p;
        // A position with empty hands and the deck at 5 resumes with only next offered.
        p.deck.position = 5;
        p.playerMoney = static_cast<std::int16_t>(playerMoney);
        p.bankerMoney = static_cast<std::int16_t>(200 - playerMoney);
        p.winCount = 12;
        p.evaluationCount = 40;
        GameModel model;
        model.resume(p);
        QCOMPARE(model.moves(), (Moves{false, false, false, true}));
        SeededRandom random(1);
        const GameModel::Report r = model.next(random);
        QCOMPARE(r.gameEnd, end);
        // A win with 12 wins in 40 evaluations scores 375. A loss, or a game that goes on, scores
        // 0.
        QCOMPARE(r.recordScore, end == GameModel::GameEnd::Won ? 375 : 0);
        // next deals a new round only while both purses hold money; otherwise the game is over.
        QCOMPARE(model.phase(), end == GameModel::GameEnd::None ? Phase::Dealing : Phase::GameOver);
        QCOMPARE(model.moves().next, false);
    }

    void newDeck_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("renewed");
        // A position of 43 keeps the deck for the next round, while 44 makes next shuffle a new
        // one.
        QTest::newRow("43 keeps the deck") << 43 << false;
        QTest::newRow("44 deals a new deck") << 44 << true;
    }
    void newDeck()
    {
        QFETCH(int, position);
        QFETCH(bool, renewed);
        GameModel model = stacked({});
        GameModel::Position p;
        p.deck = model.deck();
        p.deck.position = static_cast<std::int16_t>(position);
        model.resume(p);
        SeededRandom random(9);
        QCOMPARE(model.next(random).deckRenewed, renewed);
        QCOMPARE(model.deck() == p.deck, !renewed);
        // roundStart is the deck position where the round's deal begins: 1 after a renewal,
        // otherwise the resumed position.
        QCOMPARE(int(model.roundStart()), renewed ? 1 : position);
        model.step();
        // The player's first card is the one at roundStart.
        QCOMPARE(model.playerHand()[1], renewed ? model.deck()[1] : p.deck[position]);
    }

    void aCopyPlaysOnAlone()
    {
        SeededRandom random(11);
        GameModel model;
        model.newGame(random);
        while (model.phase() == Phase::Dealing)
            model.step();
        QCOMPARE(model.bet(5), BetCheck::Ok);
        // Copies of GameModel play on independently. Standing in one copy and drawing in another
        // leave the original in PlayerTurn.
        const GameModel copy = model;
        GameModel standing = model;
        standAndSettle(standing);
        GameModel drawing = model;
        drawing.draw();
        QCOMPARE(model.phase(), Phase::PlayerTurn);
        QCOMPARE(model.playerHand(), copy.playerHand());
        QCOMPARE(model.deck(), copy.deck());
        QCOMPARE(int(drawing.playerHand().count), 3);
        QCOMPARE(standing.phase(), Phase::RoundOver);
    }

    void sameSeedSameGame()
    {
        // Plays 40 rounds with a fixed plan: bet the smaller of 10 and both purses, draw below 16
        // points while allowed, then stand. A new game starts whenever one ends.
        auto play = [](std::uint64_t seed) {
            SeededRandom random(seed);
            GameModel model;
            model.newGame(random);
            QList<int> seen;
            for (int round = 0; round < 40; ++round) {
                while (model.isAutoPlaying())
                    model.step();
                model.bet(std::min<int>({10, model.playerMoney(), model.bankerMoney()}));
                while (model.canDraw() && scoring::points(model.playerHand()) < 16)
                    model.draw();
                standAndSettle(model);
                seen << model.playerMoney();
                if (model.next(random).gameEnd != GameModel::GameEnd::None)
                    model.newGame(random);
            }
            return seen;
        };
        // Two runs with seed 7 must record the same purse after every round.
        QCOMPARE(play(7), play(7));
        QVERIFY(play(7) != play(8));
    }
};

QTEST_GUILESS_MAIN(TestGameModel)
#include "tst_gamemodel.moc"
