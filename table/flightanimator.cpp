/*
 * Runs the card flights with one timer per side. Both timers call tick with their own side, and
 * the shared side, card number and position say which flight is live. start stops the other side's
 * timer and puts the card back at the deck. tick steps the card and reports each move while
 * animated. On arrival it stops the timer and clears the card, then emits flightEnded before
 * cardLanded, so listeners already see nothing in the air when the landing arrives.
 */
#include "flightanimator.h"

#include <QTimer>

namespace {
// The default gap between two steps, in milliseconds, until setInterval replaces it.
constexpr int TicksOfFiveMs = 5;
} // namespace

FlightAnimator::FlightAnimator(QObject *parent)
    : QObject(parent), m_playerTimer(new QTimer(this)), m_bankerTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("flights"));
    m_playerTimer->setObjectName(QStringLiteral("TmrMovePlayer"));
    m_bankerTimer->setObjectName(QStringLiteral("TmrMoveComputer"));
    for (Side side : {Side::Player, Side::Banker}) {
        QTimer *each = timer(side);
        each->setInterval(TicksOfFiveMs);
        each->setTimerType(Qt::PreciseTimer);
        connect(each, &QTimer::timeout, this, [this, side] { tick(side); });
    }
}

void FlightAnimator::setInterval(int milliseconds)
{
    m_playerTimer->setInterval(milliseconds);
    m_bankerTimer->setInterval(milliseconds);
}

// A card number alone is not enough: the live side's timer must also still run.
bool FlightAnimator::isFlying() const { return m_card != 0 && timer(m_side)->isActive(); }

void FlightAnimator::start(Side side, int card)
{
    // One flying card, one flight: a flight of the other side never shares it.
    const Side other = side == Side::Player ? Side::Banker : Side::Player;
    if (timer(other)->isActive()) {
        timer(other)->stop();
        emit flightEnded();
    }
    m_side = side;
    m_card = card;
    m_position = flight::start();
    timer(side)->start();
}

void FlightAnimator::stop()
{
    m_playerTimer->stop();
    m_bankerTimer->stop();
    m_card = 0;
    emit flightEnded();
}

void FlightAnimator::tick(Side side)
{
    bool carried = false;
    // k rises through 1..5. After a banker landing, a banker card started from a cardLanded
    // handler is picked up in this same tick only if its number is higher than the one that
    // landed.
    for (int k = 1; k <= 5; ++k) {
        if (m_side != side || m_card != k || !timer(side)->isActive())
            continue;
        carried = true;
        const bool arrived = side == Side::Player ? flight::stepPlayer(m_position, k, m_animated)
                                                  : flight::stepBanker(m_position, k, m_animated);
        if (m_animated)
            emit cardMoved(m_position);
        if (arrived) {
            timer(side)->stop();
            m_card = 0;
            emit flightEnded();
            emit cardLanded(side, k);
        }
        // The player's tick carries its one card only.
        if (side == Side::Player)
            break;
    }
    // A tick with no matching live card stops its timer. flightEnded still tells listeners that
    // nothing flies.
    if (!carried) {
        // No card to carry.
        timer(side)->stop();
        emit flightEnded();
    }
}
