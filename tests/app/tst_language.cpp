/*
 * Tests how the program picks, shows, switches and remembers its language. The first test checks
 * the rule that chooses between the system's languages and a chosen one. Each later test prepares
 * a temporary portable folder with prepareFolder and starts the program through Run with a fixed
 * seed. reach then plays a round to a set stage, and shownTexts collects every visible text as
 * sorted "window/widget(class): text" lines. QuietWindow keeps the table's boxes from showing.
 * boxTexts opens real boxes and reads them through a zero-delay timer. The texts and table
 * pictures of a run switched at run time are compared with those of a run started in the target
 * language.
 */
#include "tableparts.h"
#include "application.h"
#include "languageswitch.h"
#include "settings.h"
#include "auxwindows.h"
#include "backbutton.h"
#include "datafolder.h"
#include "dialogs.h"
#include "gamecontroller.h"
#include "gamepaths.h"
#include "hintpanel.h"
#include "imagebutton.h"
#include "message.h"
#include "messagetext.h"
#include "recordstable.h"
#include "recordswindow.h"
#include "settingswindow.h"
#include "statisticswindow.h"
#include "soundsystem.h"
#include "tablewindow.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

// Lets Language serve as a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(Language)

namespace {

using Phase = GameModel::Phase;

// The Cyrillic block, which holds every Ukrainian letter, Ґ, Є, І and Ї included.
const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// Names typed by players, and the language menu, which says both languages
// in either on purpose; anything else Cyrillic in English is a fault.
const QStringList OwnWords{QStringLiteral("Мова / Language"), QStringLiteral("Українська"),
                           QStringLiteral("Тарас")};

// The table's boxes answer without being shown: the tests open real boxes
// themselves where they look at them.
class QuietWindow final : public TableWindow
{
public:
    using TableWindow::TableWindow;
    // Questions get No and notices get Ok with no box shown; boxTexts calls TableWindow::ask by
    // its qualified name to get past this and show the real box.
    Answer ask(const Message &message) override { return message.isQuestion() ? Answer::No : Answer::Ok; }
    // Gives back an empty text without showing the prompt.
    QString askText(const Message &) override { return {}; }
};

QString settingsPath(const QString &folder) { return gamePath(folder, gamefiles::Settings); }

// A folder of the program: flights land at once, hints are on, the records
// hold the default name and a Cyrillic one.
void prepareFolder(const QString &folder, const QByteArray &languageLine)
{
    // The language line lands in the [General] group, e.g. "language=en"; instant animation and
    // hints on make the table reach each stage quickly and with the hint panel filled.
    put(settingsPath(folder), "[General]\nanimationSpeed=instant\nhints=true\n" + languageLine + "\n");
    RecordsTable records;
    records.enter(1, QStringLiteral("Тарас"), 300);
    // The default name is stored as RecordsDesk::AnonymousName; the English run must show it as
    // "Anonymous", and the records file must hold the same bytes in either language.
    records.enter(2, RecordsDesk::AnonymousName, 200);
    // In a void helper QVERIFY only returns from the helper; the failure is still recorded, but
    // the caller goes on.
    QVERIFY(DataFolder(folder).writeRecords(records).ok());
}

// One program over a given folder, built with QuietWindow as its table and shown at once; it
// closes when the Run goes out of scope.
struct Run
{
    explicit Run(const QString &folder)
        : app({GameFolders::portable(folder), {},
               [](Settings &settings, SoundSystem &sounds) { return std::make_unique<QuietWindow>(settings, sounds); }})
    {
        // The fixed seed together with reach's fixed moves deals the same cards in every run,
        // which lets two runs in separate folders be compared text for text and picture for
        // picture.
        app.start(7);
        app.show();
    }
    Application app;
};

// How far reach plays a round: to the player's turn, or to a settled round.
enum class Stage { PlayerTurn, RoundSettled };

// The lettered pictures on the table: the plates and the cards shown.
QList<QImage> tablePictures(TableWindow &window)
{
    QList<QImage> pictures;
    // Order is fixed: the four plates first, then the visible slots of the player and of the
    // banker. Two lists therefore compare element by element.
    for (int b = 0; b < 4; ++b)
        pictures << tableparts::button(window, static_cast<TableView::Button>(b))->picture().toImage();
    for (TableView::Side side : {TableView::Side::Player, TableView::Side::Banker})
        for (int i = 0; i < 5; ++i)
            if (tableparts::slot(window, side, i)->isVisible())
                pictures << tableparts::slot(window, side, i)->pixmap().toImage();
    return pictures;
}

// The same cards every time: the seed and the moves decide them.
bool reach(Application &app, Stage stage)
{
    GameController &game = app.game();
    // qWaitFor runs the event loop until the condition holds or its default timeout passes. A
    // false result lets the caller's QVERIFY fail instead of going on with a half-dealt table.
    if (!QTest::qWaitFor([&] { return game.model().phase() == Phase::Betting && !game.isCardFlying(); }))
        return false;
    // The same stake in every run keeps the deal and the purses alike between runs.
    game.chooseStake(2);
    game.bet();
    if (!QTest::qWaitFor([&] { return game.model().phase() == Phase::PlayerTurn && !game.isCardFlying(); }))
        return false;
    if (stage == Stage::PlayerTurn)
        return true;
    // After a stand, the wait covers whatever the game does until RoundOver with no card in the
    // air.
    game.stand();
    return QTest::qWaitFor([&] { return game.model().phase() == Phase::RoundOver && !game.isCardFlying(); });
}

// Every window of the program but the records, which take the table's place.
void openWindows(Application &app)
{
    app.auxWindows()->showRules();
    app.auxWindows()->showDevelopers();
    app.auxWindows()->showKeys();
    app.showStatistics();
    // The settings window is built here over the current values and parented to the table;
    // WA_DeleteOnClose deletes it when it is closed.
    auto *settings = new SettingsWindow(app.settings().values(), &app.window());
    settings->setAttribute(Qt::WA_DeleteOnClose);
    settings->show();
}

// Walks menus depth-first, adding one "path item: text" line per action with text. Separators and
// other empty actions add no line, but their submenus are still followed, with the submenu's
// object name added to the path.
void addActions(QStringList &texts, const QString &where, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (!action->text().isEmpty())
            texts << where + QStringLiteral(" item: ") + action->text();
        if (QMenu *menu = action->menu())
            addActions(texts, where + QLatin1Char('/') + menu->objectName(), menu->actions());
    }
}

