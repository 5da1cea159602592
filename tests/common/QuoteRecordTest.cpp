#include <gtest/gtest.h>

#include <QStringList>
#include <QStringTokenizer>

#include <optional>
#include <random>
#include <vector>

#include "common/QuoteRecord.h"

namespace {

struct Read
{
    std::optional<QString> segment;
    std::optional<QString> token;
    std::vector<std::pair<int, QString>> fields;
    bool operator==(const Read &) const = default;
};

// The rows' reading of a record field by field, as it was before the one-pass reader: every
// field cut apart, its name trimmed and converted, its value cut at a second "=" and trimmed.
Read fieldByField(QStringView record, bool (*wanted)(int))
{
    Read read;
    for (QStringView field : record.tokenize(u'|')) {
        const qsizetype equals = field.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView name = field.left(equals);
        if (!read.segment && name == u"1")
            read.segment = field.mid(equals + 1).toString();
        if (!read.token && name == u"7")
            read.token = field.mid(equals + 1).toString();
        bool bTag = false;
        const int tag = name.trimmed().toInt(&bTag);
        if (!bTag || !wanted(tag))
            continue;
        QStringView value = field.mid(equals + 1);
        if (const qsizetype second = value.indexOf(u'='); second >= 0)
            value = value.left(second);
        read.fields.emplace_back(tag, value.trimmed().toString());
    }
    return read;
}

Read onePass(QStringView record, bool (*wanted)(int))
{
    const QuoteRecord quote(record, wanted);
    Read read;
    if (!quote.segmentText().isNull())
        read.segment = quote.segmentText().toString();
    if (!quote.tokenText().isNull())
        read.token = quote.tokenText().toString();
    for (const QuoteRecord::Field &field : quote.fields())
        read.fields.emplace_back(field.tag, field.value.toString());
    return read;
}

// The one-pass reading of a record against the field-by-field one: the segment, the token and
// every field alike, or what differs.
::testing::AssertionResult readsAsFieldByField(QStringView record, bool (*wanted)(int))
{
    const Read expected = fieldByField(record, wanted);
    const Read actual = onePass(record, wanted);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(record.toString()) << ": segment "
                                         << (actual.segment == expected.segment ? "same" : "differs") << ", token "
                                         << (actual.token == expected.token ? "same" : "differs") << ", fields "
                                         << (actual.fields == expected.fields ? "same" : "differ");
}

} // namespace

// The same fields, tags, values and row key as the field-by-field reading, over records that
// bend every rule of a field: names with blanks, signs, leading zeros, letters and numbers too
// long for an int, values with blanks of every kind and more "=", empty and bare fields.
TEST(QuoteRecord, ReadsAsTheFieldByFieldReading)
{
    const QString records[] = {
        QStringLiteral("1=3|7=500112|8=10050|9=7|2=40|3=10000|5=50|6=10100|75=1|76=2|77=3|78=4|79=99|80=5|393=-1.25"),
        QStringLiteral("1=3|1=4|7=22|7=23|8=1|8=2"),
        QStringLiteral(" 1=5| 7=6|1 =7|7 =8|01=9|07=10|1=11|7=12"),
        QStringLiteral("1= 3 |7=\t22\r|8= 100 |9=\u00a07\u2003|2=\n"),
        QStringLiteral("8=1=2|9==3|2=|3= = |=5|==|8|9|||"),
        QStringLiteral("+8=1|-8=2|+ 9=3| 9 =4|\t2\t=5|0=6|-0=7|000000008=8|0000000009=9"),
        QStringLiteral("2147483647=a|2147483648=b|-2147483648=c|-2147483649=d|99999999999=e|8a=f|a8=g|\u0663=h"),
        QStringLiteral("1=abc|7=-5=x|8=\u00a0|11=1|12=10$14=199|11=2|12=20$14=201"),
        QStringLiteral("|1=1|7=2|"),
        QStringLiteral("no fields at all"),
        QStringLiteral("7"),
        QStringLiteral("1=|7="),
        QString(),
    };
    bool (*const filters[])(int) = {
        [](int) { return true; },
        [](int tag) { return tag == 8 || tag == 9 || tag == 2 || tag == 11 || tag == 393; },
        [](int) { return false; },
    };
    for (const QString &record : records) {
        for (const auto wanted : filters) {
            EXPECT_TRUE(readsAsFieldByField(record, wanted));
        }
    }
}

// The reader takes the record eight characters at a time: records of every length built from
// look-alike pieces put each "|" and "=" at every place of a step and at the record's end.
TEST(QuoteRecord, AgreesWithTheFieldByFieldReadingAtEveryPlace)
{
    const QStringList pieces = {QStringLiteral("|"),  QStringLiteral("="),  QStringLiteral("1"),   QStringLiteral("7"),
                                QStringLiteral("8"),  QStringLiteral(" "),  QStringLiteral("12"),  QStringLiteral("x"),
                                QStringLiteral("1="), QStringLiteral("7="), QStringLiteral("|8="), QStringLiteral("393")};
    std::mt19937 random(5u);
    for (int round = 0; round < 4000; ++round) {
        QString record;
        const qsizetype length = static_cast<qsizetype>(random() % 40);
        while (record.size() < length)
            record += pieces[static_cast<qsizetype>(random() % pieces.size())];
        for (const auto wanted : {+[](int) { return true; }, +[](int tag) { return tag == 8; }}) {
            ASSERT_TRUE(readsAsFieldByField(record, wanted));
        }
    }
}

// More fields than the reader holds in place still come out, all in order.
TEST(QuoteRecord, KeepsEveryFieldOfALongRecord)
{
    QString record = QStringLiteral("1=1|7=2");
    for (int tag = 100; tag < 160; ++tag)
        record += QStringLiteral("|%1=v%1").arg(tag);
    const QuoteRecord quote(record, [](int tag) { return tag >= 100; });
    ASSERT_EQ(quote.fields().size(), 60);
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(quote.fields()[i].tag, 100 + i);
        EXPECT_EQ(quote.fields()[i].value, QStringLiteral("v%1").arg(100 + i));
    }
}
