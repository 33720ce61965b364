/*
 * Builds and runs the card table. The constructor creates every caption, figure, slot box, button,
 * the spinner, the hint panel and the flying card at fixed twip places, and ZoomLayout scales and
 * centres them as the widget resizes. showScene is the way a game state reaches the screen: it
 * stores the scene, fills the figures and both card rows, sets which moves are available and which
 * is highlighted, moves the focus, and then hands the news to the announcer. Card pictures come
 * from a CardPictures cache. A zoom change restarts a short timer so pictures are redrawn once it
 * settles, and a language change retexts everything and redraws the faces.
 */
#include "tablecanvas.h"

#include "announcer.h"
#include "artwork.h"
#include "cardpictures.h"
#include "fittedlabel.h"
#include "fonts.h"
#include "hintpanel.h"
#include "imagebutton.h"
#include "tablelayout.h"
#include "tablelook.h"
#include "tabletext.h"
#include "twips.h"
#include "updown.h"
#include "zoomlayout.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

// The table's design size, 11910 by 8220 twips, in pixels. It is the widget's minimum size and the
// base that the zoom scales.
constexpr QSize TableSize(twips::toPixels(11910), twips::toPixels(8220));

// Its colours come from the table's look.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, bool opaque,
                  Qt::Alignment alignment, const QRect &geometry = {})
{
    // The label is parented to the table, so it is deleted with it.
    auto *label = new FittedLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setAutoFillBackground(opaque);
    // The default rect is invalid, which leaves the geometry to the caller, as the result lines do
    // with move and adjustSize.
    if (geometry.isValid())
        label->setGeometry(geometry);
    return label;
}

QLabel *makePictureBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = new QLabel(parent);
    box->setObjectName(name);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setGeometry(geometry);
    return box;
}

// Names change only when they must: each change is an event a screen reader hears.
void nameOnce(QWidget *widget, const QString &name, const QString &description = QString())
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

// The picture cache is a child of the table and shares its lifetime.
TableCanvas::TableCanvas(QWidget *parent) : QWidget(parent), m_pictures(new CardPictures(this))
{
    setObjectName(QStringLiteral("table"));
    // While nothing can be done (the deal, the banker's turn) the cloth
    // itself holds the keyboard focus, so it never rests on a control that is off.
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(TableSize);
    setAutoFillBackground(true);
    // Pointer moves over the bare cloth put hovered buttons back to normal.
    setMouseTracking(true);
    // build must come first: retranslate, setHighContrast and the naming below all reach widgets
    // that it creates.
    build();
    retranslate();
    // Starts with the normal look; a later setHighContrast(true) swaps it.
    setHighContrast(false);
    nameFigures();
    // No scene exists yet, so each slot is named from a default slot.
    for (Side side : {Side::Player, Side::Banker})
        for (int i = 0; i < Hand::MaxCards; ++i)
            nameSlot(side, i);
}

TableCanvas::~TableCanvas() = default;

QSize TableCanvas::baseSize() { return TableSize; }

