#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <random>

#include "common/FieldScan.h"
#include "common/Utilities.h"

// The searches read several characters at a time; these compare them with a plain reading over
// texts long enough for every step, at every position and for every length at the end.

namespace {

// The plain reading: the first field whose text before its first "=" is the name.
QStringView plainValueOf(QStringView message, QStringView name)
{
    return FieldScan::firstField(message, [name](QStringView fieldName, QStringView) { return fieldName == name; });
}

} // namespace

TEST(FieldScan, UnitSearchesFindTheFirstUnitAtEveryPlace)
{
    for (qsizetype length = 0; length <= 70; ++length) {
        for (qsizetype place = 0; place <= length; ++place) {
            // "}" and "{" differ from "|" in one bit each, which a word-wide test could confuse.
            QString text(length, u'}');
            for (qsizetype i = 0; i < length; i += 3)
                text[i] = u'{';
            if (place < length)
                text[place] = u'|';
            if (place + 1 < length)
                text[length - 1] = u'|'; // a later one must not be taken instead
            const QChar *const begin = text.constData();
            const QChar *const end = begin + length;
            EXPECT_EQ(FieldScan::findUnit(begin, end, u'|') - begin, place) << length << " " << place;
            EXPECT_EQ(FieldScan::findRareUnit(begin, end, u'|') - begin, place) << length << " " << place;
            EXPECT_EQ(FieldScan::findRareUnits(begin, end, u'|', u'H') - begin, place) << length << " " << place;
            EXPECT_EQ(FieldScan::findRareUnits(begin, end, u'H', u'|') - begin, place) << length << " " << place;
            // The other unit, standing before the first of the one, is the first found.
            for (qsizetype other = 0; other < place; other += 7) {
                QString both = text;
                both[other] = u'H';
                const QChar *const from = both.constData();
                EXPECT_EQ(FieldScan::findRareUnits(from, from + length, u'|', u'H') - from, other)
                    << length << " " << place << " " << other;
            }
        }
    }
}

TEST(FieldScan, NamedValueAgreesWithThePlainReading)
{
    // Names and values chosen to resemble each other: a name inside a longer one, a name in a
    // value, a field without "=", an empty name and value.
    const QStringList names = {QStringLiteral("7"),  QStringLiteral("8"),   QStringLiteral("17"),   QStringLiteral("78"),
                               QStringLiteral("64"), QStringLiteral("640"), QStringLiteral("1234"), QString()};
    const QStringList fieldTexts = {QStringLiteral("7=1"),  QStringLiteral("17=7"),         QStringLiteral("78=|"),
                                    QStringLiteral("8=7="), QStringLiteral("x7=2"),         QStringLiteral("7"),
                                    QStringLiteral("=5"),   QStringLiteral("640="),         QStringLiteral("1234=9"),
                                    QStringLiteral("64=8"), QStringLiteral("aaaa=bbbbbbbb")};
    std::mt19937 random(11u);
    for (int round = 0; round < 3000; ++round) {
        QString message;
        const int fields = static_cast<int>(random() % 14);
        for (int i = 0; i < fields; ++i) {
            message += fieldTexts[static_cast<qsizetype>(random() % fieldTexts.size())];
            if (i + 1 < fields || random() % 2)
                message += u'|';
        }
        for (const QString &name : names) {
            const QStringView expected = plainValueOf(message, name);
            const QStringView found = FieldScan::valueOf(message, name);
            ASSERT_EQ(found.isNull(), expected.isNull()) << qPrintable(message) << " " << qPrintable(name);
            // The same field, not only the same text.
            ASSERT_EQ(found.data(), expected.data()) << qPrintable(message) << " " << qPrintable(name);
            ASSERT_EQ(found.size(), expected.size()) << qPrintable(message) << " " << qPrintable(name);
        }
    }
}

TEST(HttpHeaderCut, FoundAtEveryPlaceOfALongMessage)
{
    for (qsizetype place = 1; place <= 90; ++place) {
        // Letters of the header, and the header less its last character, come before it.
        QString message = QStringLiteral("64=209|HTTP/1.|H|T");
        while (message.size() < place)
            message += u'x';
        message.truncate(place);
        const QString expected = message;
        message += QStringLiteral("HTTP/1.1 200 OK|");
        while (message.size() < 120)
            message += u'y';
        EXPECT_EQ(Utilities::removeHTTPHeader(message), expected) << place;
    }
}
