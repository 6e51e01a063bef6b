#pragma once

#include "formats/FailureKind.h"
#include "formats/StepFailure.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

#include <deque>
#include <optional>

// A text file read line by line. A line ends at CR LF, at a lone CR or at a lone LF; the last line
// needs no line end. Each operation returns the kind of its failure, or nothing on success.
//
// The file is read in blocks as the lines are asked for, and each line end is found in one pass
// whatever the line ends are, so reading costs time and memory in proportion to the lines taken and
// a reader can stop at its limits without reading the rest. A line handed out is a view into text the
// source keeps: it lives as long as the source.
class LineSource
{
public:
    static constexpr qsizetype LongestLine = 32767;

    explicit LineSource(const QString &path);

    StepFailure open();

    // testEnd() and readLine() are called for every line: their common case, a whole line in the block
    // at hand, is inline, so that no call returns its outcome through memory, which cost more than
    // finding the line.

    // Sets atEnd to whether no further line is left.
    StepFailure testEnd(bool &atEndOfFile)
    {
        if (const auto failure = fill())
            return failure;
        atEndOfFile = atEnd() && m_partial.isEmpty() && !m_tooLong;
        return std::nullopt;
    }
    // Reads the next line. A line that is too long is not handed out, and its read fails again until
    // skipLine() steps over it.
    StepFailure readLine(QStringView &line)
    {
        if (m_open && !m_tooLong && m_partial.isEmpty() && m_position < m_block.size()) {
            const qsizetype end = findLineEnd();
            if (end >= 0 && end - m_position <= LongestLine) {
                line = keep(m_block.constData() + m_position, end - m_position);
                consumeLineEnd(end);
                return std::nullopt;
            }
        }
        return readLineAnyWay(line);
    }
    // Steps over the next line after its read was skipped, where there is one to step over.
    void skipLine();
    void close();

private:
    static constexpr qsizetype BlockSize = 256 * 1024;

    // Makes sure an unread byte is at hand unless the file is at its end.
    StepFailure fill()
    {
        if (m_open && m_position < m_block.size())
            return std::nullopt;
        return fillBlock();
    }
    StepFailure fillBlock();
    // readLine() for any line: one that runs on into the next block, the last one, one too long.
    StepFailure readLineAnyWay(QStringView &line);
    // The position of the first CR or LF at or after m_position in the block, or -1.
    qsizetype findLineEnd();
    // Steps over the line end at position end of the block (a LF of a CR LF may be in the next block).
    void consumeLineEnd(qsizetype end);
    bool atEnd() const { return m_position >= m_block.size() && m_endOfFile; }

    QString m_path;
    QFile m_file;
    // The file is open: opened, and not closed since.
    bool m_open = false;
    QByteArray m_block;
    qsizetype m_position = 0;
    bool m_endOfFile = false;
    // Where the next CR and LF stand in the block, so that neither is searched for twice.
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
    // A CR ended the last block: a LF at the start of the next one belongs to it.
    bool m_afterCr = false;
    // The start of a line that runs on into the next block.
    QByteArray m_partial;
    // The current line is longer than a line may be.
    bool m_tooLong = false;
    // The text of the lines handed out, line after line in chunks that never grow past their capacity,
    // so that a view into one stays valid.
    std::deque<QString> m_texts;
    // The text of the bytes, kept with the lines handed out before.
    QStringView keep(const char *bytes, qsizetype length);
};
