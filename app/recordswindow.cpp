/*
 * Shows the best-ten table: a heading and, for each row, a name label and a right-aligned score
 * label at fixed twip rectangles. showTable stores the table it shows, so that retranslate can
 * draw it again in a new language. clearTable drops the stored table and empties the rows. Every
 * path ends in describeRows, which gives each label an accessible name built from its place and
 * its current text.
 */
#include "recordswindow.h"

#include "backbutton.h"
#include "fonts.h"
#include "recordsdesk.h"
#include "recordstable.h"

#include <QLabel>

RecordsWindow::RecordsWindow(SoundSystem &sounds, QWidget *parent)
    : BackWindow(QStringLiteral("Form2"), QStringLiteral("Рекорди"), {4815, 5250},
                 CloseSound::None, sounds, parent, Qt::Window)
{
    m_heading = addLabel(QStringLiteral("Label3"), QStringLiteral("Найкраща десятка:"),
             twips::rect(360, 240, 3975, 495), fonts::window(QStringLiteral("Arial"), 18, true, true),
             QColor(255, 255, 0), Qt::AlignHCenter);

    const QFont nameFont = fonts::window(QStringLiteral("Arial"), 12, true, true);
    const QFont scoreFont = fonts::window(QStringLiteral("Arial"), 12, true, false);
    for (int k = 0; k < Rows; ++k) {
        // Rows start at 840 twips and sit 360 apart; for example, row 2 has its top at 1560.
        const int top = 840 + 360 * k;
        m_names[k] = addLabel(QStringLiteral("Label1_%1").arg(k), {}, twips::rect(360, top, 3135, 255),
                              nameFont, QColor(0, 0, 255));
        m_scores[k] = addLabel(QStringLiteral("Label2_%1").arg(k), {}, twips::rect(3600, top, 855, 255),
                               scoreFont, QColor(255, 0, 0), Qt::AlignRight);
        // A long name stays on its row rather than wrapping out of sight.
        m_names[k]->setWordWrap(false);
        m_scores[k]->setWordWrap(false);
    }

    placeBackButton(twips::rect(1560, 4560, 1695, 495));
    retranslate();
}

void RecordsWindow::retranslate()
{
    setWindowTitle(tr("Рекорди"));
    m_heading->setText(tr("Найкраща десятка:"));
    // Redrawing from the stored table translates the anonymous name again. With no table, only the
    // accessible names need redoing.
    if (m_shown)
        showTable(*m_shown);
    else
        describeRows();
}

void RecordsWindow::showTable(const RecordsTable &table)
{
    m_shown = table;
    for (std::size_t k = 0; k < Rows; ++k) {
        // The file keeps the default name in Ukrainian whatever the language;
        // only its showing is translated.
        const QString &name = table.names[k];
        // Only the exact stored anonymous name is swapped for its translation; any other name is
        // shown as written.
        m_names[k]->setText(name == RecordsDesk::AnonymousName ? tr("Анонім") : name);
        m_scores[k]->setText(QString::number(table.scores[k]));
    }
    describeRows();
}

void RecordsWindow::clearTable()
{
    m_shown.reset();
    for (int k = 0; k < Rows; ++k) {
        m_names[k]->clear();
        m_scores[k]->clear();
    }
    describeRows();
}

void RecordsWindow::describeRows()
{
    for (std::size_t k = 0; k < Rows; ++k) {
        // Places count from 1, so k = 0 reads as place 1.
        const QString place = tr("Місце %1").arg(k + 1);
        const QString name = m_names[k]->text();
        const QString score = m_scores[k]->text();
        // A row with neither name nor score is announced as empty instead of being read as blank.
        if (name.isEmpty() && score.isEmpty()) {
            m_names[k]->setAccessibleName(tr("%1: немає").arg(place));
            m_scores[k]->setAccessibleName(tr("%1, очки: немає").arg(place));
            continue;
        }
        // A row that has a score but an empty name is announced with a "without a name" phrase in
        // place of the name.
        m_names[k]->setAccessibleName(place + QStringLiteral(": ") + (name.isEmpty() ? tr("без імені") : name));
        m_scores[k]->setAccessibleName(tr("%1, очки: %2").arg(place, score));
    }
}
