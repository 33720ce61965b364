/*
 * Tests the auxiliary windows that AuxWindows shows over a table widget: the records, rules,
 * developers and keys windows. Each test gets a fresh temporary game folder, a shown table named
 * Form1, a sound recorder, an appearance object and a URL collector. All of these are handed to a
 * new AuxWindows in init and torn down in reverse order in cleanup. Tests drive the windows
 * through the show helper, the back button, Escape and the close box. They then read labels,
 * palettes, cursors, accessibility text and recorded sounds, flushing DeferredDelete events
 * wherever a window's destruction is checked.
 */
#include "appearance.h"
#include "auxwindows.h"
#include "backbutton.h"
#include "developerswindow.h"
#include "recordswindow.h"
#include "ruleswindow.h"
#include "soundsystem.h"
#include "recordingsounds.h"

#include "artwork.h"
#include "tablelook.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The sound path that goingBackAndClosing and closeAllShowsNothing expect in m_sounds.played(),
// one entry per click, written with backslashes exactly as the sound system is asked for it.
const QString Click = QStringLiteral("\\gamedata\\sounds\\click.wav");

// One records row: a Windows-1251 name padded to 20 bytes, then the score field.
QByteArray row(const QByteArray &name1251, const QByteArray &score)
{
    // Each row is 25 bytes: for example row("Bob", " 0") gives "Bob" plus 17 spaces, then " 0"
    // plus 3 spaces. leftJustified does not truncate here, so a longer name would shift every
    // following row. recordsAreReadAfreshAtEachShowing relies on this fixed width when it drops
    // one row with mid(25).
    return name1251.leftJustified(20, ' ') + score.leftJustified(5, ' ');
}

// "Олена", "Тарас", "Ірина" in Windows-1251.
const QByteArray Olena("\xCE\xEB\xE5\xED\xE0");
const QByteArray Taras("\xD2\xE0\xF0\xE0\xF1");
const QByteArray Iryna("\xB2\xF0\xE8\xED\xE0");

// Six rows; the four missing ones read as empty rows scoring 0.
QByteArray fixtureRecords()
{
    // Each row probes one reading rule: a multi-digit score, an empty name, a zero, a negative
    // score and a name surrounded by spaces that should come back stripped. The whole fixture is
    // 150 bytes.
    return row(Olena, " 150") + row(Taras, " 42") + row("", " 30") + row("Bob", " 0")
           + row(Iryna, "-5") + row("  Max  ", " 7");
}

// Only a MouseMove with no buttons is delivered, straight to the widget. No Enter or Leave event
// accompanies it, so the face changes checked in backButtonFaces come from how move events are
// handled. pos is in the widget's own coordinates.
void movePointer(QWidget *widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Collects the object names of visible top-level widgets. Tests compare the result to an exact
// list, so any extra visible top-level window, such as a message box left open, fails the
// comparison.
QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names << widget->objectName();
    }
    return names;
}

// Closes the next modal box and tells what it showed.
struct ModalBoxProbe
{
    // Copies of what the box showed, filled only if a modal QMessageBox was found when the timer
    // fired.
    QString text, title, buttonText;
    // Defaults to Information so that a test expecting NoIcon fails if the box was never read.
    QMessageBox::Icon icon = QMessageBox::Information;
    bool seen = false;

    // Must be called before the call that opens the box. A zero-delay single shot fires once the
    // box's own modal event loop starts processing events. The lambda captures this, so the probe
    // has to outlive that moment.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // If no message box is active when the timer fires, nothing is recorded and seen stays
            // false.
            if (!box)
                return;
            seen = true;
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            if (!box->buttons().isEmpty())
                buttonText = box->buttons().constFirst()->text();
            // Accepting ends the box's modal loop, so the call that opened it can return to the
            // test.
            box->accept();
        });
    }
};

