#pragma once

#include <QColor>
#include <QFont>

// The fonts and colours of the logo and of the text of the about window.
class LogoFonts
{
public:
    // "elvantrix": Arial at 15.75 points, or the closest sans-serif face there is.
    static QFont name();
    // The slogan, the version label and the about text: the system's fixed-pitch face at 8.25 points.
    static QFont small();

    static constexpr QColor NameColour{0, 128, 128};
    static constexpr QColor VersionColour{0, 0, 255};
};
