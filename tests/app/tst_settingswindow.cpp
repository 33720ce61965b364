// The settings dialog: what it shows, what OK and Cancel hand back, and the
// animation speed against the animation switch.
#include "settingswindow.h"
#include "settingsprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

// Registering both types with the meta-type system lets QTest::addColumn and QFETCH carry them
// through the data rows of the tests below.
Q_DECLARE_METATYPE(AnimationSpeed)
Q_DECLARE_METATYPE(SettingsValues)

namespace {

const QStringList SpeedTexts{QStringLiteral("Повільно"), QStringLiteral("Звичайно"), QStringLiteral("Швидко"),
                             QStringLiteral("Миттєво")};

// As the program starts: everything switched on, the choices at their defaults.
SettingsValues atStart()
{
    // Only the three switches are set; every choice keeps the value a default-constructed
    // SettingsValues gives it.
    SettingsValues s;
    s.switches.music = true;
    s.switches.sounds = true;
    s.switches.animation = true;
    return s;
}

// Every field is set, so the window opens from known values. musicVolume 35 leaves room for
// editEverything's PageDown to land on 25. effectsVolume 0 lets End make the widest jump, to 100.
// Fast is the speed from which Up reaches Normal.
SettingsValues unusual()
{
    SettingsValues s;
    s.switches.music = false;
    s.switches.sounds = true;
    s.switches.animation = true;
    s.choices.musicVolume = 35;
    s.choices.effectsVolume = 0;
    s.choices.animationSpeed = AnimationSpeed::Fast;
    s.choices.hints = true;
    s.choices.highContrast = false;
    return s;
}

// Finds a child by objectName anywhere below the window, so every object name used in these tests
// is part of what the window has to keep.
template <typename T>
T *control(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1StringView(name));
}

// Every control changed from the keyboard, as a player would: Space on the
// boxes, PageDown and End on the sliders, Up in the combo (Швидко → Звичайно).
SettingsValues editEverything(SettingsWindow &window, SettingsValues settings)
{
    // Space toggles each box once; the four negations below mirror these clicks.
    for (const char *box : {"musicOn", "soundsOn", "hints", "highContrast"})
        QTest::keyClick(control<QCheckBox>(window, box), Qt::Key_Space);
    // The expected value below drops by 10 for this single PageDown, e.g. 35 to 25, which
    // okReturnsTheEdits also reads off the value label.
    QTest::keyClick(control<QSlider>(window, "musicVolume"), Qt::Key_PageDown);
    // End takes the slider to its maximum, 100, as showsTheGivenSettings checks.
    QTest::keyClick(control<QSlider>(window, "effectsVolume"), Qt::Key_End);
    // The expected Normal below holds only when the given settings start at Fast, as unusual()
    // does; a caller passing another speed gets a wrong expectation.
    QTest::keyClick(control<QComboBox>(window, "animationSpeed"), Qt::Key_Up);
    settings.switches.music = !settings.switches.music;
    settings.switches.sounds = !settings.switches.sounds;
    settings.choices.hints = !settings.choices.hints;
    settings.choices.highContrast = !settings.choices.highContrast;
    settings.choices.musicVolume -= 10;
    settings.choices.effectsVolume = 100;
    settings.choices.animationSpeed = AnimationSpeed::Normal;
    // A speed other than Миттєво keeps the animation switched on, as animationSpeedMapping shows
    // row by row.
    settings.switches.animation = true;
    return settings;
}

} // namespace