// What a label's text is painted on: its own fill, or the window showing through.
QColor behind(const QLabel *label, const QWidget *window)
{
    // A label that fills its own background paints its palette's Window colour. Otherwise the
    // window's Window colour shows through. Stylesheets and pixmap backgrounds are not considered.
    return label->autoFillBackground() ? label->palette().color(QPalette::Window)
                                       : window->palette().color(QPalette::Window);
}

} // namespace

// Each private slot, and each data row of a data-driven slot, runs between init and cleanup, so
// every case starts with a new folder, table and AuxWindows.
class TestAuxWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void recordsShowTheFileRows_data();
    void recordsShowTheFileRows();
    void recordsAreReadAfreshAtEachShowing();
    void unreadableRecordsKeepTheRecordsWindowUp();

    void backButtonFaces_data();
    void backButtonFaces();
    void goingBackAndClosing_data();
    void goingBackAndClosing();
    void rulesAndDevelopersOpenModalOverTheTable();

    void rulesTexts_data();
    void rulesTexts();
    void developersLinks();
    void linkCursors();

    void closeAllShowsNothing();

    void highContrastIsReadable_data();
    void highContrastIsReadable();
    void normalLookIsUnchanged_data();
    void normalLookIsUnchanged();
    void accessibleNames_data();
    void accessibleNames();
    void zoomedWindowsFitTheirTexts_data();
    void zoomedWindowsFitTheirTexts();

    void screenshots();

private:
    // Shows the named window and returns AuxWindows' pointer to it. Any name other than records,
    // rules or keys falls through to developers. Tests compare returned pointers to tell a reused
    // window from one made afresh.
    QWidget *show(const QString &which);
    void writeRecords(const QByteArray &bytes);

    // The temporary folder that AuxWindows takes as its root path; gamedata/tables is created
    // inside it so records can be written there.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A plain widget named Form1 that AuxWindows receives as the table. Tests check that records
    // replaces it on screen while rules and developers open over it.
    std::unique_ptr<QWidget> m_table;
    // Records the sounds played. It is a member that lives across tests, so init clears its calls.
    RecordingSounds m_sounds;
    // URLs handed to the opener callback given in init, in click order, so link clicks can be
    // checked without launching anything.
    QList<QUrl> m_opened;
    Appearance m_appearance;
    // Built last in init because it takes the table, sounds, appearance and folder path; cleanup
    // resets it first.
    std::unique_ptr<AuxWindows> m_windows;
};

void TestAuxWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("gamedata/tables")));
    m_table = std::make_unique<QWidget>();
    m_table->setObjectName(QStringLiteral("Form1"));
    m_table->setGeometry(100, 80, 794, 548);
    m_table->show();
    m_sounds.calls.clear();
    m_opened.clear();
    // m_appearance persists between tests, and several tests switch on high contrast or zoom, so
    // both are put back to normal before AuxWindows is made.
    m_appearance.setHighContrast(false);
    m_appearance.setZoom(1.0);
    m_windows = std::make_unique<AuxWindows>(m_table.get(), m_sounds, m_appearance, m_dir->path(),
                                             [this](const QUrl &url) { m_opened << url; });
}

