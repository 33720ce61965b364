/*
 * Checks the spoken names that cardnames gives to cards, card slots, the money figures, the
 * buttons and the stake spinner, each through a data-driven QTest table. Card codes follow suit *
 * 100 + rank, so 401 is suit 4 rank 1 and 207 is suit 2 rank 7. A code outside suits 1 to 4 or
 * ranks 1 to 13 must give empty text. No window is involved: cardnames is called directly with a
 * side, a slot index, a slot state and a code.
 */
#include "card.h"
#include "cardnames.h"

#include <QSet>
#include <QTest>

using Side = TableView::Side;
using Slot = SlotShows;
using Button = TableView::Button;
using Label = cardnames::Figure;

// QTest::addColumn and QFETCH need these enum types registered with the meta-type system.
Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(Slot)
Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(Label)

class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    // Every rank once, every suit in both genders.
    void cardNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("points");
        // Each row holds a code, the expected name and the points text; an ace's points text names
        // both of its values.
        QTest::newRow("ace of spades") << 401 << "туз піковий" << "11 або 1 очко";
        QTest::newRow("two of diamonds") << 102 << "двійка бубнова" << "2 очки";
        QTest::newRow("three of hearts") << 203 << "трійка червова" << "3 очки";
        QTest::newRow("four of clubs") << 304 << "четвірка трефова" << "4 очки";
        QTest::newRow("five of spades") << 405 << "п'ятірка пікова" << "5 очок";
        QTest::newRow("six of diamonds") << 106 << "шістка бубнова" << "6 очок";
        QTest::newRow("seven of hearts") << 207 << "сімка червова" << "7 очок";
        QTest::newRow("eight of clubs") << 308 << "вісімка трефова" << "8 очок";
        QTest::newRow("nine of spades") << 409 << "дев'ятка пікова" << "9 очок";
        QTest::newRow("ten of diamonds") << 110 << "десятка бубнова" << "10 очок";
        QTest::newRow("jack of hearts") << 211 << "валет червовий" << "10 очок";
        QTest::newRow("queen of diamonds") << 112 << "дама бубнова" << "10 очок";
        QTest::newRow("king of clubs") << 313 << "король трефовий" << "10 очок";
        QTest::newRow("ace of diamonds") << 101 << "туз бубновий" << "11 або 1 очко";
        QTest::newRow("king of spades") << 413 << "король піковий" << "10 очок";
        // From here on the codes are no card: zero, rank 0, rank 14, suit 5 and a negative code
        // all yield an empty name and empty points.
        QTest::newRow("empty slot") << 0 << "" << "";
        QTest::newRow("rank 0") << 100 << "" << "";
        QTest::newRow("rank 14") << 114 << "" << "";
        QTest::newRow("suit 5") << 501 << "" << "";
        QTest::newRow("negative") << -101 << "" << "";
    }
    // Both functions are checked on every row, valid or not.
    void cardNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, points);
        QCOMPARE(cardnames::card(code), name);
        QCOMPARE(cardnames::points(code), points);
    }

    // A slip in the tables would give two cards one name.
    void everyCardHasItsOwnName()
    {
        // Every valid code is built through card::code and its name goes into a set, so any two
        // equal names would shrink the count below 52.
        QSet<QString> names;
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = 1; rank <= 13; ++rank)
                names.insert(cardnames::card(card::code(suit, rank)));
        }
        // Dropping the empty name keeps a code with no name from passing as one of the 52.
        names.remove(QString());
        QCOMPARE(names.size(), 52);
    }

    void cardSlots_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<int>("slot");
        QTest::addColumn<Slot>("shows");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Slot indexes are zero-based and the name shows slot + 1, so slot 2 reads as card 3.
        QTest::newRow("player face up") << Side::Player << 2 << Slot::Face << 207
                                        << "Ваша карта 3: сімка червова" << "7 очок";
        QTest::newRow("banker face up") << Side::Banker << 1 << Slot::Face << 112
                                        << "Карта Банківника 2: дама бубнова" << "10 очок";
        // A face-down slot hides its card: code 401 gives the same back-side text as code 0 in the
        // next row.
        QTest::newRow("banker hole card") << Side::Banker << 0 << Slot::Back << 401
                                          << "Карта Банківника 1: лежить сорочкою догори"
                                          << "Карту ще не відкрито";
        QTest::newRow("back while dealing") << Side::Player << 0 << Slot::Back << 0
                                            << "Ваша карта 1: лежить сорочкою догори"
                                            << "Карту ще не відкрито";
        QTest::newRow("player empty") << Side::Player << 3 << Slot::Nothing << 0 << "Ваша карта 4: немає" << "";
        QTest::newRow("banker fifth empty") << Side::Banker << 4 << Slot::Nothing << 0
                                            << "Карта Банківника 5: немає" << "";
        // A damaged saved game may bring a code that is no card: the slot stays empty.
        QTest::newRow("face up, no card") << Side::Player << 1 << Slot::Face << 999 << "Ваша карта 2: немає" << "";
    }
    // slotName takes the side, slot, state and code, while slotDescription takes only the state
    // and code.
    void cardSlots()
    {
        QFETCH(Side, side);
        QFETCH(int, slot);
        QFETCH(Slot, shows);
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QCOMPARE(cardnames::slotName(side, slot, shows, code), name);
        QCOMPARE(cardnames::slotDescription(shows, code), description);
    }

    void figures_data()
    {
        QTest::addColumn<Label>("label");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        // figureName takes the text the label shows, not a number, so negative money and an empty
        // pot pass through as text.
        QTest::newRow("player money") << Label::PlayerMoney << "95" << "Гроші Гравця: 95";
        QTest::newRow("banker money") << Label::BankerMoney << "100" << "Гроші Банківника: 100";
        QTest::newRow("pot") << Label::Pot << "10" << "На кону: 10";
        // An empty pot text gets a word in place of a figure.
        QTest::newRow("pot before the first bet") << Label::Pot << "" << "На кону: немає";
        QTest::newRow("stake") << Label::Stake << "5" << "Ставка: 5";
        QTest::newRow("negative money") << Label::PlayerMoney << "-3" << "Гроші Гравця: -3";
    }
    void figures()
    {
        QFETCH(Label, label);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        QCOMPARE(cardnames::figureName(label, shown), name);
    }

    void buttons_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Each button has a name, and its description names the keys that press it.
        QTest::newRow("bet") << Button::Bet << "Зробити ставку" << "Клавіша Enter";
        QTest::newRow("draw") << Button::Draw << "Тягнути" << "Клавіша D";
        QTest::newRow("stand") << Button::Stand << "Досить" << "Клавіша S або Enter";
        QTest::newRow("next") << Button::Next << "Далі" << "Клавіша Enter";
    }
    void buttons()
    {
        QFETCH(Button, button);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QCOMPARE(cardnames::buttonName(button), name);
        QCOMPARE(cardnames::buttonDescription(button), description);
    }

    void stakeSpinner()
    {
        // The spinner's name and description take no argument.
        QCOMPARE(cardnames::stakeSpinnerName(), QStringLiteral("Ставка"));
        QCOMPARE(cardnames::stakeSpinnerDescription(), QStringLiteral("Клавіші ↑ і ↓ або + і −"));
    }
};

// No widget is built, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestAccess)
#include "tst_access.moc"
