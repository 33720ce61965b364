/*
 * Tests the table's two colour looks against the real window. Known colour pairs pin down
 * contrastRatio, and every colour pair of both looks must then reach a minimum. The usual look
 * must equal the window's start-up colours, label by label. Applying high contrast must make every
 * text readable, and applying the usual look after it must restore the old palettes. readableOn
 * must lift a colour only as far as needed, LazyIconStyle must draw the same icons as the
 * platform's style, and with one environment variable set the table is saved as pictures in both
 * looks.
 */
#include "lazyiconstyle.h"
#include "settings.h"
#include "soundsystem.h"
#include "tablelook.h"
#include "tablewindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The labels carrying text, by objectName; the picture boxes are left out.
QList<QLabel *> textLabels(QWidget *table)
{
    QList<QLabel *> labels;
    // Only direct children of the cloth are looked at, so labels nested inside other widgets are
    // not counted. A name starting with "Label" marks a text label, where the picture boxes are
    // named "Picture…".
    for (QLabel *label : table->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->objectName().startsWith(u"Label"))
            labels << label;
    }
    return labels;
}

// What a label's text is painted on: its own fill, or the cloth showing through.
QColor behind(const QLabel *label, const QWidget *table)
{
    // A label that does not fill its own background shows the table's Window colour through it, so
    // its text is measured against that colour instead.
    return label->autoFillBackground() ? label->palette().color(QPalette::Window)
                                       : table->palette().color(QPalette::Window);
}

} // namespace