void TestAuxWindows::cleanup()
{
    // AuxWindows goes before the table and folder it was given, so none of its windows outlives
    // what it was built with.
    m_windows.reset();
    m_table.reset();
    m_dir.reset();
    // A null receiver dispatches pending deleteLater calls for all objects, so windows closed
    // during the test are gone before the next test counts visible windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Writes the whole records file, truncating any older one. A failed QVERIFY here only returns from
// this helper: the failure is recorded, but the calling test carries on.
void TestAuxWindows::writeRecords(const QByteArray &bytes)
{
    QFile file(m_dir->filePath(QStringLiteral("gamedata/tables/table.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QWidget *TestAuxWindows::show(const QString &which)
{
    if (which == u"records") {
        m_windows->showRecords();
        return m_windows->recordsWindow();
    }
    if (which == u"rules") {
        m_windows->showRules();
        return m_windows->rulesWindow();
    }
    if (which == u"keys") {
        m_windows->showKeys();
        return m_windows->keysWindow();
    }
    m_windows->showDevelopers();
    return m_windows->developersWindow();
}

// Rows 6 to 9 lie past the six rows in the file and are expected to read as an empty name with
// score "0". Index 9 is the tenth place.
void TestAuxWindows::recordsShowTheFileRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("score");

    QTest::newRow("Cyrillic name") << 0 << QStringLiteral("Олена") << QStringLiteral("150");
    QTest::newRow("two digits") << 1 << QStringLiteral("Тарас") << QStringLiteral("42");
    QTest::newRow("empty name keeps its score") << 2 << QString() << QStringLiteral("30");
    QTest::newRow("zero") << 3 << QStringLiteral("Bob") << QStringLiteral("0");
    QTest::newRow("negative with its minus") << 4 << QStringLiteral("Ірина") << QStringLiteral("-5");
    QTest::newRow("name stripped") << 5 << QStringLiteral("Max") << QStringLiteral("7");
    QTest::newRow("past the end of the file") << 6 << QString() << QStringLiteral("0");
    QTest::newRow("tenth place") << 9 << QString() << QStringLiteral("0");
}

// The records window is expected to be the only visible top-level window, so showing it hides
// Form1. Scores are shown trimmed, so " 150" appears as "150" and "-5" keeps its minus.
void TestAuxWindows::recordsShowTheFileRows()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, score);

    writeRecords(fixtureRecords());
    m_windows->showRecords();

    RecordsWindow *records = m_windows->recordsWindow();
    QVERIFY(records);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form2")});
    QCOMPARE(records->findChild<QLabel *>(QStringLiteral("Label1_%1").arg(row))->text(), name);
    QCOMPARE(records->findChild<QLabel *>(QStringLiteral("Label2_%1").arg(row))->text(), score);
}

void TestAuxWindows::recordsAreReadAfreshAtEachShowing()
{
    writeRecords(fixtureRecords());
    m_windows->showRecords();
    m_windows->recordsWindow()->backButton()->click();
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form1")});

    // Replaces only the first 25-byte row, keeping the other five. Row 0 must show the new name
    // and 999 while row 1 stays the same, which shows the file is read again rather than served
    // from the last showing.
    writeRecords(row(Iryna, " 999") + fixtureRecords().mid(25));
    m_windows->showRecords();
    auto *records = m_windows->recordsWindow();
    QCOMPARE(records->findChild<QLabel *>(QStringLiteral("Label1_0"))->text(), QStringLiteral("Ірина"));
    QCOMPARE(records->findChild<QLabel *>(QStringLiteral("Label2_0"))->text(), QStringLiteral("999"));
    QCOMPARE(records->findChild<QLabel *>(QStringLiteral("Label1_1"))->text(), QStringLiteral("Тарас"));
}

void TestAuxWindows::unreadableRecordsKeepTheRecordsWindowUp()
{
    writeRecords(fixtureRecords());
    m_windows->showRecords();
    m_windows->recordsWindow()->backButton()->click();

    // A folder where the file should be cannot be read.
    const QString file = m_dir->filePath(QStringLiteral("gamedata/tables/table.dat"));
    // A directory at the file's path makes the read fail without relying on file permissions.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));

    ModalBoxProbe probe;
    // Armed before showRecords because the error box is modal and showRecords would not return
    // until it closed.
    probe.arm();
    m_windows->showRecords();

    QVERIFY(probe.seen);
    QVERIFY(!probe.text.isEmpty());
    // The expected box is plain, with no icon and a single OK button, and the records window stays
    // shown afterwards.
    QCOMPARE(probe.icon, QMessageBox::NoIcon);
    QCOMPARE(probe.buttonText, QStringLiteral("OK"));
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form2")});
    // The rows of the last showing are not passed off as the table.
    auto *records = m_windows->recordsWindow();
    for (int k = 0; k < RecordsWindow::Rows; ++k) {
        QCOMPARE(records->findChild<QLabel *>(QStringLiteral("Label1_%1").arg(k))->text(), QString());
        QCOMPARE(records->findChild<QLabel *>(QStringLiteral("Label2_%1").arg(k))->text(), QString());
    }
}

// Each label is a spot on that window where the pointer can land off the back button without
// touching the bare background.
void TestAuxWindows::backButtonFaces_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("label");
    QTest::newRow("records") << QStringLiteral("records") << QStringLiteral("Label1_0");
    QTest::newRow("rules") << QStringLiteral("rules") << QStringLiteral("Label11");
    QTest::newRow("developers") << QStringLiteral("developers") << QStringLiteral("Label1_4");
}

// Walks the back button's face through hover, a move onto a label that keeps the hover, and a move
// onto the window's bottom-right corner that restores the normal face.
void TestAuxWindows::backButtonFaces()
{
    QFETCH(QString, which);
    QFETCH(QString, label);

    QWidget *window = show(which);
    auto *button = window->findChild<BackButton *>(QStringLiteral("Command1"));
    QVERIFY(button);
    QCOMPARE(button->face(), BackButton::Normal);

    movePointer(button, {5, 5});
    QCOMPARE(button->face(), BackButton::Hover);
    // Leaving onto a label does not count as the background.
    movePointer(window->findChild<QLabel *>(label), {2, 2});
    QCOMPARE(button->face(), BackButton::Hover);
    movePointer(window, {window->width() - 2, window->height() - 2});
    QCOMPARE(button->face(), BackButton::Normal);

    // Going back keeps the hover face for the next showing.
    movePointer(button, {5, 5});
    button->click();
    QVERIFY(!window->isVisible());
    // Going back only hides, so the next showing returns the same window with its hover face kept.
    QCOMPARE(show(which), window);
    QCOMPARE(button->face(), BackButton::Hover);

    // The close box resets it, and the next showing is a new window.
    QPointer<QWidget> closed = window;
    window->close();
    // The close box destroys through deferred deletion. Once posted deletes are flushed, the
    // QPointer must be null and the next showing must make a new window with a normal face.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);
    window = show(which);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->findChild<BackButton *>(QStringLiteral("Command1"))->face(), BackButton::Normal);
}

