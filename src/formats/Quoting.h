#pragma once

#include <QString>
#include <QStringView>

// The quoting rules of a configuration line.
class Quoting
{
public:
    // Which quotes quote() adds: one in front, one at the end.
    struct QuoteMarks
    {
        bool front;
        bool back;
    };

    // The text with a double quote added at either end where one is missing; a text already quoted at
    // both ends comes back unchanged. The empty text becomes two double quotes, not one: a game throws
    // away a whole command whose quotes do not pair.
    static QString quote(const QString &text);
    static QuoteMarks quoteMarks(QStringView text);

    // The text without surrounding spaces and double quotes. Only the space counts as space; a tab stays.
    static QString unquote(QStringView text);

    // The text without leading and trailing spaces (code 32 only).
    static QStringView trimSpaces(QStringView text);
};