void TableCanvas::build()
{
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;

    m_bankerCardsCaption = makeLabel(this, "Label1", {}, fonts::caption(true), false, left,
                                     twips::rect(240, 360, 4095, 615));
    m_bankerMoneyCaption = makeLabel(this, "Label5", {}, fonts::caption(true), true, left,
                                     twips::rect(7560, 360, 3495, 495));
    m_bankerMoney = makeLabel(this, "Label4", QStringLiteral("100"), fonts::figure(), true, right,
                              twips::rect(10920, 360, 735, 495));

    using namespace tablelayout;
    // The banker's five slot boxes sit side by side at slotLeft(i) on the banker row, hidden until
    // a card shows.
    for (int i = 0; i < 5; ++i) {
        QLabel *box = makePictureBox(this, QStringLiteral("Picture2_%1").arg(i),
                                     twips::rect(slotLeft(i), BankerRowTop, SlotWidth, SlotHeight));
        box->hide();
        m_bankerSlots[static_cast<std::size_t>(i)] = box;
    }

    // The deck's mouse presses are caught by eventFilter and become deckClicked.
    m_deck = makePictureBox(this, QStringLiteral("Picture1"), twips::rect(DeckLeft, DeckTop, 1520, 2355));
    m_deck->setAutoFillBackground(true);
    m_deck->installEventFilter(this);

    m_potCaption = makeLabel(this, "Label9", {}, fonts::caption(true), true, left, twips::rect(9360, 3600, 1575, 495));
    m_pot = makeLabel(this, "Label8", QStringLiteral("100"), fonts::figure(), true, right,
                      twips::rect(10920, 3600, 735, 495));

    // The result lines grow with their text.
    m_resultLine = makeLabel(this, "Label6", {}, fonts::caption(false), false, left);
    m_resultLine->move(twips::point(240, 3720));
    m_resultLine->hide();
    m_pointsLine = makeLabel(this, "Label7", {}, fonts::caption(false), false, left);
    m_pointsLine->move(twips::point(240, 4200));
    m_pointsLine->hide();

    m_playerMoneyCaption = makeLabel(this, "Label11", {}, fonts::caption(true), true, left,
                                     twips::rect(8280, 4080, 2655, 495));
    m_playerMoney = makeLabel(this, "Label12", QStringLiteral("100"), fonts::figure(), true, right,
                              twips::rect(10920, 4080, 735, 495));
    m_stakeCaption = makeLabel(this, "Label13", {}, fonts::caption(true), true, left,
                               twips::rect(5400, 4800, 1575, 495));
    m_stake = makeLabel(this, "Label14", QStringLiteral("0"), fonts::figure(), true, centre,
                        twips::rect(7080, 4800, 495, 495));

    // The stake spinner runs 0..10. Its valueChanged goes straight out as stakeChosen, except
    // while showScene sets it under a signal blocker.
    m_stakeArrows = new UpDown(this);
    m_stakeArrows->setObjectName(QStringLiteral("UpDown1"));
    m_stakeArrows->setRange(0, 10);
    m_stakeArrows->setValue(0);
    m_stakeArrows->setGeometry(twips::rect(7680, 4800, 255, 495));
    connect(m_stakeArrows, &UpDown::valueChanged, this, &TableCanvas::stakeChosen);

    struct ButtonSpec
    {
        const char *name;
        artwork::Plate plate;
        QRect geometry;
    };
    // Index i is cast to Button both for the signal and for m_buttons, so the order here must be
    // the enum's order.
    const std::array<ButtonSpec, 4> specs{{
        {"CmdStavka", artwork::Plate::Stavka, twips::rect(8160, 4800, 3495, 495)},
        {"CmdDraw", artwork::Plate::Draw, twips::rect(9960, 5760, 1695, 495)},
        {"CmdStop", artwork::Plate::Stop, twips::rect(9960, 6600, 1695, 495)},
        {"CmdNext", artwork::Plate::Next, twips::rect(9960, 7440, 1695, 495)},
    }};
    for (std::size_t i = 0; i < specs.size(); ++i) {
        auto *b = new ImageButton(specs[i].plate, this);
        b->setObjectName(QLatin1String(specs[i].name));
        b->setGeometry(specs[i].geometry);
        // Buttons stay hidden until the first scene shows them.
        b->hide();
        const auto which = static_cast<Button>(i);
        connect(b, &ImageButton::clicked, this, [this, which] { emit buttonPressed(which); });
        m_buttons[i] = b;
    }

    m_playerCardsCaption = makeLabel(this, "Label2", {}, fonts::caption(true), false, left,
                                     twips::rect(240, 4920, 3255, 615));
    // Each caption becomes the buddy of the figure beside it.
    m_bankerMoneyCaption->setBuddy(m_bankerMoney);
    m_potCaption->setBuddy(m_pot);
    m_playerMoneyCaption->setBuddy(m_playerMoney);
    m_stakeCaption->setBuddy(m_stake);

    for (int i = 0; i < 5; ++i) {
        QLabel *box = makePictureBox(this, QStringLiteral("Picture3_%1").arg(i),
                                     twips::rect(slotLeft(i), PlayerRowTop, SlotWidth, SlotHeight));
        box->hide();
        m_playerSlots[static_cast<std::size_t>(i)] = box;
    }

    // Under the player's cards, small: the number that replays this game.
    m_gameNumber = new QLabel(this);
    m_gameNumber->setObjectName(QStringLiteral("gameNumber"));
    m_gameNumber->setFont(fonts::gameNumber());
    m_gameNumber->setGeometry(twips::rect(240, 7920, 7200, 270));

    m_announcer = new Announcer(this);
    connect(m_announcer, &Announcer::said, this, &TableCanvas::said);

    // Between the banker's cards and the player's, where the result lines
    // show once the round is over.
    m_hintPanel = new HintPanel(this);
    m_hintPanel->setGeometry(twips::rect(240, 3420, 7860, 1350));

    // The flying card passes over everything on its way.
    m_flyingCard = new QLabel(this);
    m_flyingCard->setObjectName(QStringLiteral("Picture4"));
    m_flyingCard->setGeometry(twips::toPixels(9960), twips::toPixels(1080), artwork::CardWidth, artwork::CardHeight);
    m_flyingCard->hide();
    m_flyingCard->raise();

    // Tab runs Draw, Stand, the stake arrows, Bet, Next.
    setTabOrder(button(Button::Draw), button(Button::Stand));
    setTabOrder(button(Button::Stand), m_stakeArrows);
    setTabOrder(m_stakeArrows, button(Button::Bet));
    setTabOrder(button(Button::Bet), button(Button::Next));

    m_layout = std::make_unique<ZoomLayout>(this);
    m_layout->fitToText(m_resultLine);
    m_layout->fitToText(m_pointsLine);
    // Picture redraws wait 80 ms after the last zoom change. Each restart pushes the wait back, so
    // a drag-resize redraws once at its end.
    m_pictureTimer = new QTimer(this);
    m_pictureTimer->setSingleShot(true);
    m_pictureTimer->setInterval(80);
    connect(m_pictureTimer, &QTimer::timeout, this, &TableCanvas::redrawPictures);
    // Gives the deck and the flying card their backs at the starting scale.
    redrawPictures();
}