// clicks is how many times the click sound is expected. Back and Escape click in every window,
// while the close box clicks only in the developers window.
void TestAuxWindows::goingBackAndClosing_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("clicks");

    QTest::newRow("records back") << QStringLiteral("records") << QStringLiteral("back") << 1;
    QTest::newRow("records close box") << QStringLiteral("records") << QStringLiteral("close") << 0;
    QTest::newRow("rules back") << QStringLiteral("rules") << QStringLiteral("back") << 1;
    QTest::newRow("rules Escape") << QStringLiteral("rules") << QStringLiteral("escape") << 1;
    QTest::newRow("rules close box") << QStringLiteral("rules") << QStringLiteral("close") << 0;
    QTest::newRow("developers back") << QStringLiteral("developers") << QStringLiteral("back") << 1;
    QTest::newRow("developers close box") << QStringLiteral("developers") << QStringLiteral("close") << 1;
}

void TestAuxWindows::goingBackAndClosing()
{
    QFETCH(QString, which);
    QFETCH(QString, how);
    QFETCH(int, clicks);

    // A QPointer, so that after deferred deletion the test can tell a hidden window from a
    // destroyed one.
    QPointer<QWidget> window = show(which);
    QVERIFY(window && window->isVisible());
    if (how == u"close")
        window->close();
    else if (how == u"escape")
        QTest::keyClick(window, Qt::Key_Escape);
    else
        window->findChild<BackButton *>(QStringLiteral("Command1"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // QStringList(clicks, Click) repeats the path clicks times; 0 gives an empty list.
    QCOMPARE(m_sounds.played(), QStringList(clicks, Click));
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form1")});
    // Going back only hides; the close box destroys.
    QCOMPARE(window.isNull(), how == u"close");
}

// Unlike records, rules and developers leave the table visible and are modal. Their frame centres
// must lie within 4 pixels of the table's centre, measured as |dx| + |dy|.
void TestAuxWindows::rulesAndDevelopersOpenModalOverTheTable()
{
    for (const QString &which : {QStringLiteral("rules"), QStringLiteral("developers")}) {
        QWidget *window = show(which);
        QVERIFY(window->isModal());
        QVERIFY(window->isVisible());
        QVERIFY(m_table->isVisible());
        const QPoint offset = window->frameGeometry().center() - m_table->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(which + QStringLiteral(" %1,%2").arg(offset.x()).arg(offset.y())));
        window->close();
    }
}

// Ten labels with Label7 absent. Each text is compared character for character, spacing and
// punctuation included.
void TestAuxWindows::rulesTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    const std::pair<const char *, QString> lines[] = {
        {"Label5", QStringLiteral("Правила гри:")},
        {"Label1", QStringLiteral("1. На початку гри Банківник роздає по дві карти і Гравець робить ставку. ")},
        {"Label2", QStringLiteral("2 .Задача Гравця набрати більше очок ніж Банківник, але не більше 21.")},
        {"Label3", QStringLiteral("3. Для набору очок Гравець може взяти із колоди додатково до трьох карт.")},
        {"Label4", QStringLiteral("4. Карта з картинкою дає 10 очок, туз - 11 або 1 очко, усі інші - за номіналом.")},
        {"Label6", QStringLiteral("5. Перемагає той, хто набере більше очок ніж опонент, але не більше 21.")},
        {"Label8", QStringLiteral("6. Якщо Гравець та Банківник набрали очок порівну - оголошується нічия.")},
        {"Label9", QStringLiteral("7. Якщо Гравець та Банківник набрали більше 21 - оголошується нічия.")},
        {"Label10", QStringLiteral("8. Гра триває поки у Гравця або Банківника не закінчаться гроші.")},
        {"Label11", QStringLiteral("9. Гравець, який найшвидше обіграє Банківника, має можливість потрапити в таблицю рекордів.")},
    };
    for (const auto &[name, text] : lines)
        QTest::newRow(name) << QString::fromLatin1(name) << text;
}

