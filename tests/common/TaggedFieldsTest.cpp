/*
 * Checks TaggedFields, which reads "tag=value" fields from one text, mainly by comparing it with
 * Utilities::FindValue over the same text split into a list. The comparison covers awkward input;
 * the other tests use fixed answers for another delimiter and for a long text.
 */
#include <gtest/gtest.h>

#include "common/TaggedFields.h"
#include "common/Utilities.h"
#include "support/TestHelpers.h"

// The one-pass reader must answer exactly what the list reader answers over the same fields,
// the missing field (a null text) included, since the book parsers switched from one to the other.
TEST(TaggedFields, ReadsAsTheFieldListReader)
{
    // Among the cases are a repeated tag, "07" beside "7", "-0" beside "0", a second '=' inside a
    // value, fields with no tag or no '=', and numbers just beyond the int range.
    const QString texts[] = {
        QStringLiteral("64=122|28=G1|19=|20= 5 |254=\t1078000000\r\n|"),
        QStringLiteral("28=first|28=second|07=leading zero|7=seven|-0=minus zero|-18=neg|0=zero"),
        QStringLiteral("19=a=b|55= x=y |60=  |1a=letters|99999999999=too long|2147483647=max|-2147483648=min"),
        QStringLiteral("|||=no name|12|12=after a bare tag|+5=plus|5=five|"),
        QStringLiteral("2147483648=over|-2147483649=under|21474836470=ten digits"),
        QString(),
        QStringLiteral("13="),
    };
    const int tags[] = {64, 28, 19, 20, 254, 7, 0, -18, 55, 60, 12, 5, 13, 2147483647, -2147483648, 1, 404};
    for (const QString &text : texts) {
        // The list holds views into text, so text must outlive it.
        const QList<QStringView> list = QStringView(text).split(u'|');
        const TaggedFields fields(text);
        for (int tag : tags) {
            const QString expected = Utilities::FindValue(list, tag);
            const QString actual = fields.text(tag);
            EXPECT_EQ(actual, expected) << qPrintable(text) << " tag " << tag;
            // Qt treats a null and an empty QString as equal, so the comparison above cannot tell
            // a missing field from an empty one.
            EXPECT_EQ(actual.isNull(), expected.isNull()) << qPrintable(text) << " tag " << tag;
            EXPECT_EQ(fields.has(tag), !expected.isNull()) << qPrintable(text) << " tag " << tag;
        }
    }
}

TEST(TaggedFields, CutsAtTheGivenDelimiter)
{
    // With '$' as the delimiter, '|' is an ordinary character and stays in the value. Spaces
    // around a value are dropped.
    const QString text = QStringLiteral("1=1$7=22$31=AB|C$32= EQ ");
    const TaggedFields fields(text, u'$');
    EXPECT_EQ(fields.text(31), QStringLiteral("AB|C"));
    EXPECT_EQ(fields.text(32), QStringLiteral("EQ"));
    EXPECT_EQ(fields.view(7), u"22");
    EXPECT_TRUE(fields.view(399).isNull());
}

TEST(TaggedFields, HoldsManyFields)
{
    QString text;
    // Tag n holds 3n, so 200 must read 600, and 201 is the first tag not there.
    for (int tag = 1; tag <= 200; ++tag)
        text += QString::number(tag) + u'=' + QString::number(tag * 3) + u'|';
    const TaggedFields fields(text);
    EXPECT_EQ(fields.text(1), QStringLiteral("3"));
    EXPECT_EQ(fields.text(200), QStringLiteral("600"));
    EXPECT_FALSE(fields.has(201));
}
