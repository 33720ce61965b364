/*
 * Builds the Ukrainian names and descriptions of cards, card slots, money figures and buttons,
 * each passed through Qt translation under the CardNames context. Card names come from the rank
 * and suit tables. Slot and figure texts put an owner or caption before a colon, and an empty part
 * reads as "немає".
 */
#include "cardnames.h"

#include "card.h"

#include <QCoreApplication>

namespace cardnames {

namespace {

// The context the translations of these words are kept under.
class Words
{
    // Gives tr() the same CardNames context that the QT_TRANSLATE_NOOP entries below are marked
    // with, so their translations are found.
    Q_DECLARE_TR_FUNCTIONS(CardNames)
};

struct Rank
{
    const char *word;
    bool masculine; // the suit agrees with it: "туз піковий", "дама пікова"
};

// The table is indexed by rank minus one; the masculine flag picks which suit form agrees with the
// rank word.
constexpr Rank Ranks[13] = {
    {QT_TRANSLATE_NOOP("CardNames", "туз"), true},       {QT_TRANSLATE_NOOP("CardNames", "двійка"), false},
    {QT_TRANSLATE_NOOP("CardNames", "трійка"), false},   {QT_TRANSLATE_NOOP("CardNames", "четвірка"), false},
    {QT_TRANSLATE_NOOP("CardNames", "п'ятірка"), false}, {QT_TRANSLATE_NOOP("CardNames", "шістка"), false},
    {QT_TRANSLATE_NOOP("CardNames", "сімка"), false},    {QT_TRANSLATE_NOOP("CardNames", "вісімка"), false},
    {QT_TRANSLATE_NOOP("CardNames", "дев'ятка"), false}, {QT_TRANSLATE_NOOP("CardNames", "десятка"), false},
    {QT_TRANSLATE_NOOP("CardNames", "валет"), true},     {QT_TRANSLATE_NOOP("CardNames", "дама"), false},
    {QT_TRANSLATE_NOOP("CardNames", "король"), true},
};

struct Suit
{
    const char *masculine;
    const char *feminine;
};

// In the order of the suit digit: diamonds, hearts, clubs, spades.
constexpr Suit Suits[4] = {
    {QT_TRANSLATE_NOOP("CardNames", "бубновий"), QT_TRANSLATE_NOOP("CardNames", "бубнова")},
    {QT_TRANSLATE_NOOP("CardNames", "червовий"), QT_TRANSLATE_NOOP("CardNames", "червова")},
    {QT_TRANSLATE_NOOP("CardNames", "трефовий"), QT_TRANSLATE_NOOP("CardNames", "трефова")},
    {QT_TRANSLATE_NOOP("CardNames", "піковий"), QT_TRANSLATE_NOOP("CardNames", "пікова")},
};

QString slotOwner(TableView::Side side, int slot)
{
    // Slots count from zero, so Player slot 0 reads "Ваша карта 1".
    const int number = slot + 1;
    return side == TableView::Side::Player
        ? Words::tr("Ваша карта %1").arg(number)
        : Words::tr("Карта Банківника %1").arg(number);
}

} // namespace

QString card(int code)
{
    // An invalid code gives an empty name, which slotName reads as "немає".
    if (!::card::isValid(code))
        return {};
    // Rank and suit both index their tables from one. The order of rank and suit in the name comes
    // from the translated "%1 %2" format, so a translation can swap them.
    const Rank &rank = Ranks[::card::rank(code) - 1];
    const Suit &suit = Suits[::card::suit(code) - 1];
    //: A card's name from its rank (%1) and suit (%2): "сімка червова"
    return Words::tr("%1 %2")
        .arg(Words::tr(rank.word), Words::tr(rank.masculine ? suit.masculine : suit.feminine));
}

QString points(int code)
{
    if (!::card::isValid(code))
        return {};
    if (::card::isAce(code))
        return Words::tr("11 або 1 очко");
    // Any card other than an ace reads its low value: 3 gives "3 очки" and 7 gives "7 очок".
    const int value = ::card::lowValue(code);
    // 2, 3 and 4 take "очки"; 5 to 10 take "очок".
    return (value <= 4 ? Words::tr("%1 очки") : Words::tr("%1 очок")).arg(value);
}

QString slotName(TableView::Side side, int slot, SlotShows shows, int code)
{
    QString what;
    // A face slot whose code is invalid ends like an empty one, for example "Ваша карта 2: немає".
    switch (shows) {
    case SlotShows::Back: what = Words::tr("лежить сорочкою догори"); break;
    case SlotShows::Face: what = card(code); break;
    case SlotShows::Nothing: break;
    }
    if (what.isEmpty())
        what = Words::tr("немає");
    return slotOwner(side, slot) + QStringLiteral(": ") + what;
}

QString slotDescription(SlotShows shows, int code)
{
    // A Nothing slot has no description and gives an empty string.
    switch (shows) {
    case SlotShows::Back: return Words::tr("Карту ще не відкрито");
    case SlotShows::Face: return points(code);
    case SlotShows::Nothing: break;
    }
    return {};
}

QString figureName(Figure figure, const QString &shown)
{
    QString caption;
    switch (figure) {
    case Figure::Stake: caption = Words::tr("Ставка"); break;
    case Figure::Pot: caption = Words::tr("На кону"); break;
    case Figure::PlayerMoney: caption = Words::tr("Гроші Гравця"); break;
    case Figure::BankerMoney: caption = Words::tr("Гроші Банківника"); break;
    }
    // The value is trimmed so that a blank or spaces-only figure reads as "немає", for example
    // "Ставка: немає".
    const QString value = shown.trimmed();
    return caption + QStringLiteral(": ") + (value.isEmpty() ? Words::tr("немає") : value);
}

QString figureValue(const QString &shown)
{
    const QString value = shown.trimmed();
    return value.isEmpty() ? Words::tr("немає") : value;
}

QString buttonName(TableView::Button button)
{
    // Next, and any value outside the listed buttons, falls through to "Далі".
    switch (button) {
    case TableView::Button::Bet: return Words::tr("Зробити ставку");
    case TableView::Button::Draw: return Words::tr("Тягнути");
    case TableView::Button::Stand: return Words::tr("Досить");
    case TableView::Button::Next: break;
    }
    return Words::tr("Далі");
}

QString buttonDescription(TableView::Button button)
{
    // Bet and Next both name Enter, the result the fallthrough returns.
    switch (button) {
    case TableView::Button::Draw: return Words::tr("Клавіша D");
    case TableView::Button::Stand: return Words::tr("Клавіша S або Enter");
    case TableView::Button::Bet:
    case TableView::Button::Next: break;
    }
    return Words::tr("Клавіша Enter");
}

// This uses the same source text as the Stake figure caption, so one translation serves both.
QString stakeSpinnerName() { return Words::tr("Ставка"); }

QString stakeSpinnerDescription() { return Words::tr("Клавіші ↑ і ↓ або + і −"); }

} // namespace cardnames