void TestAuxWindows::rulesTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    // The rules window is read through its accessor without being shown first.
    RulesWindow *rules = m_windows->rulesWindow();
    QCOMPARE(rules->windowTitle(), QStringLiteral("Допомога"));
    auto *label = rules->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QVERIFY(!rules->findChild<QLabel *>(QStringLiteral("Label7")));
}

// Label1_7 and Label1_9 are read first, then every label is clicked once and Label1_7 a second
// time. Exactly three URLs must result, and no sound.
void TestAuxWindows::developersLinks()
{
    DevelopersWindow *developers = m_windows->developersWindow();
    auto label = [developers](int index) {
        return developers->findChild<QLabel *>(QStringLiteral("Label1_%1").arg(index));
    };
    QCOMPARE(label(7)->text(), QStringLiteral("(team21@example.com)"));
    QCOMPARE(label(9)->text(), QStringLiteral("21.example.org"));

    // Only the two links react, and each click opens again.
    for (int index = 1; index <= 9; ++index)
        QTest::mouseClick(label(index), Qt::LeftButton);
    QTest::mouseClick(developers->findChild<QLabel *>(QStringLiteral("Label2")), Qt::LeftButton);
    QTest::mouseClick(developers->findChild<QLabel *>(QStringLiteral("Label3")), Qt::LeftButton);
    QTest::mouseClick(label(7), Qt::LeftButton);

    QCOMPARE(m_opened.size(), 3);
    // The mailto URL carries its subject in the query. Scheme and path are checked separately so
    // the address is parsed as the path, not as a host.
    QCOMPARE(m_opened[0].toString(),
             QStringLiteral("mailto:team21@example.com?Subject=Що до програми Кварм"));
    QCOMPARE(m_opened[0].scheme(), QStringLiteral("mailto"));
    QCOMPARE(m_opened[0].path(), QStringLiteral("team21@example.com"));
    QCOMPARE(m_opened[1], QUrl(QStringLiteral("https://21.example.org/")));
    QCOMPARE(m_opened[2], m_opened[0]);
    QVERIFY(m_sounds.played().isEmpty());
}