void TableCanvas::retranslate()
{
    m_bankerCardsCaption->setText(tr("Карти Банківника:"));
    m_bankerMoneyCaption->setText(tr("Гроші Банківника:"));
    m_potCaption->setText(tr("На кону:"));
    m_playerMoneyCaption->setText(tr("Гроші Гравця:"));
    m_stakeCaption->setText(tr("Ставка:"));
    m_playerCardsCaption->setText(tr("Карти Гравця:"));

    m_deck->setAccessibleName(tr("Колода"));
    m_deck->setAccessibleDescription(tr("Клацніть, щоб узяти карту"));
    m_stakeArrows->setAccessibleName(cardnames::stakeSpinnerName());
    m_stakeArrows->setArrowNames(tr("Більша ставка"), tr("Менша ставка"));
    m_stakeArrows->setAccessibleDescription(cardnames::stakeSpinnerDescription());
    m_stakeArrows->setToolTip(cardnames::stakeSpinnerDescription());
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const auto which = static_cast<Button>(i);
        m_buttons[i]->setAccessibleName(cardnames::buttonName(which));
        m_buttons[i]->setAccessibleDescription(cardnames::buttonDescription(which));
        m_buttons[i]->setToolTip(cardnames::buttonName(which) + QStringLiteral(" — ")
                                 + cardnames::buttonDescription(which));
    }

    // The game number, the result lines, the slots and the figures carry translated words too, so
    // they are rebuilt from the stored scene.
    showGameNumber();
    showResult();
    for (Side side : {Side::Player, Side::Banker})
        for (int i = 0; i < Hand::MaxCards; ++i)
            nameSlot(side, i);
    nameFigures();
}

void TableCanvas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The cards' corner letters are the language's own.
        m_pictures->forgetFaces();
        redrawPictures();
    }
    QWidget::changeEvent(event);
}

QLabel *TableCanvas::slot(Side side, int index) const
{
    // The index is used unchecked, so it must lie in 0..4.
    return (side == Side::Player ? m_playerSlots : m_bankerSlots)[static_cast<std::size_t>(index)];
}

void TableCanvas::showScene(const TableScene &scene)
{
    // The buttons are shown once, with the first scene.
    const bool first = !m_scene;
    // The previous scene is kept for placeFocus to compare moves against.
    const std::optional<TableScene> before = m_scene;
    m_scene = scene;
    if (first) {
        for (ImageButton *b : m_buttons)
            b->show();
    }

    m_playerMoney->setText(QString::number(scene.playerMoney));
    m_bankerMoney->setText(QString::number(scene.bankerMoney));
    // No pot gives an empty text, which figureValue reads as "немає".
    m_pot->setText(scene.pot ? QString::number(*scene.pot) : QString());
    m_stake->setText(QString::number(scene.stake));
    nameFigures();

    showRow(Side::Banker, scene.banker);
    showRow(Side::Player, scene.player);

    showResult();

    button(Button::Bet)->setAvailable(scene.moves.bet);
    button(Button::Draw)->setAvailable(scene.moves.draw);
    button(Button::Stand)->setAvailable(scene.moves.stand);
    button(Button::Next)->setAvailable(scene.moves.next);
    // The spinner is enabled exactly when betting is.
    m_stakeArrows->setEnabled(scene.moves.bet);
    {
        // The scene says what the spinner shows; only the player's own
        // change of it is a choice.
        const QSignalBlocker quiet(m_stakeArrows);
        m_stakeArrows->setValue(scene.spinnerValue);
    }

    showGameNumber();

    // The hint speaks only in the player's turn; the better move's button shows it too.
    const std::optional<odds::Figures> figures = scene.hint ? scene.hint->figures : std::nullopt;
    if (scene.hint)
        m_hintPanel->showHint(scene.hint->playerPoints, figures);
    else
        m_hintPanel->clear();
    // Draw is highlighted only when drawing chances exist and favour drawing. Stand is highlighted
    // whenever the figures name it as the better move.
    button(Button::Draw)->setHighlighted(figures && figures->draw && figures->best == odds::Move::Draw);
    button(Button::Stand)->setHighlighted(figures && figures->best == odds::Move::Stand);
    // repaint paints at once rather than at the next event loop pass, so the table is current
    // before the focus moves and the news is said.
    repaint();

    // The focus moves first: a screen reader says where it lands, and then
    // the news, which would otherwise be cut off.
    placeFocus(before);
    say(m_speech.news(scene));
}

