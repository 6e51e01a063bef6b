#pragma once

#include <QString>
#include <QStringView>

// The text with a double quote added at either end where one is missing; a text already quoted at
// both ends comes back unchanged. The empty text becomes two double quotes, not one: a game throws
// away a whole command whose quotes do not pair.
QString Quote(const QString &text);

// Which quotes Quote adds: one in front, one at the end.
struct QuoteMarks
{
    bool front;
    bool back;
};
QuoteMarks QuoteMarksFor(QStringView text);

// The text without surrounding spaces and double quotes. Only the space counts as space; a tab stays.
QString Unquote(QStringView text);

// The text without leading and trailing spaces (code 32 only).
QStringView TrimSpaces(QStringView text);