void TestAuxWindows::linkCursors()
{
    DevelopersWindow *developers = m_windows->developersWindow();
    // Link labels use the pointing hand from artwork. Every other label, and the window itself,
    // keeps the arrow.
    const Qt::CursorShape hand = artwork::pointingHandCursor().shape();
    for (QLabel *label : developers->findChildren<QLabel *>()) {
        const bool link = label->objectName() == u"Label1_7" || label->objectName() == u"Label1_9";
        QCOMPARE(label->cursor().shape(), link ? hand : Qt::ArrowCursor);
    }
    QCOMPARE(developers->cursor().shape(), Qt::ArrowCursor);
}

void TestAuxWindows::closeAllShowsNothing()
{
    writeRecords(fixtureRecords());
    m_windows->showRecords();
    m_windows->showDevelopers();
    // Hiding the table first means the later show calls can be checked for showing nothing, with
    // no table left on screen.
    m_table->hide();  // the table window is the first to go at shutdown

    m_windows->closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(visibleWindows(), QStringList());
    // Only the developers window clicks on closing.
    QCOMPARE(m_sounds.played(), QStringList{Click});
    QVERIFY(!m_windows->recordsWindow());
    QVERIFY(!m_windows->rulesWindow());
    QVERIFY(!m_windows->developersWindow());

    m_windows->showRecords();
    m_windows->showRules();
    m_windows->showDevelopers();
    QCOMPARE(visibleWindows(), QStringList());
}

// Each window is checked twice: switched to high contrast while shown, and made again after the
// switch by closing it and showing it anew.
void TestAuxWindows::highContrastIsReadable_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("madeAfresh");
    for (const char *which : {"records", "rules", "developers"}) {
        QTest::addRow("%s switched", which) << QString::fromLatin1(which) << false;
        QTest::addRow("%s made after the switch", which) << QString::fromLatin1(which) << true;
    }
}

// Every text, read from the palette it is painted with, reaches 4.5:1 on
// what lies behind it; a window made again after its close box is as high
// in contrast as the one it replaces.
void TestAuxWindows::highContrastIsReadable()
{
    // Labels that show a pixmap are skipped. At least ten text labels must be found so that an
    // empty search cannot pass. 4.5:1 is the WCAG AA threshold for normal text.
    QFETCH(QString, which);
    QFETCH(bool, madeAfresh);

    writeRecords(fixtureRecords());
    QWidget *window = show(which);
    m_appearance.setHighContrast(true);
    if (madeAfresh) {
        QPointer<QWidget> closed = window;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        window = show(which);
    }

    int texts = 0;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            continue;
        ++texts;
        const double ratio = contrastRatio(label->palette().color(QPalette::WindowText), behind(label, window));
        QVERIFY2(ratio >= 4.5, qPrintable(label->objectName() + QStringLiteral(" %1").arg(ratio)));
    }
    QVERIFY(texts >= 10);
}

