#include "formats/LineSource.h"

#include "formats/Cp1252.h"
#include "formats/FileFailure.h"

#include <cstring>

LineSource::LineSource(const QString &path) : m_path(path), m_file(path) {}

std::optional<FailureKind> LineSource::open()
{
    if (!m_file.open(QIODevice::ReadOnly))
        return openFailureKind(m_file, m_path);
    return std::nullopt;
}

std::optional<FailureKind> LineSource::load()
{
    if (m_loaded)
        return std::nullopt;
    if (!m_file.isOpen())
        return FailureKind::FileNotOpen;
    QByteArray data = m_file.readAll();
    if (m_file.error() != QFileDevice::NoError) {
        m_file.unsetError();
        m_file.seek(0);
        return FailureKind::DeviceIO;
    }
    m_text = Cp1252::decode(data);
    m_data = std::move(data);
    m_loaded = true;
    return std::nullopt;
}

std::optional<FailureKind> LineSource::testEnd(bool &atEnd)
{
    if (const auto failure = load())
        return failure;
    atEnd = m_position >= m_text.size();
    return std::nullopt;
}

void LineSource::findLine(qsizetype &end, qsizetype &next) const
{
    // Searched in the bytes, where the library's fast search works; positions are the same in the text.
    const char *data = m_data.constData();
    const qsizetype size = m_data.size();
    const char *from = data + m_position;
    const std::size_t rest = std::size_t(size - m_position);
    const char *lf = static_cast<const char *>(std::memchr(from, '\n', rest));
    const char *cr = static_cast<const char *>(std::memchr(from, '\r', lf ? std::size_t(lf - from) : rest));
    const char *stop = cr ? cr : lf;
    if (!stop) {
        end = next = size;
        return;
    }
    end = stop - data;
    next = (cr && cr + 1 < data + size && cr[1] == '\n') ? end + 2 : end + 1;
}

std::optional<FailureKind> LineSource::readLine(QStringView &line)
{
    if (const auto failure = load())
        return failure;
    if (m_position >= m_text.size())
        return FailureKind::DeviceIO; // reading past the end
    qsizetype end = 0;
    qsizetype next = 0;
    findLine(end, next);
    if (end - m_position > LongestLine)
        return FailureKind::LineTooLong;
    line = QStringView(m_text).sliced(m_position, end - m_position);
    m_position = next;
    return std::nullopt;
}

void LineSource::skipLine()
{
    if (!m_loaded || m_position >= m_text.size())
        return;
    qsizetype end = 0;
    qsizetype next = 0;
    findLine(end, next);
    m_position = next;
}

void LineSource::close()
{
    m_file.close();
}
