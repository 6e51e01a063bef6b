/*
 * Registers each font file in the program's fonts folder with Qt's font database, in file-name
 * order, and returns the families they add, each once, in first-seen order.
 */
#include "ui/skin/ProgramFonts.h"

#include <QDir>
#include <QFontDatabase>

QStringList ProgramFonts::load(const QString &programFolder)
{
    const QDir folder(QDir(programFolder).filePath(QStringLiteral("fonts")));
    QStringList families;
    const QStringList files =
        folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        if (id < 0)
            continue;
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            // Two files of one family, such as a regular and a bold face, list that family only
            // once.
            if (!families.contains(family))
                families.append(family);
        }
    }
    return families;
}
