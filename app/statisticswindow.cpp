/*
 * Builds a modal window that shows the play history from a StatisticsSource as captioned figures
 * and two charts, or a line saying why there are none. The constructor lays out every widget once.
 * refresh() then reads the summary again on each non-spontaneous showing and on each
 * retranslation, and hands it to showSummary or showUnavailable. Those two switch the widgets
 * collected in m_summaryWidgets against the two unavailable labels, and set m_available, which the
 * reset and export commands check first. Figures are found by name in m_figures, so the names in
 * the row tables must match the names showSummary passes to setFigure. Chart colours are worked
 * out again from the window background whenever the palette changes.
 */
#include "statisticswindow.h"

#include "fonts.h"
#include "messagetext.h"

#include "backbutton.h"
#include "dialogs.h"
#include "pointschart.h"
#include "pursechart.h"
#include "statistics.h"
#include "statisticssource.h"
#include "tablelook.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>

#include <span>

namespace {

// Cyan is used for the heading and chart titles, Yellow for figure values and the unavailable
// line, and White for captions and the reason text. The last two are also the starting colours for
// the charts.
const QColor Cyan(0, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor White(255, 255, 255);

// Shown where a figure has no value yet. setFigure compares against this exact string so that a
// screen reader says "немає" instead of the dash.
const QString NoFigure = QStringLiteral("—");

// Charts are lines and bars, not text: 3:1 would do, high contrast asks more.
constexpr double ChartRatio = 3.0;
constexpr double HighContrastChartRatio = 7.0;

// Rounds to a whole percent, so 146 of 304 gives 48.03 and then "48 %". whole must be above zero;
// both callers check this before calling.
QString share(int part, int whole)
{
    return QStringLiteral("%1 %").arg(qRound(100.0 * part / whole));
}

// "146 (48 %)", or the bare count while there is nothing to share.
QString countAndShare(int part, int whole)
{
    return whole > 0 ? QStringLiteral("%1 (%2)").arg(part).arg(share(part, whole)) : QString::number(part);
}

// A figure: its objectName, its caption and what a screen reader says before its value.
struct Row
{
    // Serves as the value label's objectName, as the caption's objectName once "Caption" is
    // appended, and as the key in m_figures. It must also match the string showSummary passes to
    // setFigure.
    const char16_t *name;
    const char *caption;
    const char *spoken;
    // An indented caption goes in grid column 1, under the caption of the row above. A
    // non-indented caption spans columns 0 and 1.
    bool indented;
};
// Each table's order is the order of its grid rows, top to bottom.
constexpr Row GameRows[] = {
    {u"gamesPlayed",
     QT_TRANSLATE_NOOP("StatisticsWindow", "Ігор зіграно:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Ігор зіграно"), false},
    {u"gamesWon",
     QT_TRANSLATE_NOOP("StatisticsWindow", "виграно:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Ігор виграно"), true},
    {u"gamesLost",
     QT_TRANSLATE_NOOP("StatisticsWindow", "програно:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Ігор програно"), true},
    {u"roundsWon",
     QT_TRANSLATE_NOOP("StatisticsWindow", "Раундів виграно:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Раундів виграно"), false},
    {u"roundsDrawn",
     QT_TRANSLATE_NOOP("StatisticsWindow", "внічию:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Раундів внічию"), true},
    {u"roundsLost",
     QT_TRANSLATE_NOOP("StatisticsWindow", "програно:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Раундів програно"), true},
};
constexpr Row RecordRows[] = {
    {u"longestWinningStreak",
     QT_TRANSLATE_NOOP("StatisticsWindow", "Найдовша серія виграних раундів:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Найдовша серія виграних раундів"), false},
    {u"longestLosingStreak",
     QT_TRANSLATE_NOOP("StatisticsWindow", "Найдовша серія програних раундів:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Найдовша серія програних раундів"), false},
    {u"biggestPotWon",
     QT_TRANSLATE_NOOP("StatisticsWindow", "Найбільший виграний банк:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Найбільший виграний банк"), false},
    {u"bestRecordScore",
     QT_TRANSLATE_NOOP("StatisticsWindow", "Найкращий результат:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Найкращий результат"), false},
    {u"matchedDecisions",
     QT_TRANSLATE_NOOP("StatisticsWindow", "Збіг із кращим ходом:"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Збіг із кращим ходом"), false},
};

// Uses the Documents folder, or the home folder when Documents is empty or does not exist. The
// file name goes through tr(), so a translation can rename it.
QString suggestedCsvPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(StatisticsWindow::tr("статистика-21.csv"));
}

// The default asker. setSaveFileAsker puts it back when it is given an empty function.
QString usualSaveFileAsker(QWidget *parent, const QString &title, const QString &suggestedPath,
                           const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggestedPath, filter);
}

} // namespace

// The source reports its own problems through FileStatus, so no reason function is needed here.
StatisticsWindow::StatisticsWindow(StatisticsSource &source, SoundSystem &sounds, QWidget *parent)
    : StatisticsWindow(&source, {}, sounds, parent)
{
}

// The same sentence is returned at every refresh, whatever the language.
StatisticsWindow::StatisticsWindow(const QString &unavailableReason, SoundSystem &sounds, QWidget *parent)
    : StatisticsWindow(nullptr, [unavailableReason] { return unavailableReason; }, sounds, parent)
{
}

// The text is worded inside the lambda, so each refresh follows the current language. A missing
// file reads as no rounds played rather than as a file problem.
StatisticsWindow::StatisticsWindow(const FileStatus &problem, SoundSystem &sounds, QWidget *parent)
    : StatisticsWindow(
          nullptr,
          [problem] {
              return problem.problem == FileProblem::Missing ? tr("Ще не зіграно жодного раунду.")
                                                             : fileProblemText(problem);
          },
          sounds, parent)
{
}

// Every public constructor ends here. With a null source, refresh always shows the unavailable
// state.
StatisticsWindow::StatisticsWindow(StatisticsSource *source, std::function<QString()> unavailableReason,
                                   SoundSystem &sounds, QWidget *parent)
    : BackWindow(QStringLiteral("statisticsWindow"), QString(), {11400, 7800}, CloseSound::None, sounds, parent,
                 Qt::Dialog)
    , m_source(source)
    , m_givenReason(std::move(unavailableReason))
    , m_messageBox(dialogs::messageBox)
    , m_askSaveFile(usualSaveFileAsker)
    , m_lastCsvPath(suggestedCsvPath())
{
    setWindowModality(Qt::ApplicationModal);

    const QFont headingFont = fonts::window(QStringLiteral("Arial"), 14.25, true, true);
    const QFont chartTitleFont = fonts::window(QStringLiteral("Arial"), 11, true, true);
    const QFont chartFont = fonts::window(QStringLiteral("Arial"), 10, false, false);

    QLabel *heading = addLabel(QStringLiteral("heading"), QString(), {}, headingFont, Cyan, Qt::AlignHCenter);
    heading->setWordWrap(false);

    // Laid out rather than placed, as in the keys window: the figures keep
    // their whole width whatever font stands in for Arial.
    auto *games = new QGridLayout;
    games->setHorizontalSpacing(12);
    games->setVerticalSpacing(4);
    // Reserves room for a five-digit count with a full percentage, so the window never grows as
    // counts rise.
    const QString widestCount = QStringLiteral("88888 (100 %)");
    // Column 0 is the indent of the parts of a line under the one they
    // belong to; a caption that is not indented spans it.
    auto fill = [this](QGridLayout *grid, const auto &rows, const QString &widestValue) {
        int row = 0;
        for (const Row &r : rows) {
            // addFigure creates and registers both labels. retranslate later finds the caption by
            // the same name.
            auto [caption, value] = addFigure(QString::fromUtf16(r.name), widestValue);
            if (r.indented)
                grid->addWidget(caption, row, 1);
            else
                grid->addWidget(caption, row, 0, 1, 2);
            grid->addWidget(value, row, 2);
            ++row;
        }
        // Two average characters of width make the indent for the indented captions.
        grid->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 2);
        // A stretching row under the last figure keeps the rows packed at the top when the other
        // column is taller.
        grid->setRowStretch(row, 1);
    };
    fill(games, GameRows, widestCount);
    auto *records = new QGridLayout;
    records->setHorizontalSpacing(12);
    records->setVerticalSpacing(4);
    // The widest record has the form of matchedDecisions, "100 % (n з n)".
    fill(records, RecordRows, QStringLiteral("100 % (88888 з 88888)"));

