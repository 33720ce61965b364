/*
 * Draws the player's hint as a rounded plate of text lines on the table. showHint turns points and
 * odds figures into translated lines, marking the bust line and the better-move line as accented.
 * setLines stores the lines, names them for screen readers and asks for a repaint. The font is the
 * largest size, from 14 down to 11 pixels times the zoom, at which the widest lines the panel
 * could ever hold fit the widget, so the text keeps one size from one hint to the next. The last
 * hint is remembered so that a language change can rebuild its lines.
 */
#include "hintpanel.h"

#include "accessiblerole.h"
#include "fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int PaddingX = 8;
constexpr int PaddingY = 4;
constexpr qreal CornerRadius = 8;
constexpr int LargestPixels = 14;
constexpr int SmallestPixels = 11;

// Bold throughout, so that any line may be an accented one.
QSize plateSize(const QStringList &lines, const QFont &font, qreal zoom)
{
    // Padding follows the zoom: at zoom 1.5, the 8 and 4 pixels become 12 and 6.
    const int paddingX = int(std::lround(PaddingX * zoom)), paddingY = int(std::lround(PaddingY * zoom));
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Width is the widest bold line plus padding on both sides. Height is the line count times the
    // line spacing, plus padding above and below.
    return {width + 2 * paddingX, int(lines.size()) * metrics.lineSpacing() + 2 * paddingY};
}

} // namespace

QString HintPanel::chancesLine(const QString &move, const std::array<int, 3> &perCent)
{
    return tr("%1: виграш %2 % · нічия %3 % · програш %4 %")
        .arg(move, QString::number(perCent[0]), QString::number(perCent[1]), QString::number(perCent[2]));
}

// The widest lines the panel can ever hold in the language now: the font is
// chosen for them, so it does not change size from one hint to the next.
QStringList HintPanel::widestLines()
{
    // A hundred in every share gives the longest numbers a percent line can hold.
    const std::array<int, 3> full{100, 100, 100};
    return {
        tr("Очки: %1 — Перебір!").arg(30),
        tr("Перебір наступною картою: %1 %").arg(100),
        chancesLine(tr("Досить"), full),
        chancesLine(tr("Тягнути"), full),
        tr("Краще: тягнути"),
    };
}

HintPanel::HintPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("hintPanel"));
    accessiblerole::give<HintPanel, QAccessible::StaticText>();
    // A picture on the table, not a control.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

std::array<int, 3> HintPanel::wholePerCents(const odds::Chances &chances)
{
    const std::array<double, 3> shares{std::max(chances.win, 0.0), std::max(chances.draw, 0.0),
                                       std::max(chances.lose, 0.0)};
    const double total = shares[0] + shares[1] + shares[2];
    std::array<int, 3> perCent{};
    // Zero or negative shares, or a NaN total, give three zeros instead of a division by zero.
    if (!(total > 0))
        return perCent;

    std::array<double, 3> remainder{};
    int left = 100;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const double exact = shares[i] * 100.0 / total;
        perCent[i] = static_cast<int>(std::floor(exact));
        remainder[i] = exact - perCent[i];
        left -= perCent[i];
    }
    // Hands out the points that flooring lost, largest remainder first. For shares 1, 1, 1 each
    // exact value is 33.33 and floors to 33, leaving 1 point. max_element picks the first of the
    // equal remainders, so the result is 34, 33, 33.
    for (; left > 0; --left) {
        const auto largest = static_cast<std::size_t>(
            std::max_element(remainder.begin(), remainder.end()) - remainder.begin());
        ++perCent[largest];
        // A remainder of -1 keeps a share that already gained a point from gaining another.
        remainder[largest] = -1;
    }
    return perCent;
}