// In the normal look every window's background is expected to be green, 0,128,0, and each sampled
// label has its own text colour.
void TestAuxWindows::normalLookIsUnchanged_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");

    const QColor yellow(255, 255, 0), blue(0, 0, 255), red(255, 0, 0), cyan(0, 255, 255),
        darkBlue(0, 0, 192), magenta(255, 0, 255);
    QTest::newRow("records heading") << "records" << "Label3" << yellow;
    QTest::newRow("records name") << "records" << "Label1_0" << blue;
    QTest::newRow("records score") << "records" << "Label2_9" << red;
    QTest::newRow("rules heading") << "rules" << "Label5" << cyan;
    QTest::newRow("rules line") << "rules" << "Label11" << darkBlue;
    QTest::newRow("developers title") << "developers" << "Label2" << cyan;
    QTest::newRow("developers version") << "developers" << "Label1_1" << yellow;
    QTest::newRow("developers caption") << "developers" << "Label1_3" << blue;
    QTest::newRow("developers mail") << "developers" << "Label1_7" << magenta;
    QTest::newRow("developers site") << "developers" << "Label1_9" << magenta;
    QTest::newRow("developers footer") << "developers" << "Label3" << QColor(Qt::black);
}

// The usual colours, at first and after high contrast has come and gone.
void TestAuxWindows::normalLookIsUnchanged()
{
    QFETCH(QString, which);
    QFETCH(QString, label);
    QFETCH(QColor, colour);

    writeRecords(fixtureRecords());
    QWidget *window = show(which);
    auto *text = window->findChild<QLabel *>(label);
    QVERIFY(text);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(text->palette().color(QPalette::WindowText), colour);

    // Whole palettes are saved so that switching high contrast on and then off can be shown to
    // restore both the window and the label exactly, not just the two sampled colours.
    const QPalette windowBefore = window->palette();
    const QPalette textBefore = text->palette();
    m_appearance.setHighContrast(true);
    QVERIFY(window->palette() != windowBefore);
    m_appearance.setHighContrast(false);
    QCOMPARE(window->palette(), windowBefore);
    QCOMPARE(text->palette(), textBefore);
}

// Only the back buttons and the two links carry a description. A row with an empty name is
// announced with a fallback word in place of the name.
void TestAuxWindows::accessibleNames_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("records back") << "records" << "Command1" << "Назад" << "Клавіша Esc";
    QTest::newRow("rules back") << "rules" << "Command1" << "Назад" << "Клавіша Esc";
    QTest::newRow("developers back") << "developers" << "Command1" << "Назад" << "Клавіша Esc";
    QTest::newRow("first name") << "records" << "Label1_0" << "Місце 1: Олена" << "";
    QTest::newRow("first score") << "records" << "Label2_0" << "Місце 1, очки: 150" << "";
    QTest::newRow("nameless row") << "records" << "Label1_2" << "Місце 3: без імені" << "";
    QTest::newRow("negative score") << "records" << "Label2_4" << "Місце 5, очки: -5" << "";
    QTest::newRow("rules heading is its text") << "rules" << "Label5" << "Правила гри:" << "";
    QTest::newRow("icon") << "developers" << "Image1" << "Значок гри «21»" << "";
    QTest::newRow("title") << "developers" << "Label2" << "Гра «21»" << "";
    QTest::newRow("mail link") << "developers" << "Label1_7" << "Написати розробникам: team21@example.com"
                               << "Відкриває поштову програму";
    QTest::newRow("site link") << "developers" << "Label1_9" << "Сайт розробників: 21.example.org"
                               << "Відкриває сайт у браузері";
}

// What a screen reader is told, through Qt's accessibility interfaces.
void TestAuxWindows::accessibleNames()
{
    QFETCH(QString, which);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    writeRecords(fixtureRecords());
    QWidget *window = show(which);
    auto *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    // queryAccessibleInterface returns the interface screen readers use, so Name and Description
    // are read as a screen reader would get them.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
}