    auto *figures = new QHBoxLayout;
    figures->setSpacing(32);
    figures->addLayout(games);
    figures->addLayout(records);
    figures->addStretch(1);

    m_unavailable = addLabel(QStringLiteral("unavailable"), QString(), {},
                             fonts::window(QStringLiteral("Arial"), 12, true, false), Yellow);
    m_unavailable->setWordWrap(false);
    m_unavailableWords = addLabel(QStringLiteral("unavailableReason"), {}, {},
                                  fonts::window(QStringLiteral("Arial"), 12, false, false), White);
    // Wide enough that a long reason wraps into a few full lines.
    m_unavailableWords->setMinimumWidth(m_unavailableWords->fontMetrics().averageCharWidth() * 60);

    m_purseChart = new PurseChart(this);
    m_pointsChart = new PointsChart(this);
    // The title label and the chart both join m_summaryWidgets, so they hide and show together
    // with the figures.
    auto chartColumn = [&](QWidget *chart, const QString &name) {
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        QLabel *label = addLabel(name, QString(), {}, chartTitleFont, Cyan);
        label->setWordWrap(false);
        chart->setFont(chartFont);
        column->addWidget(label);
        column->addWidget(chart);
        m_summaryWidgets << label << chart;
        return column;
    };
    auto *charts = new QHBoxLayout;
    charts->setSpacing(24);
    charts->addLayout(chartColumn(m_purseChart, QStringLiteral("purseChartTitle")));
    charts->addLayout(chartColumn(m_pointsChart, QStringLiteral("pointsChartTitle")));

