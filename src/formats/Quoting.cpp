/*
 * Adds and strips the double quotes and spaces around a configuration value. quote() adds the
 * marks quoteMarks() finds missing; unquote() trims spaces, strips every leading and trailing
 * double quote, then trims spaces again.
 */
#include "formats/Quoting.h"

namespace {
constexpr QChar DoubleQuote = u'"';
constexpr QChar Space = u' ';
} // namespace

Quoting::QuoteMarks Quoting::quoteMarks(QStringView text)
{
    const bool front = !text.startsWith(DoubleQuote);
    const bool endsInQuote = text.isEmpty() ? front : text.endsWith(DoubleQuote);
    // A lone quote is an opening quote still waiting for its partner.
    const bool back = !endsInQuote || text.size() + (front ? 1 : 0) == 1;
    return {front, back};
}

QString Quoting::quote(const QString &text)
{
    const QuoteMarks marks = quoteMarks(text);
    QString result;
    result.reserve(text.size() + 2);
    if (marks.front)
        result.append(DoubleQuote);
    result.append(text);
    if (marks.back)
        result.append(DoubleQuote);
    return result;
}

QStringView Quoting::trimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == Space)
        ++begin;
    while (end > begin && text[end - 1] == Space)
        --end;
    return text.sliced(begin, end - begin);
}

QString Quoting::unquote(QStringView text)
{
    QStringView s = trimSpaces(text);
    // Every run of quotes at either end goes, so two quotes in a row leave the empty text.
    while (!s.isEmpty() && s.front() == DoubleQuote)
        s = s.sliced(1);
    while (!s.isEmpty() && s.back() == DoubleQuote)
        s.chop(1);
    return trimSpaces(s).toString();
}