// What the player sees and a screen reader says in one window, one line a text.
QStringList textsOf(QWidget *window)
{
    QStringList texts;
    // The title comes first. The window is then put at the head of its own children so that its
    // own tooltip and accessible texts are read too.
    texts << window->objectName() + QStringLiteral(" title: ") + window->windowTitle();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // Only widgets visible within this window count; the window itself always does.
        if (widget != window && !widget->isVisibleTo(window))
            continue;
        // What was said last stays said in the language it was said in.
        if (widget->objectName() == QLatin1String("announcer"))
            continue;
        // The place of each text, e.g. "Form2/Label1_1(QLabel)" as the records check below
        // expects.
        const QString at = window->objectName() + QLatin1Char('/') + widget->objectName()
            + QLatin1Char('(') + QLatin1String(widget->metaObject()->className()) + QLatin1Char(')');
        QStringList own;
        if (auto *label = qobject_cast<QLabel *>(widget))
            own << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            own << button->text();
        // Every entry of a combo box is read, not only the current one, since a stale entry would
        // stay hidden until the list opens.
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                own << combo->itemText(i);
        }
        if (auto *panel = qobject_cast<HintPanel *>(widget))
            own << panel->lines();
        // Tooltips and accessible names and descriptions are included because a screen reader
        // speaks them.
        own << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        for (const QString &text : std::as_const(own)) {
            if (!text.isEmpty())
                texts << at + QStringLiteral(": ") + text;
        }
        // Menu items are actions, not child widgets, so the menu bar's actions are walked
        // separately.
        if (auto *bar = qobject_cast<QMenuBar *>(widget))
            addActions(texts, at, bar->actions());
    }
    return texts;
}

QStringList shownTexts()
{
    QStringList texts;
    // Reads every visible top-level window: the table or records, plus the windows openWindows
    // opened.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            texts << textsOf(window);
    }
    // Sorting makes the list independent of window and child order, so two runs compare with ==.
    texts.sort();
    return texts;
}

