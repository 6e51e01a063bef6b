#pragma once

#include <QStringView>

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Searches of UTF-16 text for the characters of a small set, for the reader's and the writer's lines:
// eight characters at a time where the processor allows, and without the set-up of a general text
// search, which costs more than the search itself on a line of a config.
//
// A set has has(c), which tells whether the character c is one of it, and, with SSE2, marks(v), which
// sets all bits of each of the eight characters of v that are.
class CharSearch
{
public:
    // One character.
    struct Char
    {
        char16_t c;

        bool has(char16_t x) const { return x == c; }
#if defined(__SSE2__)
        __m128i marks(__m128i v) const
        {
            return _mm_cmpeq_epi16(v, _mm_set1_epi16(short(c)));
        }
#endif
    };

    // The characters Cs.
    template <char16_t... Cs> struct AnyOf
    {
        bool has(char16_t x) const { return ((x == Cs) || ...); }
#if defined(__SSE2__)
        __m128i marks(__m128i v) const
        {
            __m128i found = _mm_setzero_si128();
            ((found = _mm_or_si128(found, _mm_cmpeq_epi16(v, _mm_set1_epi16(short(Cs))))), ...);
            return found;
        }
#endif
    };

    // The characters up to the space: gaps, line breaks and the other control characters.
    struct SpaceOrControl
    {
        bool has(char16_t x) const { return x <= u' '; }
#if defined(__SSE2__)
        __m128i marks(__m128i v) const
        {
            // Zero where v is at most a space, in unsigned terms.
            return _mm_cmpeq_epi16(_mm_subs_epu16(v, _mm_set1_epi16(short(u' '))), _mm_setzero_si128());
        }
#endif
    };

    // The characters of either set.
    template <typename A, typename B> struct Either
    {
        A a;
        B b;

        bool has(char16_t x) const { return a.has(x) || b.has(x); }
#if defined(__SSE2__)
        __m128i marks(__m128i v) const
        {
            return _mm_or_si128(a.marks(v), b.marks(v));
        }
#endif
    };

    // No character at all.
    struct Nothing
    {
        bool has(char16_t) const { return false; }
#if defined(__SSE2__)
        __m128i marks(__m128i) const
        {
            return _mm_setzero_si128();
        }
#endif
    };

    // The position of the first character of the set in text at from or later; -1 when there is none.
    template <typename Set> static qsizetype indexOf(QStringView text, const Set &set, qsizetype from = 0)
    {
        const char16_t *chars = text.utf16();
        const qsizetype size = text.size();
        qsizetype i = from;
#if defined(__SSE2__)
        if (size - from >= 8) {
            const auto firstIn = [&](qsizetype start) -> qsizetype {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + start));
                const auto mask = unsigned(_mm_movemask_epi8(set.marks(v)));
                return mask == 0 ? -1 : start + std::countr_zero(mask) / 2;
            };
            for (; i + 8 <= size; i += 8) {
                if (const qsizetype found = firstIn(i); found >= 0)
                    return found;
            }
            // The last eight characters, of which those before i are known not to be of the set.
            return i < size ? firstIn(size - 8) : -1;
        }
#endif
        for (; i < size; ++i) {
            if (set.has(chars[i]))
                return i;
        }
        return -1;
    }
    template <typename Set> static bool contains(QStringView text, const Set &set)
    {
        return indexOf(text, set) >= 0;
    }

    static qsizetype indexOf(QStringView text, char16_t c, qsizetype from = 0)
    {
        return indexOf(text, Char{c}, from);
    }
    static bool contains(QStringView text, char16_t c)
    {
        return indexOf(text, Char{c}) >= 0;
    }
};
