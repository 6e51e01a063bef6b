/*
 * Reads a text file in blocks and hands out its lines as views into decoded text it keeps. The
 * inline readLine() takes a line lying wholly in the current block; any other line goes through
 * readLineAnyWay(), which gathers it across blocks in m_partial, refuses one too long until
 * skipLine() and hands out the last line without a line end. fillBlock() refills the block and
 * drops a LF left over from a CR LF split between blocks, while findLineEnd() caches the next CR
 * and LF of the block.
 */
#include "formats/LineSource.h"

#include "formats/Cp1252.h"
#include "formats/FileFailure.h"

#include <algorithm>
#include <cstring>

LineSource::LineSource(const QString &path) : m_path(path), m_file(path) {}

StepFailure LineSource::open()
{
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return openFailureKind(m_path, FileUse::Reading);
    m_open = true;
    return std::nullopt;
}

StepFailure LineSource::fillBlock()
{
    if (!m_open)
        return FailureKind::FileNotOpen;
    // Looping covers a block that held only the LF of a split CR LF: once it is skipped nothing is
    // left, so another block is read.
    while (m_position >= m_block.size() && !m_endOfFile) {
        m_block.resize(BlockSize);
        const qint64 got = m_file.read(m_block.data(), BlockSize);
        if (got < 0) {
            m_block.clear();
            m_position = 0;
            // The error is cleared and the block emptied so that a later call can read on.
            m_file.unsetError();
            return FailureKind::DeviceIO;
        }
        m_block.truncate(got);
        m_position = 0;
        // The cached line ends belonged to the old block.
        m_nextCr = m_nextLf = -1;
        m_endOfFile = got == 0;
        if (m_afterCr && got > 0) {
            m_afterCr = false;
            if (m_block.front() == '\n')
                m_position = 1;
        }
    }
    return std::nullopt;
}

qsizetype LineSource::findLineEnd()
{
    const char *data = m_block.constData();
    const qsizetype size = m_block.size();
    const auto next = [&](qsizetype &cached, char wanted) {
        // -1 means not yet searched in this block, and -2 stays until the next block; a cached
        // place before m_position was consumed, so the search starts again from there.
        if (cached == -2 || (cached >= 0 && cached >= m_position))
            return;
        const void *found = std::memchr(data + m_position, wanted, std::size_t(size - m_position));
        // -2: none left in this block.
        cached = found ? static_cast<const char *>(found) - data : -2;
    };
    next(m_nextCr, '\r');
    next(m_nextLf, '\n');
    // Example: in a\r\nb\n from 0, CR at 1 and LF at 2 give 1; consumeLineEnd(1) steps to 3, and
    // the next call searches both again, finding no CR (-2) and the LF at 4.
    if (m_nextCr < 0)
        return m_nextLf < 0 ? -1 : m_nextLf;
    if (m_nextLf < 0)
        return m_nextCr;
    return std::min(m_nextCr, m_nextLf);
}

void LineSource::consumeLineEnd(qsizetype end)
{
    m_position = end + 1;
    if (m_block.at(end) != '\r')
        return;
    if (m_position < m_block.size()) {
        if (m_block.at(m_position) == '\n')
            ++m_position;
    } else {
        m_afterCr = true;
    }
}

StepFailure LineSource::readLineAnyWay(QStringView &line)
{
    if (const auto failure = fill())
        return failure;
    if (m_tooLong)
        return FailureKind::LineTooLong;
    // At the end with nothing gathered there is no line left to read.
    if (atEnd() && m_partial.isEmpty())
        return FailureKind::DeviceIO; // reading past the end
    for (;;) {
        const qsizetype end = findLineEnd();
        const qsizetype stop = end < 0 ? m_block.size() : end;
        // Counted before appending, so m_partial never holds more than LongestLine bytes.
        if (m_partial.size() + (stop - m_position) > LongestLine) {
            // Not kept: the rest of it is read only to step over it.
            m_tooLong = true;
            m_partial.clear();
            // m_position stays where it was, so every later read fails on m_tooLong until
            // skipLine().
            return FailureKind::LineTooLong;
        }
        if (end >= 0) {
            const char *start = m_block.constData() + m_position;
            if (m_partial.isEmpty()) {
                line = keep(start, end - m_position);
            } else {
                m_partial.append(start, end - m_position);
                line = keep(m_partial.constData(), m_partial.size());
                m_partial.clear();
            }
            consumeLineEnd(end);
            return std::nullopt;
        }
        m_partial.append(m_block.constData() + m_position, m_block.size() - m_position);
        m_position = m_block.size();
        if (const auto failure = fill())
            return failure; // what was gathered stays for the retry
        if (atEnd()) {
            // The last line needs no line end.
            line = keep(m_partial.constData(), m_partial.size());
            m_partial.clear();
            return std::nullopt;
        }
    }
}

QStringView LineSource::keep(const char *bytes, qsizetype length)
{
    constexpr qsizetype ChunkSize = 64 * 1024;
    // A new chunk is begun where the last one could not take the text without growing; reserving
    // at least length keeps a long line in one chunk, and the deque leaves earlier chunks in place
    // as it grows at the back.
    if (m_texts.empty() || m_texts.back().capacity() - m_texts.back().size() < length) {
        m_texts.emplace_back();
        m_texts.back().reserve(std::max(ChunkSize, length));
    }
    QString &text = m_texts.back();
    const qsizetype start = text.size();
    Cp1252::appendDecoded(bytes, length, text);
    return QStringView(text).sliced(start, length);
}

void LineSource::skipLine()
{
    // The gathered start of the line goes with it, and reading is allowed again.
    m_partial.clear();
    m_tooLong = false;
    for (;;) {
        // On a read failure or at the end there is nothing left to step over.
        if (fill() || atEnd())
            return;
        const qsizetype end = findLineEnd();
        if (end >= 0) {
            consumeLineEnd(end);
            return;
        }
        m_position = m_block.size();
    }
}

void LineSource::close()
{
    // With m_open false, fill() goes to fillBlock(), which reports FileNotOpen.
    m_open = false;
    m_file.close();
}
