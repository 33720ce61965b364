/*
 * Builds each of the program's fonts from a list of families, a size and bold and italic flags.
 * face sets the families in order of preference with a sans-serif hint, so that Qt tries each in
 * turn before falling back. The table's fonts take sizes in pixels to stay matched to its layout,
 * while window() takes a single family and a size in points.
 */
#include "fonts.h"

#include <QStringList>

namespace {

const QStringList SansFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
const QStringList FigureFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("MS Sans Serif")};
const QStringList HintFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                  QStringLiteral("DejaVu Sans")};

QFont face(const QStringList &families, int pixels, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

QFont fonts::caption(bool bold) { return face(SansFamilies, TableTextPixels, bold, true); }

QFont fonts::figure() { return face(FigureFamilies, TableTextPixels, true, false); }

QFont fonts::gameNumber() { return face(SansFamilies, 13, false, true); }

QFont fonts::hint(int pixels, bool bold) { return face(HintFamilies, pixels, bold, false); }

QFont fonts::window(const QString &family, qreal pointSize, bool bold, bool italic)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
