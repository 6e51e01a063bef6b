#pragma once

#include "formats/FailureKind.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

#include <optional>

// A text file read line by line. A line ends at CR LF, at a lone CR or at a lone LF; the last line
// needs no line end. Each operation returns the kind of its failure, or nothing on success.
// The file is decoded as a whole; the lines are views into that text and live as long as the source.
class LineSource
{
public:
    static constexpr qsizetype LongestLine = 32767;

    explicit LineSource(const QString &path);

    std::optional<FailureKind> open();
    // Sets atEnd to whether no further line is left.
    std::optional<FailureKind> testEnd(bool &atEnd);
    // Reads the next line. A line that is too long is not consumed: skipLine() steps over it.
    std::optional<FailureKind> readLine(QStringView &line);
    // Steps over the next line after its read was skipped, where there is one to step over.
    void skipLine();
    void close();

private:
    std::optional<FailureKind> load();
    // The end of the line that starts at m_position, and the start of the line after it.
    void findLine(qsizetype &end, qsizetype &next) const;

    QString m_path;
    QFile m_file;
    QByteArray m_data;
    QString m_text; // the data decoded, one character for each byte
    bool m_loaded = false;
    qsizetype m_position = 0;
};
