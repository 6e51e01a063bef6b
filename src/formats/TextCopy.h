#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Copies of the short texts a config line is cut into (a key, a name, a value, a note) as strings of
// their own, for the reader.
//
// The characters are moved by a loop of our own, not by memcpy: on the machines the reader was timed
// on, glibc's AVX-512 memmove took about 150 ns for each copy of 16 to 31 bytes, a text of 8 to 15
// characters, which made those copies cost more than reading and cutting the whole line.
class TextCopy
{
public:
    // As text.toString(), which an empty text still gives: null for a null text.
    static QString of(QStringView text) { return text.isEmpty() ? text.toString() : joined({text}); }

    // The texts one after another, in one string.
    static QString joined(std::initializer_list<QStringView> parts)
    {
        qsizetype size = 0;
        for (const QStringView part : parts)
            size += part.size();
        if (size == 0)
            return QString(QLatin1StringView(""));
        QString result(size, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(result.data());
        for (const QStringView part : parts)
            out = copy(part.utf16(), part.size(), out);
        return result;
    }

private:
    // Copies n characters from in to out; returns the end of what was written.
    static char16_t *copy(const char16_t *in, qsizetype n, char16_t *out)
    {
        qsizetype i = 0;
#if defined(__SSE2__)
        for (; i + 8 <= n; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), v);
        }
#endif
        for (; i < n; ++i)
            out[i] = in[i];
        return out + n;
    }
};
