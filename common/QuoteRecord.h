#pragma once

#include <QStringView>
#include <QVarLengthArray>

#include <bit>

#include "common/FieldScan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// One "|"-separated quote record read as the watch-list rows read it, in one pass over its
// characters: the text of its first market segment ("1") and instrument token ("7") fields, which
// find the record's rows, and the fields whose tag `wanted` accepts, in the order they came. A
// field's tag is its name, trimmed, read as a decimal number (a name that is no number is no tag);
// its value the text after its first "=" up to a second one, trimmed. A field of another tag costs
// finding its ends and reading its tag, nothing is made for it. Values are views into the record,
// which must outlive this.
class QuoteRecord
{
public:
    struct Field
    {
        int tag;
        QStringView value;
    };

    template <typename Wanted>
    QuoteRecord(QStringView record, Wanted wanted)
    {
        const QChar *at = record.data();
        const QChar *const end = at + record.size();
        const QChar *fieldStart = at;
        const QChar *equals = nullptr;
        // A field ends at `bar`, a "|" or the record's end: read when it holds a "=".
        const auto endField = [&](const QChar *bar) {
            if (equals)
                readField(QStringView(fieldStart, equals), QStringView(equals + 1, bar), wanted);
            fieldStart = bar + 1;
            equals = nullptr;
        };
#if defined(__SSE2__)
        // Eight characters at a time: the places of "|" and "=" among them as bits, taken in order.
        const __m128i bars = _mm_set1_epi16(static_cast<short>(u'|'));
        const __m128i equalSigns = _mm_set1_epi16(static_cast<short>(u'='));
        for (; end - at >= 8; at += 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
            const unsigned barMarks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(units, bars)));
            unsigned marks = barMarks | static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(units, equalSigns)));
            while (marks != 0) {
                const int place = std::countr_zero(marks); // two bits a character
                if (barMarks & (1u << place))
                    endField(at + place / 2);
                else if (!equals)
                    equals = at + place / 2;
                marks &= ~(3u << place);
            }
        }
#endif
        for (; at < end; ++at) {
            if (*at == u'|')
                endField(at);
            else if (*at == u'=' && !equals)
                equals = at;
        }
        if (fieldStart < end)
            endField(end);
    }

    // The text after the "=" of the first field named "1", up to the next "|" (further "=" and
    // blanks kept); a null view when there is none. The same for "7".
    QStringView segmentText() const
    {
        return bSegment ? sSegment : QStringView();
    }
    QStringView tokenText() const
    {
        return bToken ? sToken : QStringView();
    }
    const QVarLengthArray<Field, 24> &fields() const
    {
        return aFields;
    }

    // The tag a field's name stands for, into `tag`: what the name trimmed reads as with
    // QStringView::toInt; false when it reads as no number. (A flag and a place rather than an
    // optional: that one, written in two parts and read in one, stalled the loop at every field.)
    static bool readTag(QStringView name, int &tag)
    {
        // Nearly every name is a few plain digits, read here without the general conversion.
        if (name.isEmpty() || name.size() > 9)
            return generalReadTag(name, tag);
        int digits = 0;
        for (const QChar c : name) {
            if (c < u'0' || c > u'9')
                return generalReadTag(name, tag);
            digits = digits * 10 + (c.unicode() - u'0');
        }
        tag = digits;
        return true;
    }

    // A field's value: up to a second "=", trimmed.
    static QStringView trimmedValue(QStringView value)
    {
        const QStringView cut(value.begin(), FieldScan::findUnit(value.begin(), value.end(), u'='));
        // Printable ASCII at both ends, as nearly every value has, is no space to trim.
        const auto printable = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7f; };
        if (!cut.isEmpty() && printable(cut.front()) && printable(cut.back()))
            return cut;
        return cut.trimmed();
    }

private:
    static bool generalReadTag(QStringView name, int &tag);

    template <typename Wanted>
    void readField(QStringView name, QStringView value, Wanted &wanted)
    {
        if (name.size() == 1) {
            // Compared as written: " 1" is tag 1 but not the record's segment.
            if (name.front() == u'1' && !bSegment) {
                bSegment = true;
                sSegment = value;
            } else if (name.front() == u'7' && !bToken) {
                bToken = true;
                sToken = value;
            }
        }
        int tag = 0;
        if (readTag(name, tag) && wanted(tag))
            aFields.append({tag, trimmedValue(value)});
    }

    QStringView sSegment;
    QStringView sToken;
    bool bSegment = false;
    bool bToken = false;
    // A touchline's rows read about a dozen tags; more go to the heap.
    QVarLengthArray<Field, 24> aFields;
};