// With TWENTYONE_SCREENSHOTS set to a folder, each window is saved there as
// a picture for a look by eye, in both looks.
void TestAuxWindows::zoomedWindowsFitTheirTexts_data()
{
    // Four windows at five zooms make 20 rows. Only here is the keys window included.
    QTest::addColumn<QString>("which");
    QTest::addColumn<qreal>("zoom");
    for (const char *which : {"records", "rules", "developers", "keys"})
        for (const qreal zoom : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%s at %g", which, zoom) << QString::fromLatin1(which) << zoom;
}

// The small windows grow with the table, and no text is cut at any zoom.
void TestAuxWindows::zoomedWindowsFitTheirTexts()
{
    QFETCH(QString, which);
    QFETCH(qreal, zoom);

    writeRecords(fixtureRecords());
    QWidget *window = show(which);
    // base and button are measured at zoom 1, which init set, before the zoom changes.
    const QSize base = window->size();
    const QSize button = window->findChild<BackButton *>(QStringLiteral("Command1"))->size();
    m_appearance.setZoom(zoom);
    // The keys window is laid out: it grows with its lines.
    const bool laidOut = window->layout();
    // A window without a layout must scale exactly: for example 300×200 at 1.25 becomes 375×250
    // through toSize rounding. The laid-out keys window only has to reach 90% of that, since its
    // lines decide its size.
    const QSize expected = (QSizeF(base) * zoom).toSize();
    if (laidOut)
        QVERIFY(window->width() >= expected.width() * 0.9 && window->height() >= expected.height() * 0.9);
    else
        QCOMPARE(window->size(), expected);
    auto *back = window->findChild<BackButton *>(QStringLiteral("Command1"));
    // The back button's width must scale to within one pixel.
    QVERIFY(std::abs(back->width() - button.width() * zoom) <= 1);

    int texts = 0;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull()) {
            // The icon is drawn for its size.
            QCOMPARE(label->pixmap().deviceIndependentSize().toSize(), label->size());
            continue;
        }
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        ++texts;
        // A word-wrapped label needs the height its text takes at its current width. Others need
        // their size hint. One pixel of slack allows for rounding at fractional zooms.
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        QVERIFY2(needed.width() <= label->width() + 1 && needed.height() <= label->height() + 1,
                 qPrintable(QStringLiteral("%1: %2×%3 in %4×%5")
                                .arg(label->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->width())
                                .arg(label->height())));
    }
    // At least three visible text labels must be measured so the check cannot pass on an empty
    // window.
    QVERIFY(texts >= 3);
    // A window made afresh takes the zoom as well.
    const QSize zoomed = window->size();
    QPointer<QWidget> closed = window;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);
    // A window destroyed and made again must come up at the zoomed size of the one it replaced.
    QCOMPARE(show(which)->size(), zoomed);
}

// Skipped unless TWENTYONE_SCREENSHOTS names a folder. It then saves six pictures, three windows
// in each look, with a "-high-contrast" suffix for the second look.
void TestAuxWindows::screenshots()
{
    const QString folder = qEnvironmentVariable("TWENTYONE_SCREENSHOTS");
    if (folder.isEmpty())
        QSKIP("TWENTYONE_SCREENSHOTS not set");
    writeRecords(fixtureRecords());
    for (bool highContrast : {false, true}) {
        m_appearance.setHighContrast(highContrast);
        const QString suffix = highContrast ? QStringLiteral("-high-contrast.png") : QStringLiteral(".png");
        for (const QString &which : {QStringLiteral("records"), QStringLiteral("rules"), QStringLiteral("developers")}) {
            QWidget *window = show(which);
            QVERIFY(window->grab().save(QDir(folder).filePath(which + suffix)));
            // Hiding rather than closing keeps each window alive, so the next look is applied to
            // the same window.
            window->hide();
        }
    }
}

// QTEST_MAIN makes the QApplication that the widgets need. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAuxWindows)
#include "tst_auxwindows.moc"
