#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

// The first line of every file Export and Update write: when it was made, and by whom.
class ExportHeader
{
    Q_DECLARE_TR_FUNCTIONS(ExportHeader)

public:
    // Where players can write to us; none is given.
    static QString contactAddress() { return {}; }

    // The line for a date, in the locale's long date format.
    static QString build(const QDate &date, const QLocale &locale = QLocale());
    // Whether a file's first line is such a line, in English or in the language shown now.
    static bool isHeader(QStringView line);
};
