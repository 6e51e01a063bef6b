#include "formats/ConfigFileParts.h"

#include "app/ItemType.h"
#include "games/GameConsole.h"

qsizetype ConfigFileParts::partLimit(GameEngine game)
{
    return GameConsole::commandBufferSize(game) - 1 - RoomForWaitingText;
}

QString ConfigFileParts::partName(const QString &fileName, int n, NameSet set)
{
    if (n <= 1)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    QString number = u'-' + QString::number(n);
    if (set == NameSet::Second)
        number += u'b';
    if (dot <= 0)
        return fileName + number;
    return fileName.left(dot) + number + fileName.mid(dot);
}

bool ConfigFileParts::canChain(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    for (const QChar c : fileName) {
        if (c == u'"' || c == u';' || c.unicode() < u' ')
            return false;
    }
    return true;
}

ConfigItem ConfigFileParts::execItem(const QString &partName, const QString &execFolder)
{
    return {ItemType::QuakeSetting, QStringLiteral("exec"), execFolder + partName,
            SettingForm::BareQuoted};
}

QList<int> ConfigFileParts::split(const QList<qsizetype> &lineBytes, qsizetype headerBytes,
                                  const QString &fileName, qsizetype limit, const QString &execFolder)
{
    qsizetype total = headerBytes;
    for (const qsizetype bytes : lineBytes)
        total += bytes;
    if (total <= limit)
        return {int(lineBytes.size())};

    QList<int> parts;
    qsizetype i = 0;
    while (i < lineBytes.size()) {
        // Room for the exec of the next part: `exec "folder/name-Nb.cfg"` and its line end, the longer of the
        // two names, so that the parts fit under either.
        const qsizetype execBytes =
            10 + execFolder.size() + partName(fileName, int(parts.size()) + 2, NameSet::Second).size() + 2;
        qsizetype size = headerBytes;
        int lines = 0;
        while (i + lines < lineBytes.size()) {
            const qsizetype next = lineBytes.at(i + lines);
            const bool lastLine = i + lines + 1 == lineBytes.size();
            // The last part needs no exec after its lines.
            if (size + next + (lastLine ? 0 : execBytes) > limit)
                break;
            size += next;
            ++lines;
        }
        // A line longer than a part can hold goes into a part of its own: the game says no to it alone.
        if (lines == 0)
            lines = 1;
        parts.append(lines);
        i += lines;
    }
    return parts;
}
