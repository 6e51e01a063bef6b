// Paints the main window's background for every language the program speaks, at pixel ratios 1 and
// 2, and the program icon in all its sizes, into a folder together with a resource file listing them.
// The build runs it and builds the pictures into the program (see ui/PrerenderedSkin.h).
// Usage: kelvantrix_skin_render <folder>
#include "ui/skin/MainWindowSkin.h"
#include "ui/skin/SkinResources.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <QTranslator>

#include <cstdio>

namespace {

// Written only when it changed, so that an unchanged skin does not rebuild the program.
bool save(const QByteArray &bytes, const QString &path)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: kelvantrix_skin_render <folder>\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;

    QStringList files;
    // Without any font the captions would be missing from the pictures: build none, and the program
    // paints its skin when it starts, with the fonts of the machine it runs on.
    const bool fonts = !QFontDatabase::families().isEmpty();
    if (!fonts)
        std::fputs("kelvantrix_skin_render: no fonts found; the skin is painted at start-up instead\n", stderr);
    // English, the language of the sources, then every translation built into the program.
    QStringList translations = {QString()};
    translations += QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("kelvantrix_*.qm")});
    QSet<QString> painted;
    for (const QString &translation : translations) {
        QTranslator translator;
        if (!translation.isEmpty()) {
            if (!translator.load(QStringLiteral(":/translations/") + translation))
                return 1;
            QCoreApplication::installTranslator(&translator);
        }
        // Languages with the same captions share one picture.
        if (fonts && !painted.contains(SkinResources::captionKey())) {
            painted.insert(SkinResources::captionKey());
            for (const int ratio : {1, 2}) {
                const QString name = SkinResources::background(ratio).mid(SkinResources::prefix().size());
                if (!save(SkinResources::pixels(MainWindowSkin::background(ratio).toImage()), out.filePath(name)))
                    return 1;
                files << name;
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }

    const QIcon icon = MainWindowSkin::windowIcon();
    for (const int size : SkinResources::iconSizes()) {
        const QString name = SkinResources::icon(size).mid(SkinResources::prefix().size());
        if (!save(SkinResources::pixels(icon.pixmap(size).toImage()), out.filePath(name)))
            return 1;
        files << name;
    }

    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/skin\">\n";
    for (const QString &name : files)
        qrc += "    <file>" + name.toUtf8() + "</file>\n";
    qrc += "  </qresource>\n</RCC>\n";
    return save(qrc, out.filePath(QStringLiteral("prerendered_skin.qrc"))) ? 0 : 1;
}