void TableCanvas::placeFocus(const std::optional<TableScene> &before)
{
    const GameModel::Moves &moves = m_scene->moves;
    // The focus target, in order of preference: Draw, Stand, Next, Bet, else the cloth itself. At
    // the betting stage, when only bet is true, Bet gets it.
    QWidget *target = moves.draw ? button(Button::Draw)
                      : moves.stand ? button(Button::Stand)
                      : moves.next  ? button(Button::Next)
                      : moves.bet   ? static_cast<QWidget *>(button(Button::Bet))
                                    : this;
    QWidget *current = window() ? window()->focusWidget() : nullptr;
    // Focus is stranded when there is none, when it is on a disabled or hidden widget, or when it
    // sits outside the table.
    const bool stranded = !current || !current->isEnabled() || !current->isVisibleTo(this)
                          || (current != this && !isAncestorOf(current));
    const bool movesChanged = !before || !(before->moves == moves);
    // Focus moves when the moves changed and it is not already on the target, or when it is
    // stranded. A scene with the same moves leaves the player's own Tab choice alone.
    if ((movesChanged && current != target) || stranded)
        target->setFocus(Qt::OtherFocusReason);
}

void TableCanvas::say(const QString &line) { m_announcer->say(line); }

void TableCanvas::showRow(Side side, const TableScene::Row &row)
{
    // The scale is set first, so a zoom or screen change since the last draw brings pictures for
    // the new scale.
    m_pictures->setScale(devicePixelRatioF(), zoom());
    for (int i = 0; i < Hand::MaxCards; ++i) {
        const TableScene::Slot &shown = row[static_cast<std::size_t>(i)];
        QLabel *box = slot(side, i);
        // A damaged saved game may bring a code that is no card: its slot stays empty.
        const QPixmap picture = shown.shows == SlotShows::Face   ? m_pictures->face(shown.code)
                                : shown.shows == SlotShows::Back ? m_pictures->back()
                                                                 : QPixmap();
        if (picture.isNull()) {
            box->hide();
        } else {
            box->setPixmap(picture);
            box->show();
        }
        // Each slot is renamed after its picture changes; nameOnce keeps unchanged names quiet.
        nameSlot(side, i);
    }
}

// The result lines of the settled round, while they are on the table.
void TableCanvas::showResult()
{
    // Without a scene, or without a settled round, both lines are hidden.
    const std::optional<GameModel::Settlement> result = m_scene ? m_scene->result : std::nullopt;
    m_resultLine->setVisible(result.has_value());
    m_pointsLine->setVisible(result.has_value());
    if (!result)
        return;
    m_resultLine->setText(tabletext::result(result->outcome));
    // adjustSize fits the label to its new text, since it was made without a fixed geometry.
    m_resultLine->adjustSize();
    m_pointsLine->setText(tabletext::points(result->playerPoints, result->bankerPoints));
    m_pointsLine->adjustSize();
}

void TableCanvas::showGameNumber()
{
    // Before the first scene the number label is left as it is.
    if (!m_scene)
        return;
    m_gameNumber->setText(m_scene->gameNumberKnown ? tr("Гра №%1").arg(m_scene->gameNumber)
                                                   : tr("Номер гри невідомий"));
    // The accessible name repeats the text, so a screen reader says the number itself.
    m_gameNumber->setAccessibleName(m_gameNumber->text());
}

void TableCanvas::nameSlot(Side side, int index)
{
    // A default slot stands in until a scene exists.
    TableScene::Slot shown;
    if (m_scene)
        shown = (side == Side::Player ? m_scene->player : m_scene->banker)[static_cast<std::size_t>(index)];
    nameOnce(slot(side, index), cardnames::slotName(side, index, shown.shows, shown.code),
             cardnames::slotDescription(shown.shows, shown.code));
}

