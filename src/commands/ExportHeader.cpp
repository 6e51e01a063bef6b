/*
 * Builds the header from a translatable lead and middle text around a long-format date and the
 * contact address. It recognises a header by those two texts alone.
 */
#include "commands/ExportHeader.h"

namespace {

const char *const Lead = QT_TRANSLATE_NOOP("ExportHeader", "//Created ");
const char *const Middle = QT_TRANSLATE_NOOP("ExportHeader", " by Kelvantrix - Contact me for anything at ");

bool isHeaderIn(QStringView line, const QString &lead, const QString &middle)
{
    // The middle is searched for only after the lead, so any date text between them matches.
    return line.startsWith(lead) && line.indexOf(middle, lead.size()) >= 0;
}

} // namespace

QString ExportHeader::build(const QDate &date, const QLocale &locale)
{
    return tr(Lead) + locale.toString(date, QLocale::LongFormat) + tr(Middle) + contactAddress();
}

bool ExportHeader::isHeader(QStringView line)
{
    return isHeaderIn(line, QString::fromLatin1(Lead), QString::fromLatin1(Middle)) ||
           isHeaderIn(line, tr(Lead), tr(Middle));
}