// The texts with a Cyrillic letter that is not one of the program's own words.
QStringList cyrillicIn(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts) {
        QString rest = text;
        // Every occurrence of each own word is removed first. "…: Тарас" then passes, while a text
        // holding Тарас next to another Ukrainian word is still reported.
        for (const QString &own : OwnWords)
            rest.remove(own);
        if (rest.contains(Cyrillic))
            found << text;
    }
    return found;
}

// The texts of the box the program shows next, which is then closed.
QStringList boxTexts(const std::function<void()> &show)
{
    QStringList texts;
    // The timer is set before show() because show() blocks in the box's own event loop. The zero
    // delay fires there, once the box is the active modal widget. If no box is modal, nothing is
    // read and the list stays empty.
    QTimer::singleShot(0, [&texts] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        texts = textsOf(box);
        // A message box is closed through its first button and any other dialog is rejected, so
        // the box's loop ends and show() returns.
        if (auto *message = qobject_cast<QMessageBox *>(box))
            message->buttons().constFirst()->click();
        else if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->reject();
    });
    show();
    return texts;
}

bool hasButton(const QStringList &texts, const QString &caption)
{
    // A caption matches only as the whole end of a push-button line. For example "…(QPushButton):
    // Cancel" matches "Cancel", but "&Cancel" would not.
    return std::any_of(texts.cbegin(), texts.cend(),
                       [&](const QString &text) { return text.endsWith(QStringLiteral("(QPushButton): ") + caption); });
}

} // namespace

