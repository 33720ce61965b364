#pragma once

#include "gamecontroller.h"
#include "gamesounds.h"
#include "messagetext.h"
#include "tableview.h"

#include <QMap>
#include <QQueue>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

// A scripted stand-in for the table window and its speakers: it records
// the scenes and effects the game sends, answers message and input boxes
// from a script, and lands card flights as soon as the test pumps it.
class FakeTable : public TableView, public GameSounds
{
public:
    using Button = TableView::Button;

    struct Box
    {
        Message::Id id;
        QString text;
        QString title;
        bool question;
    };

    GameController *game = nullptr;

    // Effects (by the file each one plays), boxes and calls in the order they happened.
    QStringList sounds;
    QList<Box> messages;
    QStringList inputPrompts;
    QQueue<Answer> answers; // OK or Yes when empty
    QQueue<QString> names;  // input-box answers; empty (cancel) when empty
    int scenes = 0;
    int exits = 0;          // the game ended and the player wanted no other
    TableScene scene;       // the last one shown
    QList<int> tracksPlayed;
    int musicStops = 0;
    std::int16_t track = 1;
    int flightsStarted = 0;
    int flightsStopped = 0;
    // The card number each side's flight carries.
    std::optional<int> playerFlight;
    std::optional<int> bankerFlight;

    // TableView
    void showScene(const TableScene &shown) override
    {
        ++scenes;
        scene = shown;
    }
    void startFlight(Side side, int card) override
    {
        ++flightsStarted;
        (side == Side::Player ? playerFlight : bankerFlight) = card;
    }
    void stopFlights() override
    {
        ++flightsStopped;
        playerFlight.reset();
        bankerFlight.reset();
    }
    Answer ask(const Message &message) override
    {
        const MessageText words = messageText(message);
        messages << Box{message.id, words.text, words.title, message.isQuestion()};
        if (!answers.isEmpty())
            return answers.dequeue();
        return message.isQuestion() ? Answer::Yes : Answer::Ok;
    }
    QString askText(const Message &message) override
    {
        const MessageText words = messageText(message);
        inputPrompts << words.title + QLatin1Char('|') + words.text;
        return names.isEmpty() ? QString() : names.dequeue();
    }

    // GameSounds
    void playEffect(Effect effect) override
    {
        switch (effect) {
        case Effect::Click: sounds << QStringLiteral("\\gamedata\\sounds\\click.wav"); break;
        case Effect::Deal: sounds << QStringLiteral("\\gamedata\\sounds\\draw.wav"); break;
        case Effect::Shuffle: sounds << QStringLiteral("\\gamedata\\sounds\\dist.wav"); break;
        }
    }
    void playTrack(std::int16_t played) override
    {
        track = played;
        tracksPlayed << played;
    }
    void keepTrack(std::int16_t kept) override { track = kept; }
    void stopMusic() override { ++musicStops; }
    std::int16_t currentTrack() const override { return track; }

    // What the last scene shows.
    bool isButtonEnabled(Button button) const
    {
        switch (button) {
        case Button::Bet: return scene.moves.bet;
        case Button::Draw: return scene.moves.draw;
        case Button::Stand: return scene.moves.stand;
        case Button::Next: break;
        }
        return scene.moves.next;
    }
    bool spinnerEnabled() const { return scene.moves.bet; }
    bool savingEnabled() const { return scene.savingAllowed; }
    bool buttonsShown() const { return scenes > 0; }
    std::optional<qint64> gameNumber() const
    {
        return scene.gameNumberKnown ? std::optional<qint64>(scene.gameNumber) : std::nullopt;
    }
    // A slot with a card on it, face up or down.
    bool slotShown(Side side, int slot) const
    {
        const TableScene::Row &row = side == Side::Player ? scene.player : scene.banker;
        return row[static_cast<std::size_t>(slot)].shows != SlotShows::Nothing;
    }
    std::array<bool, 5> playerSlots() const { return slotsShown(Side::Player); }
    std::array<bool, 5> bankerSlots() const { return slotsShown(Side::Banker); }
    // How the rows lie: backs only (the deal), all up but the banker's
    // first card (the player's turn), or all face up.
    enum class Rows { Backs, BankerHoleDown, FaceUp };
    Rows rows() const
    {
        const auto faces = [](const TableScene::Row &row) {
            return std::count_if(row.begin(), row.end(), [](const auto &slot) { return slot.shows == SlotShows::Face; });
        };
        if (faces(scene.player) == 0 && faces(scene.banker) == 0)
            return Rows::Backs;
        return scene.banker[0].shows == SlotShows::Back ? Rows::BankerHoleDown : Rows::FaceUp;
    }
    // The four figures as the table shows them.
    enum class Label { Stake, Pot, PlayerMoney, BankerMoney };
    QString label(Label which) const
    {
        switch (which) {
        case Label::Stake: return QString::number(scene.stake);
        case Label::Pot: return scene.pot ? QString::number(*scene.pot) : QString();
        case Label::PlayerMoney: return QString::number(scene.playerMoney);
        case Label::BankerMoney: break;
        }
        return QString::number(scene.bankerMoney);
    }
    bool isFlying() const { return playerFlight || bankerFlight; }

    // Lands the next flight in the air; false when none is.
    bool landOne()
    {
        if (!game || !isFlying())
            return false;
        const Side side = playerFlight ? Side::Player : Side::Banker;
        std::optional<int> &flight = side == Side::Player ? playerFlight : bankerFlight;
        const int card = *flight;
        flight.reset();
        game->cardLanded(side, card);
        return true;
    }

    // Lands the flights in the air, one at a time, until none is left.
    void land()
    {
        while (landOne()) {
        }
    }

    // A click on a button, as the window delivers it (a disabled button
    // takes no click), then the flights land.
    void click(Button button)
    {
        if (isButtonEnabled(button)) {
            switch (button) {
            case Button::Bet: game->bet(); break;
            case Button::Draw: game->drawCard(); break;
            case Button::Stand: game->stand(); break;
            case Button::Next: game->nextRound(); break;
            }
        }
        land();
    }

    // The spinner, as the player moves it: only while it takes a stake, and
    // only a change of its value is a choice.
    void setStake(int value)
    {
        if (spinnerEnabled() && value != scene.spinnerValue)
            game->chooseStake(value);
    }

    const Box *lastMessage() const { return messages.isEmpty() ? nullptr : &messages.last(); }

private:
    std::array<bool, 5> slotsShown(Side side) const
    {
        std::array<bool, 5> shown{};
        for (int i = 0; i < 5; ++i)
            shown[static_cast<std::size_t>(i)] = slotShown(side, i);
        return shown;
    }
};
