#include "formats/Cp1252.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones keep their own number.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < High.size(); ++i) {
        if (High[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

QString Cp1252::decode(const char *bytes, qsizetype length)
{
    QString text;
    appendDecoded(bytes, length, text);
    return text;
}

void Cp1252::appendDecoded(const char *bytes, qsizetype length, QString &text)
{
    // Latin-1 is the same code page but for the row 0x80 to 0x9F, which is put right afterwards, where
    // there is any byte from 0x80 up: most configs are plain ASCII.
    const qsizetype start = text.size();
    text.resize(start + length);
    char16_t *chars = reinterpret_cast<char16_t *>(text.data()) + start;
    unsigned char high = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        high |= byte;
        chars[i] = byte;
    }
    if (high < 0x80)
        return;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = chars[i];
        if (c >= 0x80 && c < 0xA0)
            chars[i] = High[c - 0x80];
    }
}

qsizetype Cp1252::encodeTo(QStringView text, char *dest)
{
    const char16_t *chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype n = 0;
    qsizetype i = 0;
    // Plain ASCII, the bulk of every config, eight characters at a time.
    for (; i + 8 <= size; i += 8) {
        char16_t any = 0;
        for (int k = 0; k < 8; ++k)
            any |= chars[i + k];
        if (any >= 0x80)
            break;
        for (int k = 0; k < 8; ++k)
            dest[n + k] = char(chars[i + k]);
        n += 8;
    }
    for (; i < size; ++i) {
        const char16_t c = chars[i];
        if (c < 0x80) {
            dest[n++] = char(c);
            continue;
        }
        // A character outside the basic plane is one character to the user: one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(chars[i + 1]))
            ++i;
        dest[n++] = encodeChar(c);
    }
    return n;
}

void Cp1252::encodeInto(QStringView text, QByteArray &out)
{
    if (text.isEmpty())
        return;
    const qsizetype start = out.size();
    out.resize(start + text.size());
    const qsizetype n = encodeTo(text, out.data() + start);
    if (n != text.size())
        out.truncate(start + n);
}

QByteArray Cp1252::encode(const QString &text)
{
    QByteArray out;
    encodeInto(text, out);
    return out;
}
