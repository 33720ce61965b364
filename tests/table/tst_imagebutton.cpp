/*
 * Checks ImageButton on a small green window. Focus and highlight frames must paint only the outer
 * edge of the button, while its face index and picture stay as they were. Each face picture must
 * be rendered for the current zoom, the default focus colour must contrast with the table green,
 * and Space on a focused button must emit clicked only when the button is available. Each test
 * builds a fresh Table and activates it so that focus reasons behave as on screen. It then
 * compares grabbed images or faces before and after the change.
 */
#include "artwork.h"
#include "imagebutton.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Two buttons on the table green, the first focused by nothing yet.
struct Table
{
    // Fills the window with the table's green, QColor(0, 128, 0), so pixel checks against the
    // frame colours run on the real background; the buttons get the same 113 by 33 size as the
    // table's command buttons.
    Table()
    {
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0, 128, 0));
        window.setPalette(palette);
        window.resize(260, 60);
        first->setGeometry(10, 10, 113, 33);
        second->setGeometry(140, 10, 113, 33);
    }

    // Returns false when the window system never reports the window active; the tests then fail at
    // once, since focus reasons and key delivery need an active window.
    bool activate()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }

    QWidget window;
    // Both buttons are children of window, so the window deletes them when the Table goes out of
    // scope.
    ImageButton *first = new ImageButton(artwork::Plate::Draw, &window);
    ImageButton *second = new ImageButton(artwork::Plate::Stop, &window);
};

} // namespace

class TestImageButton : public QObject
{
    Q_OBJECT

private slots:
    // Sample points: the middle of the top edge (the focus ring, y 0..1) and
    // just inside it (the highlight ring, y 2..4); the middle of the face
    // stays the plate.
    void framesChangeTheEdgeNotThePicture_data()
    {
        QTest::addColumn<QList<int>>("focusReasons");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("focusColour");
        QTest::addColumn<QColor>("highlightColour");
        QTest::addColumn<bool>("focusRing");
        QTest::addColumn<bool>("highlightRing");

        // An empty list means the button is never given focus; an invalid QColor means the setter
        // is not called, so the default colour is what gets checked.
        const QList<int> none;
        const QList<int> tab{Qt::TabFocusReason};
        const QColor standard;
        QTest::newRow("plain") << none << false << true << standard << standard << false << false;
        QTest::newRow("focus by Tab") << tab << false << true << standard << standard << true << false;
        QTest::newRow("focus by Shift+Tab") << QList<int>{Qt::BacktabFocusReason} << false << true << standard << standard << true << false;
        QTest::newRow("focus by mouse draws nothing")
            << QList<int>{Qt::MouseFocusReason} << false << true << standard << standard << false << false;
        // Each reason is applied after clearFocus, so the last reason in the list decides: Mouse
        // after Tab hides the frame, while ActiveWindow after Tab keeps it.
        QTest::newRow("mouse after Tab drops the frame")
            << QList<int>{Qt::TabFocusReason, Qt::MouseFocusReason} << false << true << standard << standard << false << false;
        QTest::newRow("back from another window keeps the frame")
            << QList<int>{Qt::TabFocusReason, Qt::ActiveWindowFocusReason} << false << true << standard << standard << true << false;
        QTest::newRow("highlight") << none << true << true << standard << standard << false << true;
        QTest::newRow("highlight and focus") << tab << true << true << standard << standard << true << true;
        QTest::newRow("colours from the setters")
            << tab << true << true << QColor(255, 0, 255) << QColor(255, 128, 0) << true << true;
        // This row asks for a highlight yet expects no ring, so setHighlighted must have no
        // visible effect while the button is not available.
        QTest::newRow("no highlight on a disabled button") << none << true << false << standard << standard << false << false;
    }

