/*
 * Tests the hint panel laid over the band between the two hands. The tests cover the text lines it
 * builds from a hand's points and optional odds, how it rounds per cents, where and how opaquely
 * it paints, that its text fits the band, and that clicks and focus pass through it. The panel is
 * driven through showHint and clear and is inspected through lines, plateRect, textFont and
 * rendered images.
 */
#include "hintpanel.h"
#include "twips.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

// Registered so that an optional Figures can be a QTest data column; an empty one gives the panel
// no figures.
Q_DECLARE_METATYPE(std::optional<odds::Figures>)

namespace {

// Builds a Figures from the chance of busting on the next card, the stand chances, the draw
// chances (absent when no draw line is wanted) and the better move.
odds::Figures figures(double bustNext, odds::Chances stand, std::optional<odds::Chances> draw, odds::Move best)
{
    odds::Figures f;
    f.bustNext = bustNext;
    f.stand = stand;
    f.draw = draw;
    f.best = best;
    return f;
}

// The band between the banker's cards and "Карти Гравця:".
const QRect Band = twips::rect(240, 3420, 7860, 1350);

// Only what the panel paints itself, over transparency.
QImage paintedAlone(HintPanel &panel)
{
    // Rendering with no flags draws neither the parent's background nor any children, so any
    // non-zero alpha comes from the panel's own painting.
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    panel.render(&image, {}, {}, QWidget::RenderFlags());
    return image;
}

bool fullyTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

class TestHintPanel : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<std::optional<odds::Figures>>("hint");
        QTest::addColumn<QStringList>("expected");

        using odds::Move;
        const std::optional<odds::Figures> none;

