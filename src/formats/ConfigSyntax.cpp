#include "formats/ConfigSyntax.h"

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
