/*
 * Reads the sets file line by line and takes its entries apart. read() turns each line into an
 * entry through entryIn(), which picks the remark of the wanted language where the line has one
 * and keeps the English entry's games' tag; settingName(), description(), hasGameTag() and
 * isForGame() split an entry at its first space and at the bracketed tag at its end, which
 * gameTag() accepts only when each word in it is Q1, QW, Q2 or Q3.
 */
#include "formats/SetsFile.h"

#include "app/PathHelpers.h"
#include "formats/LineSource.h"
#include "games/GameProfile.h"

SetsFile::Result SetsFile::read(const QString &folder, const QString &language)
{
    Result result;
    LineSource source(PathHelpers::withTrailingSeparator(folder) + QLatin1String(FileName));
    // A missing or unreadable file gives no entries and an incomplete result.
    if (source.open())
        return result;
    for (;;) {
        bool atEnd = false;
        // Testing the end before each read keeps readLine() from being called past the last line,
        // which it reports as a failure.
        if (source.testEnd(atEnd)) {
            source.close();
            return result;
        }
        if (atEnd)
            break;
        QStringView line;
        // A line too long ends the read here; the entries so far stay, and complete stays false.
        if (source.readLine(line)) {
            source.close();
            return result;
        }
        result.entries.append(entryIn(line.toString(), language));
    }
    source.close();
    result.complete = true;
    return result;
}

QString SetsFile::settingName(const QString &entry)
{
    const qsizetype space = entry.indexOf(u' ');
    return space < 0 ? entry : entry.left(space);
}

namespace {

// The games' tag at the end of an entry, "[Q2 Q3]", without its brackets; empty for none.
QStringView gameTag(const QString &entry)
{
    const QStringView text = QStringView(entry).trimmed();
    if (!text.endsWith(u']'))
        return {};
    const qsizetype open = text.lastIndexOf(u'[');
    if (open < 0)
        return {};
    // The text between the last [ and the closing ]: [Q1 Q2] gives Q1 Q2, while [see above] gives
    // nothing, as its words name no game.
    const QStringView tag = text.mid(open + 1, text.size() - open - 2);
    for (QStringView game : tag.split(u' ', Qt::SkipEmptyParts)) {
        if (game != u"Q1" && game != u"QW" && game != u"Q2" && game != u"Q3")
            return {};
    }
    return tag.trimmed();
}

} // namespace

QString SetsFile::description(const QString &entry)
{
    const qsizetype space = entry.indexOf(u' ');
    if (space < 0)
        return {};
    QStringView text = QStringView(entry).mid(space + 1);
    // A bracket whose words name no game is not a tag and stays in the description.
    const QStringView tag = gameTag(entry);
    if (!tag.isEmpty())
        text = text.left(text.lastIndexOf(u'['));
    return text.trimmed().toString();
}

namespace {

// Whether a column of a line begins with a language and its colon: "de: ".
bool isLanguageColumn(QStringView column)
{
    return column.size() >= 4 && column[0].isLower() && column[1].isLower() && column[2] == u':' &&
           column[3] == u' ';
}

} // namespace

QString SetsFile::entryIn(const QString &line, const QString &language)
{
    // The language columns follow the English entry, each after a tab; a tab elsewhere is the entry's.
    qsizetype columns = -1;
    for (qsizetype tab = line.indexOf(u'\t'); tab >= 0; tab = line.indexOf(u'\t', tab + 1)) {
        // The first tab followed by a column such as de: splits the English entry from the
        // languages; a tab before it stays in the English entry.
        if (isLanguageColumn(QStringView(line).sliced(tab + 1))) {
            columns = tab;
            break;
        }
    }
    if (columns < 0)
        return line;
    const QString english = line.left(columns);
    if (language.isEmpty())
        return english;
    const QString start = language + QStringLiteral(": ");
    // Example: fov 90 [Q1 Q2], a tab and de: Sichtfeld, read for de gives fov Sichtfeld [Q1 Q2];
    // read for fr it gives the English entry.
    for (const QStringView column : QStringView(line).sliced(columns + 1).split(u'\t')) {
        if (!column.startsWith(start))
            continue;
        const QStringView remark = column.sliced(start.size()).trimmed();
        QString entry = settingName(english);
        // A column with the language but no text gives the bare name: the English remark is not
        // taken in its place.
        if (!remark.isEmpty())
            entry += u' ' + remark.toString();
        const QStringView tag = gameTag(english);
        if (!tag.isEmpty())
            entry += QStringLiteral(" [") + tag.toString() + u']';
        return entry;
    }
    return english;
}

bool SetsFile::hasGameTag(const QString &entry)
{
    return !gameTag(entry).isEmpty();
}

bool SetsFile::isForGame(const QString &entry, Game game)
{
    const QStringView tag = gameTag(entry);
    if (tag.isEmpty())
        return true;
    // A word of the tag counts when it equals one of the game's own tags exactly, letter case
    // included; an entry without a tag has already been taken.
    const NameList ownTags = GameProfile::of(game).setsTags;
    for (QStringView word : tag.split(u' ', Qt::SkipEmptyParts)) {
        for (const char *own : ownTags) {
            if (word == QLatin1String(own))
                return true;
        }
    }
    return false;
}
