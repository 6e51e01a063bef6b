/*
 * Builds the logo's two fonts: a sans-serif name face taken from a list of families, and the
 * system's fixed-pitch face, each at a set point size.
 */
#include "ui/skin/LogoFonts.h"

#include <QFontDatabase>

QFont LogoFonts::name()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(15.75);
    return font;
}

QFont LogoFonts::small()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(8.25);
    return font;
}