        // Without figures, only the points line and one fixed line follow.
        QTest::newRow("no hints for this deck") << 15 << none
            << QStringList{"Очки: 15", "Підказки недоступні для цієї колоди"};
        QTest::newRow("bust, no hints") << 23 << none
            << QStringList{"Очки: 23 — Перебір!", "Підказки недоступні для цієї колоди"};
        // Chances print as whole per cents, so 0.4091 becomes 41 %, and the better move goes last.
        QTest::newRow("draw is better")
            << 15
            << std::optional(figures(0.4091, {0.40, 0.10, 0.50, -0.1}, odds::Chances{0.45, 0.08, 0.47, -0.02}, Move::Draw))
            << QStringList{"Очки: 15", "Перебір наступною картою: 41 %",
                           "Досить: виграш 40 % · нічия 10 % · програш 50 %",
                           "Тягнути: виграш 45 % · нічия 8 % · програш 47 %", "Краще: тягнути"};
        QTest::newRow("21 is no bust, stand is better")
            << 21 << std::optional(figures(1.0, {0.9, 0.1, 0.0, 0.9}, odds::Chances{0.0, 0.0, 1.0, -1}, Move::Stand))
            << QStringList{"Очки: 21", "Перебір наступною картою: 100 %",
                           "Досить: виграш 90 % · нічия 10 % · програш 0 %",
                           "Тягнути: виграш 0 % · нічия 0 % · програш 100 %", "Краще: досить"};
        // With no draw chances the draw line is left out, which leaves four lines.
        QTest::newRow("five cards: no draw line")
            << 19 << std::optional(figures(0.75, {0.55, 0.15, 0.30, 0.25}, std::nullopt, Move::Stand))
            << QStringList{"Очки: 19", "Перебір наступною картою: 75 %",
                           "Досить: виграш 55 % · нічия 15 % · програш 30 %", "Краще: досить"};
        QTest::newRow("bust with figures")
            << 24 << std::optional(figures(1.0, {0.0, 0.0, 1.0, -1}, odds::Chances{0.0, 0.0, 1.0, -1}, Move::Stand))
            << QStringList{"Очки: 24 — Перебір!", "Перебір наступною картою: 100 %",
                           "Досить: виграш 0 % · нічия 0 % · програш 100 %",
                           "Тягнути: виграш 0 % · нічия 0 % · програш 100 %", "Краще: досить"};
        // Rounding each on its own would give 101 and 99.
        QTest::newRow("rounded to 100, two up")
            << 12 << std::optional(figures(0.0, {0.206, 0.206, 0.588, -0.38}, odds::Chances{0.334, 0.333, 0.333, 0}, Move::Draw))
            << QStringList{"Очки: 12", "Перебір наступною картою: 0 %",
                           "Досить: виграш 21 % · нічия 20 % · програш 59 %",
                           "Тягнути: виграш 34 % · нічия 33 % · програш 33 %", "Краще: тягнути"};
    }

    void lines()
    {
        QFETCH(int, points);
        QFETCH(std::optional<odds::Figures>, hint);
        QFETCH(QStringList, expected);

        HintPanel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("hintPanel"));
        // A new panel starts with no lines, and clear empties them again.
        QVERIFY(panel.lines().isEmpty());
        panel.showHint(points, hint);
        QCOMPARE(panel.lines(), expected);
        panel.clear();
        QVERIFY(panel.lines().isEmpty());
    }

    // Every triple of a fine grid: 100 in all, none more than a point off.
    void perCentsAlwaysAddUpTo100()
    {
        // The grid walks win and draw from 0 to 97 steps with lose taking the rest, so each triple
        // sums to 1 before rounding.
        constexpr int Steps = 97;
        for (int w = 0; w <= Steps; ++w) {
            for (int d = 0; w + d <= Steps; ++d) {
                const odds::Chances chances{double(w) / Steps, double(d) / Steps, double(Steps - w - d) / Steps, 0};
                const std::array<int, 3> perCent = HintPanel::wholePerCents(chances);
                QCOMPARE(perCent[0] + perCent[1] + perCent[2], 100);
                const double exact[] = {chances.win * 100, chances.draw * 100, chances.lose * 100};
                // Each rounded share must lie within one point of its exact per cent; a failure
                // reports w, d and the index.
                for (std::size_t i = 0; i < 3; ++i)
                    QVERIFY2(std::abs(perCent[i] - exact[i]) < 1.0, qPrintable(QStringLiteral("%1 %2 %3").arg(w).arg(d).arg(i)));
            }
        }
    }

    void paintsOnlyWhileShowing()
    {
        HintPanel panel;
        panel.setGeometry(Band);
        QVERIFY(fullyTransparent(paintedAlone(panel)));

        panel.showHint(15, std::nullopt);
        const QPoint inside = panel.plateRect().center();
        // The sample sits one pixel above the plate's bottom edge, where the default colours must
        // give alpha 150.
        const QRgb plate = paintedAlone(panel).pixel(inside.x(), panel.plateRect().bottom() - 1);
        QCOMPARE(qAlpha(plate), 150);
        // Right of the plate the table shows through.
        QCOMPARE(qAlpha(paintedAlone(panel).pixel(panel.plateRect().right() + 2, inside.y())), 0);

        // With these opaque colours, the same pixel must be fully opaque.
        panel.setColours(QColor(0, 0, 0), Qt::white, Qt::yellow);
        QCOMPARE(qAlpha(paintedAlone(panel).pixel(inside.x(), panel.plateRect().bottom() - 1)), 255);

        panel.clear();
        QVERIFY(panel.plateRect().isEmpty());
        QVERIFY(fullyTransparent(paintedAlone(panel)));
    }

    // The longest lines there are, in the band at scale 1, at a readable size.
    void fitsTheBandBetweenTheHands()
    {
        HintPanel panel;
        panel.setGeometry(Band);
        // Points of 30 add the bust mark, and full figures fill all five lines.
        panel.showHint(30, figures(1.0, {1.0, 0.0, 0.0, 1}, odds::Chances{1.0, 0.0, 0.0, 1}, odds::Move::Draw));
        QCOMPARE(panel.lines().size(), 5);
        QVERIFY2(panel.rect().contains(panel.plateRect()),
                 qPrintable(QStringLiteral("%1x%2").arg(panel.plateRect().width()).arg(panel.plateRect().height())));
        QVERIFY(panel.textFont().pixelSize() >= 13);
        // expandedTo leaves Band unchanged only when the size hint is neither wider nor taller
        // than the band.
        QVERIFY(Band.size().expandedTo(panel.sizeHint()) == Band.size());
    }

    void letsClicksAndFocusThrough()
    {
        QWidget table;
        table.resize(300, 120);
        auto *under = new QPushButton(QStringLiteral("під"), &table);
        under->setGeometry(10, 10, 100, 30);
        auto *other = new QPushButton(QStringLiteral("інша"), &table);
        other->setGeometry(10, 70, 100, 30);
        auto *panel = new HintPanel(&table);
        panel->setGeometry(0, 0, 300, 60);
        panel->showHint(15, std::nullopt);
        table.show();
        QApplication::setActiveWindow(&table);
        QVERIFY(QTest::qWaitForWindowActive(&table));

        QSignalSpy clicked(under, &QPushButton::clicked);
        // The point (20, 20) lies inside both the panel and the button under it, and the click
        // must still reach the button.
        QTest::mouseClick(table.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicked.count(), 1);

        under->setFocus(Qt::TabFocusReason);
        // Four tabs from the first button cycle through the focus chain, and the panel must never
        // take the focus.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != panel);
        }
    }
};

// QTEST_MAIN builds a full QApplication, because these tests show and click real widgets.
QTEST_MAIN(TestHintPanel)
#include "tst_hintpanel.moc"
