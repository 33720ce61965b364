#pragma once

#include "gamemodel.h"
#include "message.h"
#include "odds.h"

#include <QString>

#include <array>
#include <optional>

// What one card slot shows.
enum class SlotShows : std::uint8_t { Nothing, Back, Face };

// Everything the table shows, complete: the game hands over a new scene
// whenever anything on it changes, and the table shows just that.
struct TableScene
{
    struct Slot
    {
        SlotShows shows = SlotShows::Nothing;
        Card code = 0; // the card, when its face shows
        friend bool operator==(const Slot &, const Slot &) = default;
    };
    using Row = std::array<Slot, Hand::MaxCards>;

    // The player's turn with hints on: their points and the exact odds of
    // what they can see (none when the deck is not 52 different cards).
    struct Hint
    {
        std::int16_t playerPoints = 0;
        std::optional<odds::Figures> figures;
    };

    // The four figures as the table shows them: the purses and the pot as
    // the game has them, or the preview of the stake being chosen.
    int playerMoney = 0;
    int bankerMoney = 0;
    std::optional<int> pot; // empty until first set
    int stake = 0;
    Row player;
    Row banker;
    // The points of the player's cards while they lie face up.
    std::optional<int> playerPoints;
    // The result and points lines, once a round is settled.
    std::optional<GameModel::Settlement> result;
    // The buttons available: the model's moves. The spinner takes a stake
    // while the bet is a move, and shows `spinnerValue`.
    GameModel::Moves moves;
    int spinnerValue = 0;
    bool savingAllowed = false;
    bool gameNumberKnown = false; // a loaded game's number is not
    qint64 gameNumber = 0;
    std::optional<Hint> hint;
};

// The seam between the game and whatever shows the table. The Qt window
// implements it; tests use a scripted fake. The game never touches a widget.
class TableView
{
public:
    using Side = ::Side;
    // The table's four buttons, named for the moves they make.
    enum class Button { Bet, Draw, Stand, Next };
    enum class Answer { Ok, Yes, No };

    virtual ~TableView() = default;

    // Shows the scene now, synchronously.
    virtual void showScene(const TableScene &scene) = 0;

    // Card number `card` already sits in its hand; once it has flown to its
    // slot the table reports the landing (GameController::cardLanded).
    virtual void startFlight(Side side, int card) = 0;
    virtual void stopFlights() = 0;

    // Shows a message and returns the answer: Ok, or Yes or No for a question.
    virtual Answer ask(const Message &message) = 0;
    // Asks for a line of text (a name, a game's number); empty on cancel.
    virtual QString askText(const Message &message) = 0;
};