// Each test builds its own SettingsWindow on the stack, so no window carries over from one test to
// the next. textsFitAtAnyFont changes the application font, then puts it back before it checks
// anything.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    // The third row flips every check box of unusual() and takes the volumes to 100 and 1. With
    // the second row, each box is therefore seen both checked and unchecked.
    void showsTheGivenSettings_data()
    {
        QTest::addColumn<SettingsValues>("given");
        QTest::newRow("as at start") << atStart();
        QTest::newRow("everything changed") << unusual();
        SettingsValues loud = unusual();
        loud.switches.music = true;
        loud.switches.sounds = false;
        loud.choices.musicVolume = 100;
        loud.choices.effectsVolume = 1;
        loud.choices.hints = false;
        loud.choices.highContrast = true;
        loud.choices.animationSpeed = AnimationSpeed::Slow;
        QTest::newRow("the other way round") << loud;
    }

    void showsTheGivenSettings()
    {
        QFETCH(SettingsValues, given);
        // The window is never shown here; what it displays is read straight from its child widgets
        // after construction.
        SettingsWindow window(given);

        QCOMPARE(window.objectName(), QStringLiteral("settingsWindow"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Налаштування"));
        QVERIFY(!window.windowIcon().isNull());
        // Modality is already set by construction, before any show().
        QVERIFY(window.isModal());

        QCOMPARE(control<QCheckBox>(window, "musicOn")->text(), QStringLiteral("&Музика"));
        QCOMPARE(control<QCheckBox>(window, "musicOn")->isChecked(), given.switches.music);
        QCOMPARE(control<QCheckBox>(window, "soundsOn")->text(), QStringLiteral("&Звуки"));
        QCOMPARE(control<QCheckBox>(window, "soundsOn")->isChecked(), given.switches.sounds);
        QCOMPARE(control<QCheckBox>(window, "hints")->text(), QStringLiteral("&Підказки"));
        QCOMPARE(control<QCheckBox>(window, "hints")->isChecked(), given.choices.hints);
        QCOMPARE(control<QCheckBox>(window, "highContrast")->text(), QStringLiteral("&Висока контрастність"));
        QCOMPARE(control<QCheckBox>(window, "highContrast")->isChecked(), given.choices.highContrast);
        // Each volume slider has a QLabel named after it with "Value" appended, showing the
        // percent followed by a space and a sign. For example, musicVolume at 35 makes
        // musicVolumeValue read "35 %".
        for (const auto &[name, percent] :
             {std::pair{"musicVolume", given.choices.musicVolume}, std::pair{"effectsVolume", given.choices.effectsVolume}}) {
            const auto *slider = control<QSlider>(window, name);
            QCOMPARE(slider->minimum(), 0);
            QCOMPARE(slider->maximum(), 100);
            QCOMPARE(slider->value(), percent);
            const QByteArray figure = QByteArray(name) + "Value";
            QCOMPARE(control<QLabel>(window, figure.constData())->text(), QStringLiteral("%1 %").arg(percent));
        }
        const auto *speed = control<QComboBox>(window, "animationSpeed");
        QStringList texts;
        for (int i = 0; i < speed->count(); ++i)
            texts << speed->itemText(i);
        // The combo must hold exactly these four texts in this order, no more.
        QCOMPARE(texts, SpeedTexts);
        // Every row has the animation switched on. With it off, the combo shows Миттєво whatever
        // the stored speed, as animationSpeedMapping tests.
        QCOMPARE(speed->currentText(), SpeedTexts[static_cast<int>(given.choices.animationSpeed)]);
        const auto *speedLabel = control<QLabel>(window, "animationSpeedLabel");
        QCOMPARE(speedLabel->text(), QStringLiteral("&Швидкість анімації"));
        // The label's buddy is the combo, so the label's mnemonic moves the focus there.
        QCOMPARE(speedLabel->buddy(), speed);
        QCOMPARE(control<QPushButton>(window, "okButton")->text(), QStringLiteral("OK"));
        QCOMPARE(control<QPushButton>(window, "cancelButton")->text(), QStringLiteral("Скасувати"));

        // Nothing is handed back before OK.
        QCOMPARE(window.settings(), given);
    }

    void okReturnsTheEdits_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("Return pressed") << true;
    }

    // Run once with the OK button clicked and once with Return pressed; both must hand back the
    // same edits.
    void okReturnsTheEdits()
    {
        QFETCH(bool, byKey);
        SettingsWindow window(unusual());
        // The window is shown and waited on before the keys go in, so the edits reach a dialog
        // that is on screen. Accepting hides it again, which the visibility check after OK relies
        // on.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const SettingsValues expected = editEverything(window, unusual());
        // The value label follows the slider at once: 35 minus one page step of 10 gives 25.
        QCOMPARE(control<QLabel>(window, "musicVolumeValue")->text(), QStringLiteral("25 %"));

        if (byKey) {
            // Wherever the focus stands, Return is OK, never Скасувати.
            QWidget *focus = QApplication::focusWidget();
            // With no focused widget, the key goes to the dialog itself.
            QTest::keyClick(focus ? focus : &window, Qt::Key_Return);
        } else {
            QTest::mouseClick(control<QPushButton>(window, "okButton"), Qt::LeftButton);
        }

        QVERIFY(!window.isVisible());
        // result() tells the paths apart: Accepted here, Rejected in cancelChangesNothing.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.settings(), expected);
    }

    // The three ways of leaving the dialog without OK: the Скасувати button, Escape, and closing
    // the window.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Скасувати clicked") << QStringLiteral("button");
        QTest::newRow("Esc pressed") << QStringLiteral("escape");
        QTest::newRow("close box") << QStringLiteral("close");
    }

    void cancelChangesNothing()
    {
        QFETCH(QString, how);
        SettingsWindow window(unusual());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Every control is edited first, so a cancel that still handed the edits back would differ
        // from unusual() in each field.
        editEverything(window, unusual());

        if (how == QLatin1String("button"))
            QTest::mouseClick(control<QPushButton>(window, "cancelButton"), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close();

        // For all three rows the dialog must end hidden with its result Rejected; QDialog turns
        // the close of a visible dialog into a reject.
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        // settings() still returns exactly what the window was built with.
        QCOMPARE(window.settings(), unusual());
    }

    // "Миттєво" stands for the animation switched off; any other speed
    // switches it on. A combo left as shown touches neither.
    void animationSpeedMapping_data()
    {
        // Each row gives the switch and speed the window is built with, the combo text expected at
        // first, the text chosen, and the switch and speed expected after accept.
        QTest::addColumn<bool>("animationOn");
        QTest::addColumn<AnimationSpeed>("speed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("chosen"); // empty: left as shown
        QTest::addColumn<bool>("expectedOn");
        QTest::addColumn<AnimationSpeed>("expectedSpeed");
        // Taken from SpeedTexts by position, so the rows read by speed name rather than by text.
        const QString slow = SpeedTexts[0], normal = SpeedTexts[1], fast = SpeedTexts[2], instant = SpeedTexts[3];
        using S = AnimationSpeed;
        QTest::newRow("on, slow, left") << true << S::Slow << slow << QString() << true << S::Slow;
        QTest::newRow("on, normal to fast") << true << S::Normal << normal << fast << true << S::Fast;
        // Choosing Миттєво switches the animation off and stores Instant as the speed.
        QTest::newRow("on, fast to instant") << true << S::Fast << fast << instant << false << S::Instant;
        // With the animation off the combo shows Миттєво. Leaving it alone still hands back the
        // stored Fast unchanged, so the remembered speed survives.
        QTest::newRow("off shows instant, left") << false << S::Fast << instant << QString() << false << S::Fast;
        QTest::newRow("off, to slow") << false << S::Normal << instant << slow << true << S::Slow;
        // Picking the stored speed still counts as a choice: coming from Миттєво, it switches the
        // animation back on.
        QTest::newRow("off, to its own speed") << false << S::Fast << instant << fast << true << S::Fast;
        QTest::newRow("instant, left") << false << S::Instant << instant << QString() << false << S::Instant;
        // Instant with the switch on is handed back as given when the combo is left alone; the
        // window does not bring the two into line by itself.
        QTest::newRow("instant while on, left") << true << S::Instant << instant << QString() << true << S::Instant;
        QTest::newRow("instant while on, to normal") << true << S::Instant << instant << normal << true << S::Normal;
    }

    void animationSpeedMapping()
    {
        QFETCH(bool, animationOn);
        QFETCH(AnimationSpeed, speed);
        QFETCH(QString, shown);
        QFETCH(QString, chosen);
        QFETCH(bool, expectedOn);
        QFETCH(AnimationSpeed, expectedSpeed);
        SettingsValues given = atStart();
        given.switches.animation = animationOn;
        given.choices.animationSpeed = speed;
        SettingsWindow window(given);
        auto *combo = control<QComboBox>(window, "animationSpeed");
        QCOMPARE(combo->currentText(), shown);

        // The index is changed programmatically, without showing the window or sending keys.
        if (!chosen.isEmpty())
            combo->setCurrentIndex(combo->findText(chosen));
        // accept() is called directly, so the mapping runs without a visible dialog or an OK
        // click.
        window.accept();

        SettingsValues expected = given;
        expected.switches.animation = expectedOn;
        expected.choices.animationSpeed = expectedSpeed;
        QCOMPARE(window.settings(), expected);

        // What OK hands back shows the same way next time.
        SettingsWindow again(window.settings());
        // Round trip: a window built from the handed-back settings shows the text chosen, or the
        // text first shown when nothing was chosen. For example, "off, to slow" comes back showing
        // Повільно.
        QCOMPARE(control<QComboBox>(again, "animationSpeed")->currentText(), chosen.isEmpty() ? shown : chosen);
    }

    // Laid out, not placed: at any font every text is shown whole.
    void textsFitAtAnyFont_data()
    {
        // Point sizes from small to very large; every text must fit at each.
        QTest::addColumn<int>("pointSize");
        QTest::newRow("small") << 7;
        QTest::newRow("large") << 20;
        QTest::newRow("huge") << 36;
    }

    void textsFitAtAnyFont()
    {
        QFETCH(int, pointSize);
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSize(pointSize);
        // The font is set before the window is built, so the dialog is laid out for it.
        QApplication::setFont(font);
        SettingsValues settings = atStart();
        // A volume of 100 gives the value labels their longest figure, "100 %".
        settings.choices.musicVolume = 100;
        SettingsWindow window(settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The previous font is put back so the tests that follow start from it.
        QApplication::setFont(before);

        int checked = 0;
        // Mnemonic ampersands are stripped because they are not drawn. The text's width in the
        // widget's own font must fit in room, and the widget must lie wholly inside the window.
        // Each call adds one to checked.
        const auto fits = [&](QWidget *widget, QString text, int room) {
            text.remove(QLatin1Char('&'));
            const int needed = widget->fontMetrics().horizontalAdvance(text);
            QVERIFY2(room >= needed, qPrintable(QStringLiteral("%1: %2 px for %3 px of \"%4\"")
                                                    .arg(widget->objectName())
                                                    .arg(room)
                                                    .arg(needed)
                                                    .arg(text)));
            QVERIFY(window.rect().contains(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())));
            ++checked;
        };
        for (QLabel *label : window.findChildren<QLabel *>())
            fits(label, label->text(), label->contentsRect().width());
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            int room = button->width();
            if (qobject_cast<QCheckBox *>(button)) { // the box stands before the text
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                // For a check box, only the part beside the indicator is room for the text.
                room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
            }
            fits(button, button->text(), room);
        }
        auto *combo = control<QComboBox>(window, "animationSpeed");
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The room is the combo's edit field as the style lays it out. Every item text is tested,
        // not just the current one.
        const int room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                        combo).width();
        for (const QString &text : SpeedTexts)
            fits(combo, text, room);
        // Three labels (two volume figures and the speed caption), six buttons (four check boxes,
        // OK and Скасувати) and four combo texts; adding or removing a control changes this count.
        QCOMPARE(checked, 3 + 6 + 4);
    }

    void tabVisitsEveryControlInReadingOrder()
    {
        SettingsWindow window(atStart());
        window.show();
        // The window is made active and waited on so that setFocus and the Tab keys move real
        // keyboard focus.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        control<QCheckBox>(window, "musicOn")->setFocus(Qt::TabFocusReason);

        QStringList visited;
        // Nine presses visit nine controls; after the ninth, the focus must be back on the first.
        for (int i = 0; i < 9; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            visited << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Each switch is followed by its own slider, then come the speed combo, the two remaining
        // boxes and the buttons.
        QCOMPARE(visited, (QStringList{"musicOn", "musicVolume", "soundsOn", "effectsVolume", "animationSpeed",
                                       "hints", "highContrast", "okButton", "cancelButton"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("musicOn")); // and round again
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