void TableCanvas::nameFigures()
{
    // The caption beside each figure is its label: the figure says its value only.
    for (QLabel *figure : {m_playerMoney, m_bankerMoney, m_pot, m_stake})
        nameOnce(figure, cardnames::figureValue(figure->text()));
}

void TableCanvas::setHighContrast(bool on)
{
    // The look paints the table itself; the rings and the hint plate are handed their colours one
    // by one.
    const TableLook look = TableLook::forHighContrast(on);
    look.apply(this);
    for (ImageButton *b : m_buttons) {
        b->setFocusFrameColour(look.focusFrame);
        b->setHighlightColour(look.moveHighlight);
    }
    m_hintPanel->setColours(look.hintBackground, look.hintText, look.hintAccent);
}

void TableCanvas::resetButtonFaces()
{
    for (ImageButton *b : m_buttons)
        b->setFace(ImageButton::Normal);
}

void TableCanvas::stepStakeUp()
{
    // Keys step the stake only while betting is possible; the spinner's own signal then sends
    // stakeChosen.
    if (m_stakeArrows->isEnabled())
        m_stakeArrows->stepUp();
}

void TableCanvas::stepStakeDown()
{
    if (m_stakeArrows->isEnabled())
        m_stakeArrows->stepDown();
}

void TableCanvas::moveFlyingCard(flight::Position position)
{
    // The twip position is kept, so a zoom change can place the card anew.
    m_flightAt = position;
    // Twips are mapped through the layout's zoom and origin into pixels.
    m_flyingCard->move(m_layout->map(twips::point(position.left, position.top)));
    m_flyingCard->show();
}

void TableCanvas::hideFlyingCard()
{
    // Clearing the kept position stops relayout from showing the card again.
    m_flightAt.reset();
    m_flyingCard->hide();
}

bool TableCanvas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_deck && event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            emit deckClicked();
        // Every press on the deck is swallowed, but only a left press emits deckClicked. Other
        // events on the deck go on as usual.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TableCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over labels and disabled buttons reach the table too; only the
    // bare cloth counts.
    if (!childAt(event->position().toPoint())) {
        // Disabled buttons keep their disabled plate.
        for (ImageButton *b : m_buttons) {
            if (b->isEnabled())
                b->setFace(ImageButton::Normal);
        }
    }
    QWidget::mouseMoveEvent(event);
}

// --- Zoom -------------------------------------------------------------------

qreal TableCanvas::zoom() const { return m_layout ? m_layout->zoom() : 1.0; }

void TableCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void TableCanvas::relayout()
{
    const QSize room = size();
    // The zoom never drops below 1. A room twice the table's size each way gives 2.
    const qreal fitting = std::max(1.0, ZoomLayout::fittingZoom(TableSize, room));
    const qreal before = zoom();
    // The origin is set even when the zoom stays the same, so a resize that only changes the
    // margins recentres the table.
    m_layout->setZoom(fitting, ZoomLayout::centredOrigin(TableSize, room, fitting));
    // With the same zoom, buttons, panel and pictures need no rescaling.
    if (qFuzzyCompare(before, fitting))
        return;
    for (ImageButton *b : m_buttons)
        b->setZoom(fitting);
    m_hintPanel->setZoom(fitting);
    // A flying card keeps its place on the way.
    if (m_flightAt)
        moveFlyingCard(*m_flightAt);
    // Pictures follow after the timer; until then the old pixmaps stay in place.
    m_pictureTimer->start();
    emit zoomChanged(fitting);
}

void TableCanvas::redrawPictures()
{
    // Stopping the timer lets a direct call cancel a pending timed one.
    m_pictureTimer->stop();
    m_pictures->setScale(devicePixelRatioF(), zoom());
    m_deck->setPixmap(m_pictures->back());
    m_flyingCard->setPixmap(m_pictures->back());
    if (!m_scene)
        return;
    for (Side side : {Side::Player, Side::Banker}) {
        const TableScene::Row &row = side == Side::Player ? m_scene->player : m_scene->banker;
        for (int i = 0; i < Hand::MaxCards; ++i) {
            const TableScene::Slot &shown = row[static_cast<std::size_t>(i)];
            // Only visible slots that show something are redrawn. A hidden slot, such as one
            // holding a code that is no card, stays without a picture. Code 0 asks for the back.
            if (shown.shows != SlotShows::Nothing && !slot(side, i)->isHidden())
                slot(side, i)->setPixmap(m_pictures->picture(shown.shows == SlotShows::Face ? shown.code : 0));
        }
    }
}
