#pragma once

#include <QString>
#include <QStringList>

// Fonts the program carries in the folder "fonts" beside itself (the Windows build carries the bold face
// of DejaVu Sans there, the skin's font), so that the captions it paints while it runs, a button lit
// under the mouse or pressed, are in the font of the pictures painted when it was built.
class ProgramFonts
{
public:
    // Makes every TrueType and OpenType font of programFolder/fonts known to the program; returns the
    // families they add. A folder without fonts adds none, and a file that is no font is passed over.
    static QStringList load(const QString &programFolder);
};
