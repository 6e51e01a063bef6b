#include "formats/Quoting.h"

namespace {
constexpr QChar DoubleQuote = u'"';
constexpr QChar Space = u' ';
} // namespace

QString Quote(const QString &text)
{
    QString result = text;
    if (!result.startsWith(DoubleQuote))
        result.prepend(DoubleQuote);
    // A lone quote is an opening quote still waiting for its partner.
    if (!result.endsWith(DoubleQuote) || result.size() == 1)
        result.append(DoubleQuote);
    return result;
}

QString TrimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == Space)
        ++begin;
    while (end > begin && text.at(end - 1) == Space)
        --end;
    return text.mid(begin, end - begin);
}

QString Unquote(const QString &text)
{
    const QString s = TrimSpaces(text);
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin) == DoubleQuote)
        ++begin;
    while (end > begin && s.at(end - 1) == DoubleQuote)
        --end;
    return TrimSpaces(s.mid(begin, end - begin));
}
