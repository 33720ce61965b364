#pragma once

#include "flight.h"
#include "tableview.h"

#include <QObject>

class QTimer;

// Flies the dealt card from the deck to its slot, one card at a time: each
// tick moves it one step (or all the way when the table does not animate)
// and says where it is, and its arrival is reported once. Each side has its
// timer, named as the table's layout names it; both tick through here.
class FlightAnimator : public QObject
{
    Q_OBJECT

public:
    using Side = TableView::Side;

    explicit FlightAnimator(QObject *parent = nullptr);

    // Milliseconds between two steps.
    void setInterval(int milliseconds);
    // Step by step, or straight to the slot at the first tick.
    void setAnimated(bool animated) { m_animated = animated; }
    bool isAnimated() const { return m_animated; }

    // Card number `card` (1..5) of `side` leaves the deck; a flight of the
    // other side in the air is dropped, since one card flies at a time.
    void start(Side side, int card);
    void stop();

    bool isFlying() const;
    Side side() const { return m_side; }
    int card() const { return m_card; }
    // Where the flying card is, in twips.
    flight::Position position() const { return m_position; }

public slots:
    // One tick of that side's timer. The banker's tick reads the card
    // afresh after each landing, so a card the banker draws on a landing
    // takes its first step in the same tick.
    void tick(TableView::Side side);

signals:
    void cardMoved(flight::Position position);
    // The flying card is off the table: landed, dropped or stopped.
    void flightEnded();
    void cardLanded(TableView::Side side, int card);

private:
    QTimer *timer(Side side) const { return side == Side::Player ? m_playerTimer : m_bankerTimer; }

    QTimer *m_playerTimer;
    QTimer *m_bankerTimer;
    Side m_side = Side::Player;
    int m_card = 0; // 0: nothing in the air
    flight::Position m_position;
    bool m_animated = true;
};
