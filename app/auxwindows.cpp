/*
 * Owns the auxiliary windows through QPointer slots and makes each on demand in ensure, so every
 * new window follows the shared appearance from the start. The records window takes the table's
 * place: showing it hides the table, and its back or close signal shows the table again. The other
 * windows open centred on the table, or are raised if already up. closeAll sets the shutdown flag
 * that each show slot checks.
 */
#include "auxwindows.h"

#include "appearance.h"
#include "placement.h"

#include "keyswindow.h"
#include "message.h"
#include "messagetext.h"
#include "recordswindow.h"
#include "ruleswindow.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

AuxWindows::AuxWindows(QWidget *tableWindow, SoundSystem &sounds, const Appearance &appearance, QString baseDir,
                       DevelopersWindow::LinkOpener openLink)
    : m_table(tableWindow)
    , m_sounds(sounds)
    , m_appearance(appearance)
    , m_files(std::move(baseDir))
    , m_openLink(std::move(openLink))
{
    ensureRecords();
    ensure(m_rules, m_sounds, m_table);
    ensure(m_developers, m_sounds, m_openLink, m_table);
}

// Each QPointer reads null once its window has been destroyed by a close with WA_DeleteOnClose,
// and deleting null does nothing.
AuxWindows::~AuxWindows()
{
    // The records window has no parent; the others go with the table window
    // unless they are still here.
    delete m_records;
    delete m_rules;
    delete m_developers;
    delete m_keys;
}

template <class Window, class... Arguments>
Window *AuxWindows::ensure(QPointer<Window> &slot, Arguments &&...arguments)
{
    // A null slot means the window was never made or was destroyed by its close; follow gives a
    // new window the current look and zoom.
    if (!slot) {
        slot = new Window(std::forward<Arguments>(arguments)...);
        m_appearance.follow(*slot);
    }
    return slot;
}

RecordsWindow *AuxWindows::ensureRecords()
{
    // Read before ensure fills the slot, so the two signals are connected once per window and not
    // on every call.
    const bool made = !m_records;
    RecordsWindow *records = ensure(m_records, m_sounds);
    if (made) {
        connect(records, &BackWindow::wentBack, this, &AuxWindows::showTableWindow);
        connect(records, &BackWindow::closed, this, &AuxWindows::showTableWindow);
    }
    return records;
}

void AuxWindows::showTableWindow()
{
    if (!m_shuttingDown && m_table)
        m_table->show();
}

void AuxWindows::showRecords()
{
    if (m_shuttingDown)
        return;
    if (m_table)
        m_table->hide();

    RecordsWindow *records = ensureRecords();
    if (records->isVisible()) {
        records->raise();
        records->activateWindow();
    } else {
        // A fresh window opens centred on the screen the table was on.
        if (!records->testAttribute(Qt::WA_Moved)) {
            // Only a window never placed (no WA_Moved) gets here; with the table gone, the records
            // window's own screen is used.
            const QScreen *screen = m_table ? m_table->screen() : records->screen();
            placement::centreAt(*records, screen->availableGeometry().center());
        }
        records->show();
    }

    RecordsTable table;
    const FileStatus status = m_files.readRecords(table);
    if (status.ok()) {
        records->showTable(table);
        return;
    }

    // The records window stays up so the player is not left without any window.
    records->clearTable();
    const MessageText words = messageText({Message::Id::RecordsUnreadable, status});
    // On the heap: a shutdown while the box is up takes it down with the window.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, words.title, words.text, QMessageBox::Ok, records);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // exec runs a nested event loop; if a shutdown destroys the records window meanwhile, the box
    // goes with it and the QPointer turns null.
    box->exec();
    // Deletes the box if it survived; after a shutdown the pointer is null and nothing is deleted.
    delete box;
}

void AuxWindows::showOverTable(QWidget *window)
{
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    if (m_table) {
        placement::centreAt(*window, m_table->frameGeometry().center());
    }
    window->show();
}

void AuxWindows::showRules()
{
    if (!m_shuttingDown)
        showOverTable(ensure(m_rules, m_sounds, m_table));
}

void AuxWindows::showDevelopers()
{
    if (!m_shuttingDown)
        showOverTable(ensure(m_developers, m_sounds, m_openLink, m_table));
}

void AuxWindows::showKeys()
{
    if (!m_shuttingDown)
        showOverTable(ensure(m_keys, m_sounds, m_table));
}

void AuxWindows::closeAll()
{
    // Set first, so the records window's closed signal cannot show the table again during the
    // shutdown.
    m_shuttingDown = true;
    for (QWidget *window : {static_cast<QWidget *>(m_records), static_cast<QWidget *>(m_rules),
                            static_cast<QWidget *>(m_developers), static_cast<QWidget *>(m_keys)}) {
        if (window)
            window->close();
    }
}