void HintPanel::showHint(int playerPoints, const std::optional<odds::Figures> &figures)
{
    // The inputs are stored before the lines are built, so changeEvent can rebuild them in a new
    // language.
    m_shown = Hint{playerPoints, figures};
    QStringList lines;
    QList<int> accented;
    if (playerPoints > 21) {
        accented << int(lines.size());
        lines << tr("Очки: %1 — Перебір!").arg(playerPoints);
    } else {
        lines << tr("Очки: %1").arg(playerPoints);
    }

    if (!figures) {
        lines << tr("Підказки недоступні для цієї колоди");
        setLines(lines, accented);
        return;
    }

    // The bust chance is clamped to 0..1 before rounding, so 0.376 shows as 38 % and a value above
    // 1 as 100 %.
    const long bust = std::lround(std::clamp(figures->bustNext, 0.0, 1.0) * 100.0);
    lines << tr("Перебір наступною картою: %1 %").arg(bust);
    lines << chancesLine(tr("Досить"), wholePerCents(figures->stand));
    // The drawing chances appear only when the figures carry them. Without them, the better-move
    // line reads as standing.
    if (figures->draw)
        lines << chancesLine(tr("Тягнути"), wholePerCents(*figures->draw));
    // The better-move line is always the last one and always accented.
    accented << int(lines.size());
    lines << (figures->draw && figures->best == odds::Move::Draw ? tr("Краще: тягнути") : tr("Краще: досить"));
    setLines(lines, accented);
}

void HintPanel::clear()
{
    m_shown.reset();
    setLines({}, {});
}

void HintPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Only a hint on show is rebuilt; a cleared panel stays empty.
        if (m_shown)
            showHint(m_shown->playerPoints, m_shown->figures);
        update(); // the font may change with the widest lines
    }
    QWidget::changeEvent(event);
}

void HintPanel::setLines(QStringList lines, QList<int> accentLines)
{
    // Equal lines and accents skip the renaming and the repaint.
    if (lines == m_lines && accentLines == m_accentLines)
        return;
    m_lines = std::move(lines);
    m_accentLines = std::move(accentLines);
    // The lines are its text to screen readers, the better move among them.
    setAccessibleName(m_lines.isEmpty() ? QString() : tr("Підказка"));
    setAccessibleDescription(m_lines.join(QStringLiteral(". ")));
    update();
}

void HintPanel::setColours(const QColor &background, const QColor &text, const QColor &accent)
{
    m_background = background;
    m_text = text;
    m_accent = accent;
    update();
}

QRect HintPanel::plateRect() const
{
    if (m_lines.isEmpty())
        return {};
    return QRect(QPoint(0, 0), plateSize(m_lines, textFont(), m_zoom));
}

QFont HintPanel::textFont() const
{
    // At zoom 1 the sizes tried run 14, 13, 12. If none fits, the loop ends on 11 without checking
    // it, and 11 is used.
    const int smallest = int(std::lround(SmallestPixels * m_zoom));
    int pixels = int(std::lround(LargestPixels * m_zoom));
    for (; pixels > smallest; --pixels) {
        const QSize needed = plateSize(widestLines(), fonts::hint(pixels, false), m_zoom);
        if (needed.width() <= width() && needed.height() <= height())
            break;
    }
    return fonts::hint(pixels, false);
}

QSize HintPanel::sizeHint() const
{
    // The size the widest lines need at the largest font, so a widget given this size keeps the
    // largest font.
    return plateSize(widestLines(), fonts::hint(int(std::lround(LargestPixels * m_zoom)), false), m_zoom);
}

void HintPanel::setZoom(qreal zoom)
{
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    update();
}

void HintPanel::paintEvent(QPaintEvent *)
{
    if (m_lines.isEmpty())
        return;

    const QFont font = textFont();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    // The plate covers only the current lines, not the whole widget, so a short hint draws a
    // smaller plate in the top-left corner.
    painter.drawRoundedRect(QRectF(QPoint(0, 0), plateSize(m_lines, font, m_zoom)), CornerRadius * m_zoom,
                            CornerRadius * m_zoom);

    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Bold metrics set the spacing for every line, as plateSize measures them, so plain and
    // accented lines step down alike.
    int baseline = int(std::lround(PaddingY * m_zoom)) + metrics.ascent();
    for (int i = 0; i < m_lines.size(); ++i) {
        const bool accent = m_accentLines.contains(i);
        painter.setFont(accent ? bold : font);
        painter.setPen(accent ? m_accent : m_text);
        painter.drawText(QPoint(int(std::lround(PaddingX * m_zoom)), baseline), m_lines[i]);
        baseline += metrics.lineSpacing();
    }
}
