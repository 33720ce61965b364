/*
 * Holds the table's two colour sets and the contrast arithmetic used to check or adjust them. The
 * looks are built as plain values, and apply() pushes one onto a table widget's palette and its
 * labels' palettes. labelText ties each known label objectName to one of the look's text fields.
 * contrastRatio, paintedOver and readableOn work on RGB values and always return opaque colours.
 */
#include "tablelook.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

TableLook TableLook::normal()
{
    TableLook look;
    look.table = QColor(0, 128, 0);
    look.bankerText = QColor(255, 0, 0);
    look.playerText = QColor(0, 0, 192);
    look.figureText = QColor(255, 255, 0);
    look.resultText = QColor(0, 0, 0);
    look.focusFrame = QColor(255, 255, 160);
    look.moveHighlight = QColor(0, 255, 255);
    look.hintBackground = QColor(0, 0, 0, 150);
    look.hintText = QColor(255, 255, 255);
    look.hintAccent = QColor(0, 255, 255);
    return look;
}

TableLook TableLook::highContrast()
{
    TableLook look;
    look.table = QColor(0, 64, 0);
    look.bankerText = QColor(255, 180, 140);
    look.playerText = QColor(160, 208, 255);
    look.figureText = QColor(255, 255, 0);
    look.resultText = QColor(255, 255, 255);
    look.focusFrame = QColor(255, 255, 255);
    look.moveHighlight = QColor(0, 255, 255);
    // Opaque, so the lines do not depend on what the cloth shows through.
    look.hintBackground = QColor(0, 0, 0);
    look.hintText = QColor(255, 255, 255);
    look.hintAccent = QColor(0, 255, 255);
    return look;
}

// Scans the fixed table linearly, so an unknown name costs one pass and yields an invalid colour.
QColor TableLook::labelText(QStringView objectName) const
{
    struct Entry
    {
        QStringView name;
        QColor TableLook::*colour;
    };
    // Maps names to pointer-to-member fields, so the same table serves either look without copying
    // colours.
    static constexpr Entry Labels[] = {
        {u"Label1", &TableLook::bankerText},  {u"Label5", &TableLook::bankerText},
        {u"Label4", &TableLook::bankerText},  {u"Label2", &TableLook::playerText},
        {u"Label9", &TableLook::playerText},  {u"Label11", &TableLook::playerText},
        {u"Label12", &TableLook::playerText}, {u"Label13", &TableLook::playerText},
        {u"Label8", &TableLook::figureText},  {u"Label14", &TableLook::figureText},
        {u"Label6", &TableLook::resultText},  {u"Label7", &TableLook::resultText},
        {u"gameNumber", &TableLook::resultText},
    };
    for (const Entry &entry : Labels) {
        if (entry.name == objectName)
            return this->*entry.colour;
    }
    // A default QColor is invalid, which apply() reads as "leave this label's text colour alone".
    return {};
}

void TableLook::apply(QWidget *tableWidget) const
{
    // Only Window is set on the table widget, so its other palette roles stay as inherited.
    QPalette cloth = tableWidget->palette();
    cloth.setColor(QPalette::Window, table);
    tableWidget->setPalette(cloth);
    // The deck and the opaque labels fill with their own Window colour.
    for (QLabel *label : tableWidget->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, table);
        const QColor text = labelText(label->objectName());
        // For unknown labels, WindowText stays as it was, while Window still takes the cloth
        // colour.
        if (text.isValid())
            palette.setColor(QPalette::WindowText, text);
        label->setPalette(palette);
    }
}

namespace {

double relativeLuminance(const QColor &colour)
{
    // Converts one sRGB channel in 0..1 to linear light, as in the WCAG relative luminance, e.g.
    // 1.0 stays 1.0 and 0.0 stays 0.0.
    const auto linear = [](float channel) {
        const double c = channel;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    // Green weighs most, so pure white gives 1.0 and pure black 0.0.
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

int blend(int from, int to, double share)
{
    // share 0 gives from, share 1 gives to, e.g. from 0 to 255 at 0.5 gives lround(127.5) = 128.
    return static_cast<int>(std::lround(from + (to - from) * share));
}

QColor blended(const QColor &from, const QColor &to, double share)
{
    // Built from three ints, so the result is opaque whatever the inputs' alpha.
    return QColor(blend(from.red(), to.red(), share), blend(from.green(), to.green(), share),
                  blend(from.blue(), to.blue(), share));
}

} // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // Adding 0.05 to both keeps the ratio finite; white against black gives 1.05 / 0.05 = 21,
    // equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor paintedOver(const QColor &top, const QColor &below)
{
    // Alpha is the blend share, e.g. white at alpha 0.5 over black gives (128, 128, 128); the
    // result is opaque.
    return blended(below.toRgb(), top.toRgb(), top.alphaF());
}

QColor readableOn(const QColor &text, const QColor &background, double minimumRatio)
{
    const QColor from = text.toRgb();
    const QColor white(255, 255, 255), black(0, 0, 0);
    // Picks whichever of white or black contrasts more with the background; on a tie, white.
    const QColor towards =
        contrastRatio(white, background) >= contrastRatio(black, background) ? white : black;
    // Blending is not monotonic in contrast when the text starts on the far
    // side of the background, so the steps go up from no change at all.
    for (int step = 0; step <= 255; ++step) {
        // Step 0 is the text unchanged, so text that already passes comes back as given; 256 steps
        // cover the whole way to the extreme.
        const QColor candidate = blended(from, towards, step / 255.0);
        if (contrastRatio(candidate, background) >= minimumRatio)
            return candidate;
    }
    // Reached only when even pure white or black falls short of minimumRatio against this
    // background.
    return towards;
}