// Each _data slot feeds rows to the slot of the same name without the suffix, and QTest runs that
// slot once per row, fetching the columns by name.
class TestTableLook : public QObject
{
    Q_OBJECT

private slots:
    // Expected ratios are rounded to two places, and the measured one must land within 0.005 of
    // them. Black on white at 21 and a colour on itself at 1 set the two ends of the range.
    void contrastRatios_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0, 128, 0) << QColor(0, 128, 0) << 1.0;
        QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
        // The table as it has always looked: the banker's red headings reach
        // only 1.28:1 on the green and the player's dark blue ones 2.32:1;
        // the yellow figures 4.78:1 and the black result lines 4.09:1.
        QTest::newRow("red heading on the table") << QColor(255, 0, 0) << QColor(0, 128, 0) << 1.28;
        QTest::newRow("blue heading on the table") << QColor(0, 0, 192) << QColor(0, 128, 0) << 2.32;
        QTest::newRow("yellow figure on the table") << QColor(255, 255, 0) << QColor(0, 128, 0) << 4.78;
        // Here the darker colour comes second, so this row also checks that the ratio does not
        // depend on the order of the arguments.
        QTest::newRow("result line on the table, either order") << QColor(0, 128, 0) << QColor(Qt::black) << 4.09;
    }
    void contrastRatios()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // When the check misses, the failure message shows the ratio actually measured.
        QVERIFY2(qAbs(contrastRatio(first, second) - ratio) < 0.005,
                 qPrintable(QString::number(contrastRatio(first, second))));
    }

    // The hint rows are measured against paintedOver(hintBackground, table) rather than
    // hintBackground itself, and the slot below requires whatever colour that gives to be fully
    // opaque.
    void highContrastIsReadable_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("minimum");
        const TableLook look = TableLook::highContrast();
        const QColor plate = paintedOver(look.hintBackground, look.table);
        QTest::newRow("banker's side") << look.bankerText << look.table << 4.5;
        QTest::newRow("player's side") << look.playerText << look.table << 4.5;
        QTest::newRow("pot and stake") << look.figureText << look.table << 4.5;
        QTest::newRow("result lines") << look.resultText << look.table << 4.5;
        QTest::newRow("hint lines") << look.hintText << plate << 4.5;
        QTest::newRow("hint stress") << look.hintAccent << plate << 4.5;
        // Frames and highlights are marks rather than lettering, so they are held to 3:1 instead
        // of the 4.5:1 asked of text.
        QTest::newRow("focus frame") << look.focusFrame << look.table << 3.0;
        QTest::newRow("better move") << look.moveHighlight << look.table << 3.0;
        // The hint panel is new: it is readable in the usual look too.
        const TableLook usual = TableLook::normal();
        const QColor usualPlate = paintedOver(usual.hintBackground, usual.table);
        QTest::newRow("usual hint lines") << usual.hintText << usualPlate << 4.5;
        QTest::newRow("usual hint stress") << usual.hintAccent << usualPlate << 4.5;
        QTest::newRow("usual focus frame") << usual.focusFrame << usual.table << 3.0;
    }
    void highContrastIsReadable()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(double, minimum);
        // A ratio against a see-through colour would depend on what lies beneath it, so both
        // colours must be valid and the background must have alpha 255.
        QVERIFY(foreground.isValid() && background.isValid());
        QCOMPARE(background.alpha(), 255);
        const double ratio = contrastRatio(foreground, background);
        QVERIFY2(ratio >= minimum, qPrintable(QString::number(ratio)));
    }

    // The banker's texts stay warm and the player's cool, in both looks.
    void sidesKeepTheirHues()
    {
        for (const TableLook &look : {TableLook::normal(), TableLook::highContrast()}) {
            // hsvHue runs from 0 to 359. The banker's ranges 0–60 and 300–359 take in reds with
            // their neighbouring yellows and magentas, and the player's range 180–270 runs from
            // cyan to blue.
            const int banker = look.bankerText.hsvHue();
            const int player = look.playerText.hsvHue();
            QVERIFY2(banker <= 60 || banker >= 300, qPrintable(QString::number(banker)));
            QVERIFY2(player >= 180 && player <= 270, qPrintable(QString::number(player)));
        }
    }

    // The usual look is the game's own, colour for colour.
    void normalIsTheUsualLook_data()
    {
        // Row names are the captions or their roles, and the label column holds the objectName
        // that labelText is looked up by. A name that is not a text label, such as Picture1, must
        // give an invalid QColor.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("text");
        const QColor red(255, 0, 0), blue(0, 0, 192), yellow(255, 255, 0);
        QTest::newRow("Карти Банківника:") << "Label1" << red;
        QTest::newRow("Гроші Банківника:") << "Label5" << red;
        QTest::newRow("banker's money") << "Label4" << red;
        QTest::newRow("Карти Гравця:") << "Label2" << blue;
        QTest::newRow("На кону:") << "Label9" << blue;
        QTest::newRow("Гроші Гравця:") << "Label11" << blue;
        QTest::newRow("player's money") << "Label12" << blue;
        QTest::newRow("Ставка:") << "Label13" << blue;
        QTest::newRow("pot") << "Label8" << yellow;
        QTest::newRow("stake") << "Label14" << yellow;
        QTest::newRow("result") << "Label6" << QColor(Qt::black);
        QTest::newRow("points") << "Label7" << QColor(Qt::black);
        QTest::newRow("not a text label") << "Picture1" << QColor();
    }
    void normalIsTheUsualLook()
    {
        QFETCH(QString, label);
        QFETCH(QColor, text);
        QCOMPARE(TableLook::normal().labelText(label), text);
        // The usual cloth is the same green that the contrast rows above measure against.
        QCOMPARE(TableLook::normal().table, QColor(0, 128, 0));
    }

    // The look covers every text label the real window has, and the usual
    // look is what the window shows at start-up.
    void normalMatchesTheWindow()
    {
        // The window is only built here and never shown. Its palettes are read straight from the
        // widgets.
        Settings settings;
        SilentSoundSystem sounds;
        TableWindow window(settings, sounds);
        QWidget *table = window.centralWidget();
        const TableLook look = TableLook::normal();

        QCOMPARE(table->palette().color(QPalette::Window), look.table);
        const QList<QLabel *> labels = textLabels(table);
        // A floor of twelve means labels renamed out of textLabels' reach fail the test instead of
        // passing through an empty loop.
        QVERIFY(labels.size() >= 12);
        for (const QLabel *label : labels) {
            QCOMPARE(label->palette().color(QPalette::WindowText), look.labelText(label->objectName()));
            // Each label's text colour must equal the look's entry for its name, and what it is
            // painted on must equal the cloth colour.
            QCOMPARE(behind(label, table), look.table);
        }
    }

    // Switching the real window to high contrast and back: every text is
    // readable on what it is painted on, and the usual look returns exactly.
    void applyToTheWindow()
    {
        Settings settings;
        SilentSoundSystem sounds;
        TableWindow window(settings, sounds);
        QWidget *table = window.centralWidget();

        // Every QLabel at any depth, picture boxes included, has its palette saved under its
        // objectName, so the way back to the usual look can be checked role by role.
        QHash<QString, QPalette> before;
        for (QLabel *label : table->findChildren<QLabel *>())
            before.insert(label->objectName(), label->palette());
        const QPalette clothBefore = table->palette();

        TableLook::highContrast().apply(table);
        QCOMPARE(table->palette().color(QPalette::Window), TableLook::highContrast().table);
        for (const QLabel *label : textLabels(table)) {
            const double ratio = contrastRatio(label->palette().color(QPalette::WindowText), behind(label, table));
            // On failure the message names the label and gives the ratio it reached.
            QVERIFY2(ratio >= 4.5, qPrintable(label->objectName() + QStringLiteral(" %1").arg(ratio)));
        }
        // The deck is filled with the cloth around it.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Picture1"))->palette().color(QPalette::Window),
                 TableLook::highContrast().table);

        // Applying the usual look must undo the high-contrast one. The cloth colour and each
        // label's Window and WindowText colours must return to their start-up values; other
        // palette roles are not compared.
        TableLook::normal().apply(table);
        QCOMPARE(table->palette().color(QPalette::Window), clothBefore.color(QPalette::Window));
        for (QLabel *label : table->findChildren<QLabel *>()) {
            const QPalette &old = before.value(label->objectName());
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
                QCOMPARE(label->palette().color(role), old.color(role));
        }
    }

    // The rows cover a colour that already passes, colours that need lifting on dark green, a pale
    // colour on white, and a mid grey on which neither black nor white comes near 21:1.
    void readableOn_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("minimum");
        QTest::newRow("already readable stays") << QColor(255, 255, 0) << QColor(0, 64, 0) << 4.5;
        QTest::newRow("blue on dark green") << QColor(0, 0, 255) << QColor(0, 64, 0) << 7.0;
        QTest::newRow("red on dark green") << QColor(255, 0, 0) << QColor(0, 64, 0) << 7.0;
        QTest::newRow("black on dark green") << QColor(Qt::black) << QColor(0, 64, 0) << 7.0;
        QTest::newRow("yellow on white") << QColor(255, 255, 0) << QColor(Qt::white) << 4.5;
        QTest::newRow("beyond reach gives the best") << QColor(0, 0, 255) << QColor(118, 118, 118) << 21.0;
    }
    void readableOn()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, minimum);
        const QColor readable = ::readableOn(text, background, minimum);
        // best is the higher of white's and black's ratio on the background. The result must reach
        // the minimum, or best where the minimum is out of reach. On the mid grey, white gives
        // 4.54 and black about 4.6, so the last row accepts about 4.6 instead of 21.
        const double best = std::max(contrastRatio(Qt::white, background), contrastRatio(Qt::black, background));
        QVERIFY2(contrastRatio(readable, background) >= std::min(minimum, best),
                 qPrintable(readable.name()));
        // A colour that already passes must come back unchanged. One lifted within reach must keep
        // its hsvHue, and a hueless colour (hue -1) must stay hueless.
        if (contrastRatio(text, background) >= minimum)
            QCOMPARE(readable, text);
        else if (minimum < best)
            // Lifted, not replaced: the hue it had still shows.
            QCOMPARE(readable.hsvHue(), text.hsvHue() < 0 ? -1 : text.hsvHue());
    }

    // The style that keeps the menu bar's arrows for later draws every icon
    // as the platform's style does, and is put in place once.
    void lazyIconsLookTheSame()
    {
        // A separate copy of the platform's style, made by name before install() replaces the
        // application's style, serves as the reference the icons are compared with.
        const QString name = QApplication::style()->name();
        const std::unique_ptr<QStyle> platform(QStyleFactory::create(name));
        LazyIconStyle::install();
        QStyle *installed = QApplication::style();
        const auto *lazy = qobject_cast<LazyIconStyle *>(installed);
        QVERIFY(lazy);
        QCOMPARE(lazy->baseStyle()->name(), name);
        // A second install() must leave the very same style object in place.
        LazyIconStyle::install();
        QCOMPARE(QApplication::style(), installed);

        // The two toolbar extension arrows go through the lazy engine, while SP_ArrowUp goes
        // straight to the base style; all three must match the reference.
        for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                             QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_ArrowUp}) {
            const QIcon later = installed->standardIcon(which);
            const QIcon made = platform->standardIcon(which);
            QCOMPARE(later.availableSizes(), made.availableSizes());
            // Each size is compared at ratio 1 and again at a fractional and a doubled device
            // pixel ratio. Both the pixmaps' ratio and their pixels must match.
            for (const int px : {8, 16, 32}) {
                QCOMPARE(later.pixmap(px).toImage(), made.pixmap(px).toImage());
                for (const qreal ratio : {1.5, 2.0}) {
                    const QPixmap sharp = later.pixmap(QSize(px, px), ratio);
                    QCOMPARE(sharp.devicePixelRatio(), made.pixmap(QSize(px, px), ratio).devicePixelRatio());
                    QCOMPARE(sharp.toImage(), made.pixmap(QSize(px, px), ratio).toImage());
                }
            }
        }
    }

    // With TWENTYONE_SCREENSHOTS set to a folder, the bare table is saved
    // there in both looks for a look by eye.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("TWENTYONE_SCREENSHOTS");
        // An unset or empty variable skips the test rather than failing it.
        if (folder.isEmpty())
            QSKIP("TWENTYONE_SCREENSHOTS not set");
        Settings settings;
        SilentSoundSystem sounds;
        TableWindow window(settings, sounds);
        // Label6 and Label7 are given sample result texts, sized to them and shown, so that both
        // result lines appear in the pictures.
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (label->objectName() == u"Label6" || label->objectName() == u"Label7") {
                label->setText(label->objectName() == u"Label6" ? QStringLiteral("Переміг Гравець")
                                                                 : QStringLiteral("Очок у Гравця -  20"));
                label->adjustSize();
                label->show();
            }
        }
        // Each look is applied in turn to the central widget, which is then grabbed and saved in
        // the folder. A failed save fails the test.
        for (bool high : {false, true}) {
            TableLook::forHighContrast(high).apply(window.centralWidget());
            const QString name = high ? QStringLiteral("table-high-contrast.png") : QStringLiteral("table.png");
            QVERIFY(window.centralWidget()->grab().save(QDir(folder).filePath(name)));
        }
    }
};

QTEST_MAIN(TestTableLook)
#include "tst_tablelook.moc"
