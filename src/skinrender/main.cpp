// Paints the main window's background for every language the program speaks, at pixel ratios 1 and
// 2, and the program icon in all its sizes, into a folder together with a resource file listing them.
// The build runs it and builds the pictures into the program (see ui/PrerenderedSkin.h).
// Usage: kelvantrix_skin_render <folder>
#include "ui/MainWindowSkin.h"
#include "ui/SkinResources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <QTranslator>

#include <cstdio>

namespace {

bool save(const QImage &image, const QString &path)
{
    // Written only when it changed, so that an unchanged skin does not rebuild the program.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
    }
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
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
        if (!painted.contains(SkinResources::captionKey())) {
            painted.insert(SkinResources::captionKey());
            for (const int ratio : {1, 2}) {
                const QString name = SkinResources::background(ratio).mid(SkinResources::prefix().size());
                if (!save(MainWindowSkin::background(ratio).toImage(), out.filePath(name)))
                    return 1;
                files << name;
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }

    const QIcon icon = MainWindowSkin::windowIcon();
    for (const int size : SkinResources::iconSizes()) {
        const QString name = SkinResources::icon(size).mid(SkinResources::prefix().size());
        if (!save(icon.pixmap(size).toImage(), out.filePath(name)))
            return 1;
        files << name;
    }

    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/skin\">\n";
    for (const QString &name : files)
        qrc += "    <file>" + name.toUtf8() + "</file>\n";
    qrc += "  </qresource>\n</RCC>\n";
    QFile existing(out.filePath(QStringLiteral("prerendered_skin.qrc")));
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == qrc)
        return 0;
    existing.close();
    QSaveFile list(out.filePath(QStringLiteral("prerendered_skin.qrc")));
    return list.open(QIODevice::WriteOnly) && list.write(qrc) == qrc.size() && list.commit() ? 0 : 1;
}
