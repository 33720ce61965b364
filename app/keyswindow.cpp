/*
 * Shows a fixed-size, application-modal window that lists keyboard shortcuts in two columns: keys
 * at the table and menu keys. Each column is a grid of labels built from a list of key/action
 * pairs. Every label gets an object name made of its column name, its role and its row index, and
 * retranslate finds each label again by that name to set its text. The constructor makes the
 * labels with empty headings and then calls retranslate, so all visible text is set in one place.
 * The layout's size is fixed and computed in the constructor, so the window's size is known before
 * it is first shown.
 */
#include "keyswindow.h"

#include "backbutton.h"
#include "fonts.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>

namespace {

// Colours for the headings, the key names and the action texts, in that order of use in the column
// builder.
const QColor Cyan(0, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor White(255, 255, 255);

// As the menus write it.
QString keyText(const QKeySequence &keys) { return keys.toString(QKeySequence::NativeText); }

} // namespace

// The list is built afresh on each call, so tr uses whatever language is current at that moment.
// retranslate relies on this list having the same length and order as the rows the constructor
// made from it.
QList<KeysWindow::Key> KeysWindow::tableKeys()
{
    return {
        {tr("↑ / ↓ або + / −"), tr("змінити ставку")},
        {QStringLiteral("Enter"), tr("зробити ставку, досить або далі —\nте, що зараз доступне")},
        {QStringLiteral("D"), tr("тягнути карту")},
        {QStringLiteral("S"), tr("досить")},
        {QStringLiteral("Tab"), tr("перейти до наступної кнопки")},
        {tr("Пробіл"), tr("натиснути кнопку з фокусом")},
        {QStringLiteral("Esc"), tr("повернутися з вікна до столу")},
    };
}

// Key names come from keyText, so they follow the platform's native spelling for a shortcut; only
// the action texts pass through tr. The order of this list fixes each row's index in the label
// names.
QList<KeysWindow::Key> KeysWindow::menuKeys()
{
    return {
        {keyText(Qt::Key_F1), tr("правила")},
        {keyText(Qt::Key_F2), tr("нова гра")},
        {keyText(Qt::Key_F3), tr("завантажити гру")},
        {keyText(Qt::Key_F4), tr("зберегти гру")},
        {keyText(Qt::Key_F5), tr("рекорди")},
        {keyText(Qt::Key_F6), tr("пауза")},
        {keyText(Qt::Key_F7), tr("статистика")},
        {keyText(Qt::Key_F8), tr("підказки")},
        {keyText(Qt::Key_F9), tr("висока контрастність")},
        {keyText(Qt::Key_F11), tr("на весь екран")},
        {keyText(Qt::Key_F12), tr("вихід")},
        {keyText(Qt::CTRL | Qt::Key_M), tr("музика")},
        {keyText(Qt::CTRL | Qt::Key_S), tr("звуки")},
        {keyText(Qt::CTRL | Qt::Key_A), tr("анімація")},
        {keyText(Qt::CTRL | Qt::Key_I), tr("розробники")},
        {keyText(Qt::CTRL | Qt::Key_Equal), tr("збільшити стіл")},
        {keyText(Qt::CTRL | Qt::Key_Minus), tr("зменшити стіл")},
        {keyText(Qt::CTRL | Qt::Key_0), tr("звичайний розмір столу")},
    };
}

// The base class gets the window's object name, its Ukrainian title, a size and CloseSound::None.
KeysWindow::KeysWindow(SoundSystem &sounds, QWidget *parent)
    : BackWindow(QStringLiteral("keysWindow"), QStringLiteral("Клавіші"), {10980, 5460},
                 CloseSound::None, sounds, parent, Qt::Dialog)
{
    // While the key list is open, the rest of the program takes no input.
    setWindowModality(Qt::ApplicationModal);

    const QFont headingFont = fonts::window(QStringLiteral("Arial"), 14.25, true, true);
    const QFont keyFont = fonts::window(QStringLiteral("Arial"), 12, true, false);
    const QFont actionFont = fonts::window(QStringLiteral("Arial"), 12, false, true);

    // Laid out rather than placed: the lines keep their whole width whatever
    // font stands in for Arial.
    auto column = [&](const QString &name, const QString &heading, const QList<Key> &keys) {
        // Row 0 holds the heading, spanning both columns. Pair i goes in row i + 1, with the key
        // in column 0 and the action in column 1.
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(4);
        // The heading starts with an empty text. retranslate finds it by the column name plus
        // "Heading", for example "tableHeading".
        QLabel *title = addLabel(name + QStringLiteral("Heading"), heading, {}, headingFont, Cyan);
        title->setWordWrap(false);
        grid->addWidget(title, 0, 0, 1, 2);
        for (int i = 0; i < keys.size(); ++i) {
            // The names look like "menuKey_3" and "menuAction_3". retranslate builds the same
            // strings, so a change here must be matched there.
            QLabel *key = addLabel(QStringLiteral("%1Key_%2").arg(name).arg(i), keys[i].keys, {}, keyFont, Yellow);
            QLabel *action = addLabel(QStringLiteral("%1Action_%2").arg(name).arg(i), keys[i].action, {},
                                      actionFont, White);
            key->setWordWrap(false);
            action->setWordWrap(false);
            grid->addWidget(key, i + 1, 0);
            grid->addWidget(action, i + 1, 1);
        }
        // The empty row after the last pair takes all the spare height; for the seven table keys
        // that is row 8. This keeps the shorter column's rows packed at the top.
        grid->setRowStretch(int(keys.size()) + 1, 1);
        return grid;
    };

    auto *columns = new QHBoxLayout;
    columns->setSpacing(32);
    // Headings are passed empty; retranslate fills them along with every key and action.
    columns->addLayout(column(QStringLiteral("table"), QString(), tableKeys()));
    columns->addLayout(column(QStringLiteral("menu"), QString(), menuKeys()));
    // This call must come after both columns exist. retranslate looks up each label by name and
    // dereferences the result, and findChild returns null for a name it does not find.
    retranslate();

    BackButton *back = backButton();
    back->setFixedSize(back->sizeHint());

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(16, 12, 16, 12);
    page->setSpacing(12);
    page->addLayout(columns);
    page->addWidget(back, 0, Qt::AlignHCenter);
    // The window takes the size its lines need, known before it is first
    // shown so that it can be centred over the table.
    page->setSizeConstraint(QLayout::SetFixedSize);
    // Activating now computes the fixed size at once instead of at the first show.
    page->activate();
}

// Sets the title, both headings and every row again through tr. The key lists are rebuilt here so
// that their action texts follow the current language. This assumes each list has exactly as many
// entries as when the labels were made.
void KeysWindow::retranslate()
{
    setWindowTitle(tr("Клавіші"));
    const std::pair<QString, QList<Key>> columns[] = {
        {QStringLiteral("table"), tableKeys()},
        {QStringLiteral("menu"), menuKeys()},
    };
    findChild<QLabel *>(QStringLiteral("tableHeading"))->setText(tr("За столом:"));
    findChild<QLabel *>(QStringLiteral("menuHeading"))->setText(tr("Меню:"));
    for (const auto &[name, keys] : columns) {
        for (int i = 0; i < keys.size(); ++i) {
            findChild<QLabel *>(QStringLiteral("%1Key_%2").arg(name).arg(i))->setText(keys[i].keys);
            findChild<QLabel *>(QStringLiteral("%1Action_%2").arg(name).arg(i))->setText(keys[i].action);
        }
    }
}
