#pragma once

#include "formats/CharSearch.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The 8-bit code page of every file the program reads or writes, on every platform, so files move
// between players unchanged. The five bytes the code page leaves undefined map to the control
// characters of the same number and back, so any byte read is written back as it was.
// A character the code page cannot hold is written as "?".
class Cp1252
{
public:
    static QString decode(const char *bytes, qsizetype length);
    static QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }
    // Appends the text of the bytes to text, in place when its capacity allows.
    static void appendDecoded(const char *bytes, qsizetype length, QString &text);
    // Appends the encoded text to out.
    static void encodeInto(QStringView text, QByteArray &out);
    // Encodes the text into dest, which has room for text.size() bytes; returns the bytes written
    // (fewer where a pair of surrogates becomes one "?").
    static qsizetype encodeTo(QStringView text, char *dest)
    {
        // Plain ASCII, the bulk of every config, is done here; the rest from its first other character on.
        const qsizetype ascii = encodeAsciiUntil(text, dest, CharSearch::Nothing());
        return ascii == text.size() ? ascii : ascii + encodeRestTo(text.sliced(ascii), dest + ascii);
    }
    static QByteArray encode(const QString &text);

    // Encodes the text into dest, which has room for text.size() bytes, up to its first character that
    // is from 0x80 up or one of the set (see CharSearch); returns the characters done, each one byte.
    // What lies in dest after them is undefined.
    template <typename Set> static qsizetype encodeAsciiUntil(QStringView text, char *dest, const Set &set)
    {
        const char16_t *chars = text.utf16();
        const qsizetype size = text.size();
        qsizetype i = 0;
#if defined(__SSE2__)
        if (size >= 8) {
            const __m128i notAscii = _mm_set1_epi16(short(0xFF80));
            // Puts the eight characters at chars[at] into dest[at]; false where one is no ASCII or of
            // the set.
            const auto narrow = [&](qsizetype at) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + at));
                const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, notAscii), _mm_setzero_si128());
                if (_mm_movemask_epi8(_mm_andnot_si128(set.marks(v), ascii)) != 0xFFFF)
                    return false;
                _mm_storel_epi64(reinterpret_cast<__m128i *>(dest + at), _mm_packus_epi16(v, v));
                return true;
            };
            for (; i + 8 <= size; i += 8) {
                if (!narrow(i))
                    break;
            }
            // The last eight again, where they overlap characters already done.
            if (i < size && i + 8 > size && narrow(size - 8))
                return size;
        }
#endif
        for (; i < size && chars[i] < 0x80 && !set.has(chars[i]); ++i)
            dest[i] = char(chars[i]);
        return i;
    }

private:
    static qsizetype encodeRestTo(QStringView text, char *dest);
};
