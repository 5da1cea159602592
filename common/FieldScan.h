#pragma once

#include <QStringView>

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// One pass over the "|"-separated fields of a message, for the tag readers that every received
// message goes through: a plain loop over the characters, since fields are a few characters
// long and a library search per field costs more to start than to run.
namespace FieldScan {

// Calls onField(name, value) for each field that holds a "=": the text before its first "=" and
// the text after it, up to the next "|". Stops at the first field for which it returns true and
// gives that field's value; a null view when there is none.
template <typename OnField>
QStringView firstField(QStringView message, OnField onField)
{
    const QChar *at = message.data();
    const QChar *const end = at + message.size();
    while (at < end) {
        const QChar *const start = at;
        const QChar *equals = nullptr;
        while (at < end && *at != u'|') {
            if (!equals && *at == u'=')
                equals = at;
            ++at;
        }
        if (equals) {
            const QStringView value(equals + 1, at);
            if (onField(QStringView(start, equals), value))
                return value;
        }
        ++at;
    }
    return QStringView();
}

// The first `unit` in [at, end), or end. Eight characters at a time where SSE2 is there (every
// x86-64), else four: a word of them XOR the unit repeated has a zero lane where the unit stands,
// and the zero-lane test marks the first such lane exactly (a borrow can only mark lanes above
// it). Fields are a few characters long and messages a few hundred, where a library search costs
// more to call than this costs to run.
inline const QChar *findUnit(const QChar *at, const QChar *const end, char16_t unit)
{
#if defined(__SSE2__)
    const __m128i repeatedUnits = _mm_set1_epi16(static_cast<short>(unit));
    for (; end - at >= 8; at += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        if (const int marks = _mm_movemask_epi8(_mm_cmpeq_epi16(units, repeatedUnits)))
            return at + std::countr_zero(static_cast<unsigned>(marks)) / 2;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr quint64 ones = 0x0001'0001'0001'0001ull;
        constexpr quint64 highs = 0x8000'8000'8000'8000ull;
        const quint64 repeated = ones * unit;
        for (; end - at >= 4; at += 4) {
            quint64 word;
            std::memcpy(&word, at, sizeof word);
            const quint64 flipped = word ^ repeated;
            if (const quint64 marks = (flipped - ones) & ~flipped & highs)
                return at + std::countr_zero(marks) / 16;
        }
    }
    while (at < end && *at != unit)
        ++at;
    return at;
}

// As findUnit, for a text where the unit is rare: thirty-two characters are passed over at a
// time while none of them is the unit.
inline const QChar *findRareUnit(const QChar *at, const QChar *const end, char16_t unit)
{
#if defined(__SSE2__)
    const __m128i repeatedUnits = _mm_set1_epi16(static_cast<short>(unit));
    const auto hits = [&](const QChar *from) {
        return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(from)), repeatedUnits);
    };
    for (; end - at >= 32; at += 32) {
        const __m128i any = _mm_or_si128(_mm_or_si128(hits(at), hits(at + 8)), _mm_or_si128(hits(at + 16), hits(at + 24)));
        if (_mm_movemask_epi8(any) != 0)
            break;
    }
#endif
    return findUnit(at, end, unit);
}

// The first `unit` or `other` in [at, end), or end: findRareUnit for two units at once, for a
// text where both are rare, so that one pass over it looks for both.
inline const QChar *findRareUnits(const QChar *at, const QChar *const end, char16_t unit, char16_t other)
{
#if defined(__SSE2__)
    const __m128i repeatedUnits = _mm_set1_epi16(static_cast<short>(unit));
    const __m128i repeatedOthers = _mm_set1_epi16(static_cast<short>(other));
    const auto hits = [&](const QChar *from) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        return _mm_or_si128(_mm_cmpeq_epi16(units, repeatedUnits), _mm_cmpeq_epi16(units, repeatedOthers));
    };
    for (; end - at >= 32; at += 32) {
        const __m128i any = _mm_or_si128(_mm_or_si128(hits(at), hits(at + 8)), _mm_or_si128(hits(at + 16), hits(at + 24)));
        if (_mm_movemask_epi8(any) != 0)
            break;
    }
    for (; end - at >= 8; at += 8) {
        if (const int marks = _mm_movemask_epi8(hits(at)))
            return at + std::countr_zero(static_cast<unsigned>(marks)) / 2;
    }
#endif
    while (at < end && *at != unit && *at != other)
        ++at;
    return at;
}

// The value of the first field named `name`, up to the next "|"; a null view when there is none.
// As firstField with a comparison of the names, for a name without "=" and "|": a field's name
// is the text before its first "=", so the field named so is the first that begins with the
// name and a "=", at the message's start or after a "|".
inline QStringView valueOf(QStringView message, QStringView name)
{
    const QChar *const begin = message.data();
    const QChar *const end = begin + message.size();
    const QChar *const nameStart = name.data();
    const qsizetype nameSize = name.size();
    const auto named = [&](const QChar *field) {
        return end - field > nameSize && field[nameSize] == u'=' && std::equal(nameStart, nameStart + nameSize, field);
    };
    const auto valueAfter = [&](const QChar *field) {
        const QChar *const valueStart = field + nameSize + 1;
        return QStringView(valueStart, findUnit(valueStart, end, u'|'));
    };
    if (named(begin))
        return valueAfter(begin);
    const QChar *at = begin;
#if defined(__SSE2__)
    // Every received message is searched for its code and most listeners' tags, of one to three
    // digits: eight places at a time are tested for "|", the name and "=" all at once, so the
    // search runs without a branch per field.
    if (nameSize <= 3) {
        const auto load = [](const QChar *from) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(from)); };
        const __m128i bar = _mm_set1_epi16(static_cast<short>(u'|'));
        const __m128i equals = _mm_set1_epi16(static_cast<short>(u'='));
        __m128i nameUnits[3];
        for (qsizetype i = 0; i < nameSize; ++i)
            nameUnits[i] = _mm_set1_epi16(static_cast<short>(nameStart[i].unicode()));
        for (; end - at >= 8 + nameSize + 1; at += 8) {
            __m128i hits = _mm_cmpeq_epi16(load(at), bar);
            for (qsizetype i = 0; i < nameSize; ++i)
                hits = _mm_and_si128(hits, _mm_cmpeq_epi16(load(at + 1 + i), nameUnits[i]));
            hits = _mm_and_si128(hits, _mm_cmpeq_epi16(load(at + 1 + nameSize), equals));
            if (const int marks = _mm_movemask_epi8(hits))
                return valueAfter(at + std::countr_zero(static_cast<unsigned>(marks)) / 2 + 1);
        }
    }
#endif
    for (at = findUnit(at, end, u'|'); at != end; at = findUnit(at + 1, end, u'|')) {
        if (named(at + 1))
            return valueAfter(at + 1);
    }
    return QStringView();
}

} // namespace FieldScan
