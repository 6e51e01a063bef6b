#include "formats/SetsFile.h"

#include "app/PathHelpers.h"
#include "formats/LineSource.h"

SetsFile::Result SetsFile::read(const QString &folder)
{
    Result result;
    LineSource source(PathHelpers::withTrailingSeparator(folder) + QLatin1String(FileName));
    if (source.open())
        return result;
    for (;;) {
        bool atEnd = false;
        if (source.testEnd(atEnd)) {
            source.close();
            return result;
        }
        if (atEnd)
            break;
        QStringView line;
        if (source.readLine(line)) {
            source.close();
            return result;
        }
        result.entries.append(line.toString());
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
