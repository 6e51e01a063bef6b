#include "formats/Cp1252.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    const auto *in = reinterpret_cast<const unsigned char *>(bytes);
    unsigned char high = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, each widened to its character.
    const __m128i zero = _mm_setzero_si128();
    __m128i any = zero;
    const auto widen = [&](qsizetype at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + at));
        any = _mm_or_si128(any, v);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(chars + at), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(chars + at + 8), _mm_unpackhi_epi8(v, zero));
    };
    for (; i + 16 <= length; i += 16)
        widen(i);
    // The last sixteen again, where they overlap bytes already done.
    if (i < length && length >= 16) {
        widen(length - 16);
        i = length;
    }
    if (_mm_movemask_epi8(any) != 0)
        high = 0x80;
#endif
    for (; i < length; ++i) {
        high |= in[i];
        chars[i] = in[i];
    }
    if (high < 0x80)
        return;
    for (qsizetype k = 0; k < length; ++k) {
        const char16_t c = chars[k];
        if (c >= 0x80 && c < 0xA0)
            chars[k] = High[c - 0x80];
    }
}

qsizetype Cp1252::encodeRestTo(QStringView text, char *dest)
{
    const char16_t *chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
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
