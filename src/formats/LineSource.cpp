#include "formats/LineSource.h"

#include "formats/Cp1252.h"
#include "formats/FileFailure.h"

#include <cstring>

LineSource::LineSource(const QString &path)
    : m_path(path), m_file(path)
{
}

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
    m_data = std::move(data);
    m_loaded = true;
    return std::nullopt;
}

std::optional<FailureKind> LineSource::testEnd(bool &atEnd)
{
    if (const auto failure = load())
        return failure;
    atEnd = m_position >= m_data.size();
    return std::nullopt;
}

void LineSource::findLine(qsizetype &end, qsizetype &next) const
{
    const char *data = m_data.constData();
    const qsizetype size = m_data.size();
    qsizetype i = m_position;
    while (i < size && data[i] != '\r' && data[i] != '\n')
        ++i;
    end = i;
    if (i < size && data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
        next = i + 2;
    else
        next = i < size ? i + 1 : i;
}

std::optional<FailureKind> LineSource::readLine(QString &line)
{
    if (const auto failure = load())
        return failure;
    if (m_position >= m_data.size())
        return FailureKind::DeviceIO; // reading past the end
    qsizetype end = 0;
    qsizetype next = 0;
    findLine(end, next);
    if (end - m_position > LongestLine)
        return FailureKind::LineTooLong;
    line = Cp1252::decode(m_data.constData() + m_position, end - m_position);
    m_position = next;
    return std::nullopt;
}

void LineSource::skipLine()
{
    if (!m_loaded || m_position >= m_data.size())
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