    m_reset = new QPushButton(this);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    connect(m_reset, &QPushButton::clicked, this, &StatisticsWindow::resetStatistics);
    m_export = new QPushButton(this);
    m_export->setObjectName(QStringLiteral("exportButton"));
    connect(m_export, &QPushButton::clicked, this, &StatisticsWindow::exportStatistics);
    // The buttons are hidden with the figures, so an unavailable window offers neither command.
    m_summaryWidgets << m_reset << m_export;

    BackButton *back = backButton();
    back->setFixedSize(back->sizeHint());
    setTabOrder(m_reset, m_export);
    setTabOrder(m_export, back);

    // The back button in the middle, as in the other windows; the two
    // commands on the left.
    auto *commands = new QHBoxLayout;
    commands->setSpacing(8);
    commands->addWidget(m_reset);
    commands->addWidget(m_export);
    commands->addStretch(1);
    auto *buttons = new QGridLayout;
    // Columns 0 and 2 stretch equally, which keeps the back button in column 1 centred whatever
    // width the commands take.
    buttons->setColumnStretch(0, 1);
    buttons->setColumnStretch(2, 1);
    buttons->addLayout(commands, 0, 0, Qt::AlignVCenter);
    buttons->addWidget(back, 0, 1, Qt::AlignCenter);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(16, 12, 16, 12);
    page->setSpacing(12);
    page->addWidget(heading);
    page->addLayout(figures);
    page->addWidget(m_unavailable);
    page->addWidget(m_unavailableWords);
    page->addLayout(charts);
    page->addLayout(buttons);
    // The window takes the size its lines need, known before it is first
    // shown so that it can be centred over the table.
    page->setSizeConstraint(QLayout::SetFixedSize);

    // retranslate ends in refresh. So when the constructor returns, the window already shows
    // either the summary or the reason.
    colourCharts();
    retranslate();
    // Activating the layout now fixes the window size before the first showing, so the window can
    // be centred.
    page->activate();
}

void StatisticsWindow::retranslate()
{
    setWindowTitle(title());
    findChild<QLabel *>(QStringLiteral("heading"))->setText(title());
    // Goes through the same two tables that fill used, so each findChild meets a label created in
    // the constructor.
    for (const auto &rows : {std::span<const Row>(GameRows), std::span<const Row>(RecordRows)}) {
        for (const Row &r : rows) {
            const QString name = QString::fromUtf16(r.name);
            findChild<QLabel *>(name + QStringLiteral("Caption"))->setText(tr(r.caption));
            // Only stored here. setFigure puts it into the accessible name at the refresh that
            // follows.
            m_figures[name].spoken = tr(r.spoken);
        }
    }
    m_unavailable->setText(tr("Статистика недоступна."));
    findChild<QLabel *>(QStringLiteral("purseChartTitle"))->setText(tr("Гроші Гравця в останній грі"));
    findChild<QLabel *>(QStringLiteral("pointsChartTitle"))->setText(tr("Виграні раунди за очками Гравця"));
    m_reset->setText(tr("Скинути…"));
    m_reset->setAccessibleDescription(tr("Видалити всі записи статистики"));
    m_export->setText(tr("Експорт CSV…"));
    m_export->setAccessibleDescription(tr("Записати всі раунди у файл CSV"));
    // The figures' spoken names and a reason are words too.
    refresh();
}