    void framesChangeTheEdgeNotThePicture()
    {
        QFETCH(QList<int>, focusReasons);
        QFETCH(bool, highlighted);
        QFETCH(bool, enabled);
        QFETCH(QColor, focusColour);
        QFETCH(QColor, highlightColour);
        QFETCH(bool, focusRing);
        QFETCH(bool, highlightRing);

        Table table;
        QVERIFY(table.activate());
        ImageButton *button = table.first;
        // setAvailable comes before the snapshots, so before already shows the enabled or disabled
        // look that after is compared with.
        button->setAvailable(enabled);
        const int index = button->face();
        const QImage picture = button->picture().toImage();
        // Grabbed before any frame colour, focus or highlight is set, so it is the reference for
        // both the edge rows and the centre.
        const QImage before = button->grab().toImage();

        if (focusColour.isValid())
            button->setFocusFrameColour(focusColour);
        if (highlightColour.isValid())
            button->setHighlightColour(highlightColour);
        for (int reason : focusReasons) {
            button->clearFocus();
            button->setFocus(static_cast<Qt::FocusReason>(reason));
        }
        button->setHighlighted(highlighted);
        const QImage after = button->grab().toImage();

        QCOMPARE(button->face(), index);
        QCOMPARE(button->picture().toImage(), picture);
        QCOMPARE(button->showsFocusFrame(), focusRing);

        // The middle column is sampled: rows 0 and 1 carry the focus ring and rows 2 to 4 the
        // highlight ring. Each pixel is first checked to differ from the frame colour, so an
        // unchanged pixel cannot pass as a drawn ring.
        const int middle = button->width() / 2;
        const QColor focus = button->focusFrameColour();
        const QColor highlight = button->highlightColour();
        for (int y : {0, 1}) {
            QVERIFY(before.pixelColor(middle, y) != focus);
            QCOMPARE(after.pixelColor(middle, y), focusRing ? focus : before.pixelColor(middle, y));
        }
        for (int y : {2, 3, 4}) {
            QVERIFY(before.pixelColor(middle, y) != highlight);
            QCOMPARE(after.pixelColor(middle, y), highlightRing ? highlight : before.pixelColor(middle, y));
        }
        // The centre must stay the plate in every row, whichever rings are drawn.
        const QPoint centre = button->rect().center();
        QCOMPARE(after.pixelColor(centre), before.pixelColor(centre));
    }

    // Each picture is read when it is first shown; one read at another zoom
    // is never shown again after the zoom changes.
    void eachPictureFollowsTheZoom()
    {
        Table table;
        QVERIFY(table.activate());
        ImageButton *button = table.first;
        // Builds the expected picture straight from artwork at the button's device pixel ratio, so
        // the comparison holds on high-DPI screens too.
        const auto expect = [button](int index, qreal zoom) {
            return artwork::plate(artwork::Plate::Draw, index, button->devicePixelRatioF(), zoom).toImage();
        };
        for (const int index : {ImageButton::Normal, ImageButton::Hover, ImageButton::Disabled}) {
            button->setFace(index);
            QCOMPARE(button->picture().toImage(), expect(index, 1.0));
        }
        // The second loop walks the faces in reverse, so each one is first shown again only after
        // the zoom change; a picture kept from zoom 1.0 would fail the comparison.
        button->setZoom(2.0);
        for (const int index : {ImageButton::Disabled, ImageButton::Hover, ImageButton::Normal}) {
            button->setFace(index);
            QCOMPARE(button->picture().toImage(), expect(index, 2.0));
            // The logical size doubles at zoom 2.0 whatever the device pixel ratio is.
            QCOMPARE(button->picture().deviceIndependentSize(), QSizeF(artwork::plateSize(artwork::Plate::Draw)) * 2.0);
        }
    }

    // The default focus colour must stand out from the table green by 3:1.
    void focusFrameStandsOutFromTheGreen()
    {
        // Linearises each sRGB channel and weights the three into relative luminance. For the
        // table green, 128/255 ≈ 0.502 linearises to about 0.216, giving a luminance near 0.154.
        // The frame therefore needs a luminance of at least 3 × 0.204 − 0.05 ≈ 0.56 to pass.
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) {
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const ImageButton button(artwork::Plate::Draw);
        const double frame = luminance(button.focusFrameColour());
        const double green = luminance(QColor(0, 128, 0));
        QVERIFY((frame + 0.05) / (green + 0.05) >= 3.0);
        // The two ring colours must also differ, or the rows that expect both rings could not tell
        // one from the other.
        QVERIFY(button.focusFrameColour() != button.highlightColour());
    }

    void spacePressesTheFocusedButton_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::newRow("enabled") << true << 1;
        QTest::newRow("disabled") << false << 0;
    }

    void spacePressesTheFocusedButton()
    {
        QFETCH(bool, enabled);
        QFETCH(int, clicks);

        Table table;
        QVERIFY(table.activate());
        // Focus is given before availability changes, so the disabled row checks a button that
        // still holds focus but must not click.
        table.first->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), table.first);
        table.first->setAvailable(enabled);

        // Through the window, as a real key goes to whatever has focus.
        QSignalSpy clicked(table.first, &ImageButton::clicked);
        QTest::keyClick(table.window.windowHandle(), Qt::Key_Space);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(table.first->face(), enabled ? ImageButton::Normal : ImageButton::Disabled);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and window activation here need.
QTEST_MAIN(TestImageButton)
#include "tst_imagebutton.moc"
