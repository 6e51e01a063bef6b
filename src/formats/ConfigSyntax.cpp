#include "formats/ConfigSyntax.h"

#include "app/ItemType.h"
#include "formats/GameCommands.h"

QStringView ConfigSyntax::trimGaps(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isGap(text[begin]))
        ++begin;
    while (end > begin && isGap(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

qsizetype ConfigSyntax::trailingComment(QStringView text, bool insideQuote)
{
    bool inside = insideQuote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            inside = !inside;
            continue;
        }
        if (inside || c != u'/' || i + 1 >= text.size() || text[i + 1] != u'/')
            continue;
        if (i == 0 || isGap(text[i - 1]) || text[i - 1] == u'"')
            return i;
    }
    return -1;
}

QString ConfigSyntax::contained(const QString &line, bool closeQuote)
{
    QString result;
    result.reserve(line.size() + 2);
    bool inside = false;
    for (QChar c : line) {
        // A line break would end the line in the file and in the game: it becomes a gap.
        if (c == u'\r' || c == u'\n')
            c = u' ';
        if (c == u';' && !inside) {
            result.append(u'"');
            inside = true;
        }
        if (c == u'"')
            inside = !inside;
        result.append(c);
    }
    if (inside && closeQuote)
        result.append(u'"');
    return result;
}

int ConfigSyntax::keywordType(QStringView line)
{
    qsizetype end = 0;
    while (end < line.size() && !isGap(line[end]))
        ++end;
    const QStringView word = line.first(end);
    const auto begins = [&](QLatin1String keyword) {
        return word.size() >= keyword.size() && word.first(keyword.size()).compare(keyword, Qt::CaseInsensitive) == 0;
    };
    const int type = begins(QLatin1String("bind"))    ? ItemType::KeyBinding
                     : begins(QLatin1String("set"))   ? ItemType::QuakeSetting
                     : begins(QLatin1String("alias")) ? ItemType::CommandAlias
                                                      : -1;
    if (type < 0)
        return -1;
    static const QLatin1String keywords[] = {QLatin1String("bind"), QLatin1String("set"), QLatin1String("seta"),
                                             QLatin1String("sets"), QLatin1String("setu"), QLatin1String("alias")};
    for (const QLatin1String keyword : keywords) {
        if (word.compare(keyword, Qt::CaseInsensitive) == 0)
            return type;
    }
    return GameCommands::isCommandOfAnyGame(word) ? -1 : type;
}