QString StatisticsWindow::title() { return tr("Статистика"); }

std::pair<QLabel *, QLabel *> StatisticsWindow::addFigure(const QString &name, const QString &widestValue)
{
    const QFont captionFont = fonts::window(QStringLiteral("Arial"), 12, false, false);
    const QFont valueFont = fonts::window(QStringLiteral("Arial"), 12, true, false);
    QLabel *captionLabel = addLabel(name + QStringLiteral("Caption"), QString(), {}, captionFont, White);
    QLabel *value = addLabel(name, {}, {}, valueFont, Yellow);
    captionLabel->setWordWrap(false);
    value->setWordWrap(false);
    // Room for large figures from the start, so the window keeps its size.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(widestValue));
    // The spoken name starts empty; retranslate fills it in before the first refresh.
    m_figures.insert(name, {value, QString()});
    m_summaryWidgets << captionLabel << value;
    return {captionLabel, value};
}

void StatisticsWindow::setMessageBox(MessageBox messageBox)
{
    m_messageBox = messageBox ? std::move(messageBox) : MessageBox(dialogs::messageBox);
}

void StatisticsWindow::setSaveFileAsker(SaveFileAsker askSaveFile)
{
    m_askSaveFile = askSaveFile ? std::move(askSaveFile) : SaveFileAsker(usualSaveFileAsker);
}

void StatisticsWindow::setClearer(Clearer clear)
{
    // An empty Clearer makes resetStatistics call m_source->clear() instead.
    m_clear = std::move(clear);
}

void StatisticsWindow::refresh()
{
    if (!m_source) {
        // With no reason function, the reason is empty. Only "Статистика недоступна." is then
        // shown, and the reason label stays hidden.
        showUnavailable(m_givenReason ? m_givenReason() : QString());
        return;
    }
    statistics::Summary summary;
    const FileStatus status = m_source->summary(summary);
    // A read that fails now turns an available window back to unavailable, with the problem in
    // words.
    if (!status.ok()) {
        showUnavailable(fileProblemText(status));
        return;
    }
    showSummary(summary);
}

void StatisticsWindow::showSummary(const statistics::Summary &summary)
{
    m_available = true;
    m_unavailableReason.clear();
    // Each round outcome is shared over all rounds. For example, 146 won, 20 drawn and 138 lost
    // make 304 rounds, shown as "146 (48 %)", "20 (7 %)" and "138 (45 %)". With no rounds, bare
    // counts are shown.
    const int rounds = summary.roundsWon + summary.roundsDrawn + summary.roundsLost;
    setFigure(QStringLiteral("gamesPlayed"), QString::number(summary.gamesPlayed));
    setFigure(QStringLiteral("gamesWon"), QString::number(summary.gamesWon));
    setFigure(QStringLiteral("gamesLost"), QString::number(summary.gamesLost));
    setFigure(QStringLiteral("roundsWon"), countAndShare(summary.roundsWon, rounds));
    setFigure(QStringLiteral("roundsDrawn"), countAndShare(summary.roundsDrawn, rounds));
    setFigure(QStringLiteral("roundsLost"), countAndShare(summary.roundsLost, rounds));
    setFigure(QStringLiteral("longestWinningStreak"), QString::number(summary.longestWinningStreak));
    setFigure(QStringLiteral("longestLosingStreak"), QString::number(summary.longestLosingStreak));
    // A biggest pot of 0 means no pot was won, so the dash is shown.
    setFigure(QStringLiteral("biggestPotWon"),
              summary.biggestPotWon > 0 ? QString::number(summary.biggestPotWon) : NoFigure);
    setFigure(QStringLiteral("bestRecordScore"),
              summary.bestRecordScore ? QString::number(*summary.bestRecordScore) : NoFigure);
    // For example, 30 matched out of 40 decisions reads "75 % (30 з 40)". With no decisions, the
    // dash is shown and share is never called with a zero whole.
    setFigure(QStringLiteral("matchedDecisions"),
              summary.decisions > 0 ? tr("%1 (%2 з %3)")
                                          .arg(share(summary.matchedDecisions, summary.decisions))
                                          .arg(summary.matchedDecisions)
                                          .arg(summary.decisions)
                                    : NoFigure);
    m_purseChart->setPurse(summary.lastGamePurse);
    m_pointsChart->setShares(summary.byPlayerPoints);

    m_unavailable->hide();
    m_unavailableWords->hide();
    // Every widget in the list is shown, including the charts, their titles and both buttons.
    for (QWidget *widget : std::as_const(m_summaryWidgets))
        widget->show();
}