// Lets Stage serve as a QTest data column.
Q_DECLARE_METATYPE(Stage)

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // In these rows, System follows the first listed language: any English variant gives English.
    // Ukrainian comes out for uk, for German, for C and for an empty list. A chosen language
    // ignores the list.
    void followsTheSystemUnlessChosen_data()
    {
        QTest::addColumn<Language>("chosen");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<Language>("spoken");
        QTest::newRow("English locale") << Language::System << QStringList{"en-US", "en"} << Language::English;
        QTest::newRow("British first") << Language::System << QStringList{"en-GB", "uk-UA"} << Language::English;
        QTest::newRow("Ukrainian locale") << Language::System << QStringList{"uk-UA"} << Language::Ukrainian;
        QTest::newRow("Ukrainian before English") << Language::System << QStringList{"uk", "en"} << Language::Ukrainian;
        QTest::newRow("German locale") << Language::System << QStringList{"de-DE"} << Language::Ukrainian;
        QTest::newRow("C locale") << Language::System << QStringList{"C"} << Language::Ukrainian;
        QTest::newRow("none at all") << Language::System << QStringList{} << Language::Ukrainian;
        QTest::newRow("Ukrainian chosen") << Language::Ukrainian << QStringList{"en-US"} << Language::Ukrainian;
        QTest::newRow("English chosen") << Language::English << QStringList{"uk-UA"} << Language::English;
    }

    void followsTheSystemUnlessChosen()
    {
        QFETCH(Language, chosen);
        QFETCH(QStringList, system);
        QFETCH(Language, spoken);
        // spokenLanguage is called without any program running, so the rule is checked apart from
        // settings and windows.
        QCOMPARE(LanguageSwitch::spokenLanguage(chosen, system), spoken);
    }

    // The suite's own setting: tests speak Ukrainian whatever the machine's LANG.
    void testsSpeakUkrainianByDefault()
    {
        // No settings file is written, so the language can only come from the suite's own setting.
        QTemporaryDir dir;
        Run run(dir.path());
        QCOMPARE(run.app.language(), Language::Ukrainian);
        QVERIFY(tableparts::menuAction(run.app.window(), QStringLiteral("ukrainian"))->isChecked());
        // The ampersand marks the mnemonic letter, so it is part of the compared text.
        QCOMPARE(tableparts::menuAction(run.app.window(), QStringLiteral("NewGame"))->text(), QStringLiteral("&Нова гра"));
    }

    // Every window open, a round on the table: nothing Cyrillic but names.
    void englishHasNoUkrainianWord_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::newRow("player's turn with hints") << Stage::PlayerTurn;
        QTest::newRow("round settled") << Stage::RoundSettled;
    }

    void englishHasNoUkrainianWord()
    {
        QFETCH(Stage, stage);
        QTemporaryDir dir;
        // English is chosen in the settings file rather than taken from the system.
        prepareFolder(dir.path(), "language=en");
        Run run(dir.path());
        QCOMPARE(run.app.language(), Language::English);
        QVERIFY(reach(run.app, stage));
        openWindows(run.app);
        QStringList texts = shownTexts();
        // Guards the check against an empty or partial collection: a few lines with no Cyrillic
        // would pass trivially.
        QVERIFY(texts.size() > 150);
        // Makes sure the texts of the stage are really on screen: hint lines in the player's turn,
        // Label6 once the round is settled.
        if (stage == Stage::PlayerTurn)
            QVERIFY(!tableparts::hintPanel(run.app.window())->lines().isEmpty());
        else
            QVERIFY(run.app.window().findChild<QLabel *>(QStringLiteral("Label6"))->isVisible());

        run.app.auxWindows()->showRecords();
        const QStringList records = shownTexts();
        // The default name must come out in English while the typed name stays as typed; on
        // failure all record texts are printed.
        QVERIFY2(records.contains(QStringLiteral("Form2/Label1_1(QLabel): Anonymous")), qPrintable(records.join('\n')));
        QVERIFY(records.contains(QStringLiteral("Form2/Label1_0(QLabel): Тарас")));
        texts << records;

        // The qualified calls show the real boxes; their texts join the rest.
        texts << boxTexts([&] { run.app.window().TableWindow::ask(Message(Message::Id::GameLost)); });
        texts << boxTexts([&] { run.app.window().TableWindow::ask(Message(Message::Id::Pause)); });
        texts << boxTexts([&] { run.app.window().TableWindow::askText(Message(Message::Id::RecordName, 150)); });
        // The three boxes together must offer Yes, No, OK and Cancel. This proves the boxes were
        // read, and their standard buttons are checked for Cyrillic too.
        QVERIFY(hasButton(texts, QStringLiteral("Yes")));
        QVERIFY(hasButton(texts, QStringLiteral("No")));
        QVERIFY(hasButton(texts, QStringLiteral("OK")));
        QVERIFY(hasButton(texts, QStringLiteral("Cancel")));

        const QStringList ukrainian = cyrillicIn(texts);
        QVERIFY2(ukrainian.isEmpty(), qPrintable(ukrainian.join('\n')));
    }

    // Why there are no statistics is worded again in the new language.
    void statisticsReasonFollowsTheLanguage_data()
    {
        // The file name is put into the reason: in «» in Ukrainian and in “” in English.
        QTest::addColumn<FileStatus>("problem");
        QTest::addColumn<QString>("ukrainian");
        QTest::addColumn<QString>("english");
        QTest::newRow("no file yet") << FileStatus{FileProblem::Missing, QStringLiteral("/s.sqlite")}
                                     << QStringLiteral("Ще не зіграно жодного раунду.")
                                     << QStringLiteral("No round has been played yet.");
        QTest::newRow("held by another copy") << FileStatus{FileProblem::Locked, QStringLiteral("/s.sqlite")}
                                              << QStringLiteral("Файл «/s.sqlite» зайнятий іншою запущеною копією гри.")
                                              << QStringLiteral("The file “/s.sqlite” is in use by another running copy of the game.");
    }

    void statisticsReasonFollowsTheLanguage()
    {
        QFETCH(FileStatus, problem);
        QFETCH(QString, ukrainian);
        QFETCH(QString, english);
        SilentSoundSystem sounds;
        // Built alone, with no program running and no translator installed, so its first text is
        // the untranslated one, which is Ukrainian.
        StatisticsWindow window(problem, sounds);
        auto reason = [&] { return window.findChild<QLabel *>(QStringLiteral("unavailableReason"))->text(); };
        QCOMPARE(reason(), ukrainian);

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/twentyone_en.qm")));
        QCoreApplication::installTranslator(&translator);
        // Installing a translator posts LanguageChange events; delivering them now makes the
        // window reword its reason before the next read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(reason(), english);
        // The reason held by the window changes too, not only the label's text.
        QCOMPARE(window.unavailableReason(), english);

        // Removal posts LanguageChange again; the Ukrainian text returning shows the reason is
        // reworded both ways.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(reason(), ukrainian);
    }

    // The same bytes in either language, the default name included.
    void filesDoNotDependOnTheLanguage()
    {
        QByteArray saved[2];
        QByteArray records[2];
        // The same folder set-up except for the language line: index 0 Ukrainian, index 1 English.
        const QByteArray lines[2] = {"language=uk", "language=en"};
        for (int i = 0; i < 2; ++i) {
            QTemporaryDir dir;
            prepareFolder(dir.path(), lines[i]);
            const QString recordsPath = gamePath(dir.path(), gamefiles::Records);
            const QByteArray before = contents(recordsPath);
            {
                Run run(dir.path());
                QVERIFY(reach(run.app, Stage::RoundSettled));
                run.app.auxWindows()->showRecords();
                run.app.game().saveGame();
            }
            // Playing, showing the records and saving must leave the records file untouched.
            QCOMPARE(contents(recordsPath), before);
            records[i] = before;
            saved[i] = contents(gamePath(dir.path(), gamefiles::SavedGame));
            QVERIFY(!saved[i].isEmpty());
        }
        // Seed and moves are the same, so only the language could make the saved game or the
        // records differ.
        QCOMPARE(saved[1], saved[0]);
        QCOMPARE(records[1], records[0]);
    }

    // After a switch every window says exactly what a program started in
    // that language says: no text is left behind in the other one.
    void switchingLeavesNoStaleText_data()
    {
        QTest::addColumn<Language>("from");
        QTest::addColumn<Language>("to");
        QTest::addColumn<Stage>("stage");
        QTest::newRow("to English in the player's turn") << Language::Ukrainian << Language::English << Stage::PlayerTurn;
        QTest::newRow("to English, round settled") << Language::Ukrainian << Language::English << Stage::RoundSettled;
        QTest::newRow("to Ukrainian in the player's turn") << Language::English << Language::Ukrainian << Stage::PlayerTurn;
        QTest::newRow("to Ukrainian, round settled") << Language::English << Language::Ukrainian << Stage::RoundSettled;
    }

    void switchingLeavesNoStaleText()
    {
        QFETCH(Language, from);
        QFETCH(Language, to);
        QFETCH(Stage, stage);
        // Gives the settings line of a language, used both to prepare the folders and to check
        // what was remembered.
        auto line = [](Language language) { return language == Language::English ? "language=en" : "language=uk"; };
        const QString item = to == Language::English ? QStringLiteral("english") : QStringLiteral("ukrainian");

        // Records first, as they take the table's place; then the table.
        QStringList expected[2];
        QList<QImage> expectedPictures;
        {
            QTemporaryDir dir;
            prepareFolder(dir.path(), line(to));
            Run run(dir.path());
            QVERIFY(reach(run.app, stage));
            openWindows(run.app);
            run.app.auxWindows()->showRecords();
            expected[0] = shownTexts();
            // Leaving the records brings the table back, whose texts and pictures are the second
            // reference.
            run.app.auxWindows()->recordsWindow()->backButton()->click();
            expected[1] = shownTexts();
            expectedPictures = tablePictures(run.app.window());
        }

        QTemporaryDir dir;
        prepareFolder(dir.path(), line(from));
        // The switched run starts in the other language and reaches the same stage.
        Run run(dir.path());
        QVERIFY(reach(run.app, stage));
        openWindows(run.app);
        run.app.auxWindows()->showRecords();
        const QStringList before = shownTexts();
        tableparts::menuAction(run.app.window(), item)->trigger();
        // Delivers the LanguageChange events the switch posted, so every window rewords before it
        // is read.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(run.app.language(), to);
        const QStringList after = shownTexts();
        // The switch must have changed something; otherwise a run already in the target language
        // could pass.
        QVERIFY(after != before);
        // Exact equality with a fresh start: a text left in the old language or missing a line
        // would differ.
        QCOMPARE(after, expected[0]);
        run.app.auxWindows()->recordsWindow()->backButton()->click();
        QCOMPARE(shownTexts(), expected[1]);
        // The plates and the cards' corners are lettered in the language too.
        QVERIFY(expectedPictures.size() >= 8);
        QVERIFY(tablePictures(run.app.window()) == expectedPictures);
        // Exactly one language item stays checked: the new one.
        QVERIFY(tableparts::menuAction(run.app.window(), item)->isChecked());
        const QString other = to == Language::English ? QStringLiteral("ukrainian") : QStringLiteral("english");
        QVERIFY(!tableparts::menuAction(run.app.window(), other)->isChecked());

        // Remembered for the next run.
        QVERIFY(contents(settingsPath(dir.path())).contains(line(to)));
    }
};

// QTEST_MAIN makes the application object the widgets need and runs each private slot, feeding
// each test the rows of its _data slot.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
