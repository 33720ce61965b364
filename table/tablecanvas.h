#pragma once

#include "cardnames.h"
#include "flight.h"
#include "tablespeech.h"
#include "tableview.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class Announcer;
class CardPictures;
class HintPanel;
class ImageButton;
class QLabel;
class QTimer;
class UpDown;
class ZoomLayout;

// The cloth and everything on it: the captions and figures, the ten card
// slots and the deck, the stake's arrows, the four buttons, the hint panel,
// the game's number and the flying card. It shows a scene as it is handed
// over, names every control for screen readers, and lays itself out at
// any zoom that fits its size, with the spare room in table green.
class TableCanvas : public QWidget
{
    Q_OBJECT

public:
    using Side = TableView::Side;
    using Button = TableView::Button;

    explicit TableCanvas(QWidget *parent = nullptr);
    ~TableCanvas() override;

    // The table at zoom 1, the smallest it is shown.
    static QSize baseSize();

    void showScene(const TableScene &scene);
    // The colours of the normal or the high-contrast look.
    void setHighContrast(bool on);

    qreal zoom() const;
    CardPictures &pictures() { return *m_pictures; }

    // The flying card, where the flight has it now (in twips), or off the table.
    void moveFlyingCard(flight::Position position);
    void hideFlyingCard();
    // Says a line to screen readers (the table's own news is said as it shows).
    void say(const QString &line);

    // Start-up: each button shows its normal plate.
    void resetButtonFaces();

public slots:
    // The keys beside the arrows: a step while the stake may be chosen.
    void stepStakeUp();
    void stepStakeDown();

signals:
    void buttonPressed(TableView::Button button);
    void stakeChosen(int stake);
    // A click on the deck takes a card, as "Тягнути" does.
    void deckClicked();
    // The table was laid out at another zoom.
    void zoomChanged(qreal zoom);
    // A line handed to screen readers: cards turned up, the result, a switch.
    void said(const QString &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void build();
    void retranslate();
    ImageButton *button(Button which) const { return m_buttons[static_cast<std::size_t>(which)]; }
    QLabel *slot(Side side, int index) const;
    void showRow(Side side, const TableScene::Row &row);
    void showResult();
    void showGameNumber();
    void nameSlot(Side side, int index);
    void nameFigures();
    // Focus rests on what the player can do next, never on a control that is off.
    void placeFocus(const std::optional<TableScene> &before);
    // Lays the table out for its size; the pictures follow shortly, so
    // dragging the window's edge stays smooth.
    void relayout();
    void redrawPictures();

    std::unique_ptr<ZoomLayout> m_layout;
    CardPictures *m_pictures;
    Announcer *m_announcer = nullptr;
    TableSpeech m_speech;
    QTimer *m_pictureTimer = nullptr;

    // Captions, then the figures beside them.
    QLabel *m_bankerCardsCaption = nullptr;  // Label1
    QLabel *m_playerCardsCaption = nullptr;  // Label2
    QLabel *m_bankerMoneyCaption = nullptr;  // Label5
    QLabel *m_potCaption = nullptr;          // Label9
    QLabel *m_playerMoneyCaption = nullptr;  // Label11
    QLabel *m_stakeCaption = nullptr;        // Label13
    QLabel *m_bankerMoney = nullptr;         // Label4
    QLabel *m_pot = nullptr;                 // Label8
    QLabel *m_playerMoney = nullptr;         // Label12
    QLabel *m_stake = nullptr;               // Label14
    QLabel *m_resultLine = nullptr;          // Label6
    QLabel *m_pointsLine = nullptr;          // Label7
    std::array<QLabel *, 5> m_bankerSlots{}; // Picture2
    std::array<QLabel *, 5> m_playerSlots{}; // Picture3
    QLabel *m_deck = nullptr;                // Picture1
    QLabel *m_flyingCard = nullptr;          // Picture4
    HintPanel *m_hintPanel = nullptr;
    QLabel *m_gameNumber = nullptr;
    UpDown *m_stakeArrows = nullptr;         // UpDown1
    std::array<ImageButton *, 4> m_buttons{}; // CmdStavka, CmdDraw, CmdStop, CmdNext

    // The scene shown last: worded again in a new language and drawn again
    // at a new zoom.
    std::optional<TableScene> m_scene;
    std::optional<flight::Position> m_flightAt;
};