void StatisticsWindow::setFigure(const QString &name, const QString &value)
{
    const Figure &figure = m_figures[name];
    figure.value->setText(value);
    // The accessible name reads, for example, "Ігор зіграно: 12".
    figure.value->setAccessibleName(figure.spoken + QStringLiteral(": ")
                                    + (value == NoFigure ? tr("немає") : value));
}

void StatisticsWindow::showUnavailable(const QString &reason)
{
    // The reason is kept for unavailableReason() as well as being shown.
    m_available = false;
    m_unavailableReason = reason;
    for (QWidget *widget : std::as_const(m_summaryWidgets))
        widget->hide();
    m_unavailable->show();
    m_unavailableWords->setText(reason);
    // The reason label only takes space when there is a reason. The main label's accessible name
    // carries both sentences, so a screen reader hears them together.
    m_unavailableWords->setVisible(!reason.isEmpty());
    m_unavailable->setAccessibleName(reason.isEmpty() ? m_unavailable->text()
                                                      : m_unavailable->text() + QLatin1Char(' ') + reason);
}

void StatisticsWindow::resetStatistics()
{
    // m_available is set only after a successful read from a source, so the m_source->clear() call
    // below always has a source.
    if (!m_available)
        return;
    // Uses the question form (the last argument is true); anything other than Yes leaves the
    // statistics untouched.
    if (m_messageBox(this, tr("Скинути всю статистику? Цю дію не можна скасувати."), title(), true)
        != dialogs::Answer::Yes)
        return;
    // A set clearer takes precedence over the source's own clear().
    const FileStatus status = m_clear ? m_clear() : m_source->clear();
    if (status.ok())
        Q_EMIT statisticsCleared();
    else
        m_messageBox(this, tr("Не вдалося скинути статистику: %1").arg(fileProblemWords(status)), title(), false);
    // Refreshes after success and after failure alike, so the window shows whatever the source now
    // holds.
    refresh();
}

void StatisticsWindow::exportStatistics()
{
    // An unavailable window may have no source to export from.
    if (!m_available)
        return;
    const QString path = m_askSaveFile(this, tr("Експорт статистики"), m_lastCsvPath, QStringLiteral("CSV (*.csv)"));
    // An empty path means the player cancelled.
    if (path.isEmpty())
        return;
    // Remembered before the export is tried, so the next dialog offers this path even after a
    // failure.
    m_lastCsvPath = path;
    const FileStatus status = m_source->exportCsv(path);
    if (!status.ok())
        m_messageBox(this, tr("Не вдалося експортувати статистику: %1").arg(fileProblemWords(status)),
                     tr("Експорт статистики"), false);
}

void StatisticsWindow::showEvent(QShowEvent *event)
{
    // Not when the window manager merely shows it again.
    if (!event->spontaneous())
        refresh();
    // The base handler still runs for spontaneous showings.
    BackWindow::showEvent(event);
}

void StatisticsWindow::changeEvent(QEvent *event)
{
    // High contrast comes as a new palette for the window.
    if (event->type() == QEvent::PaletteChange)
        colourCharts();
    // Every change event is passed on to the base class, palette or not.
    BackWindow::changeEvent(event);
}

void StatisticsWindow::colourCharts()
{
    // The charts are created part way through the constructor; until then this does nothing.
    if (!m_purseChart || !m_pointsChart)
        return;
    const QColor background = palette().color(QPalette::Window);
    // Chart lines need a 3:1 contrast with the background normally and 7:1 under high contrast.
    const double ratio = isHighContrast() ? HighContrastChartRatio : ChartRatio;
    for (QWidget *chart : {static_cast<QWidget *>(m_purseChart), static_cast<QWidget *>(m_pointsChart)}) {
        QPalette pal = chart->palette();
        // The line colour starts from White and the highlight from Yellow. Each goes to readableOn
        // with the window background and the ratio chosen above.
        pal.setColor(QPalette::WindowText, readableOn(White, background, ratio));
        pal.setColor(QPalette::Highlight, readableOn(Yellow, background, ratio));
        chart->setPalette(pal);
    }
}
