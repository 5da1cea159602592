/*
 * Checks the text layer of the messages: building the header, filling in the length, formatting
 * dates, reading tagged fields and replacing reserved characters. A request is built by GetHeader,
 * which leaves "#" in field 65, and finished by setMessageLength, which puts the total length
 * there, so the length has to come last. Utilities and Parser each have their own field readers,
 * and one table holds the answers of both side by side. The header tests freeze Clock, while the
 * date tests pass their time in directly.
 */
#include <QTimeZone>
#include <gtest/gtest.h>

#include "common/Clock.h"
#include "common/Parser.h"
#include "common/Utilities.h"
#include "support/LogWatch.h"
#include "support/TestHelpers.h"

namespace {

// Day, month, hour, minute and second are all single digits, so the expected texts show which
// parts get a leading zero.
const QDateTime fiveMarch2014{QDate(2014, 3, 5), QTime(9, 7, 3), QTimeZone::utc()};

// Sets the zone and the time before each test, so the time in field 66 is 09:07:03 on any machine.
class FixedClock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::setTimeZone(QTimeZone::utc());
        Clock::setNow(fiveMarch2014);
    }
};

} // namespace

TEST_F(FixedClock, HeaderIsByteExact)
{
    EXPECT_EQ(Utilities::GetHeader(-53), QStringLiteral("63=QV3.0|64=-53|65=#|66=09:07:03|"));
    EXPECT_EQ(Utilities::GetHeader(1000), QStringLiteral("63=QV3.0|64=1000|65=#|66=09:07:03|"));
}

TEST_F(FixedClock, HeaderThenLengthGivesTheFinishedRequest)
{
    // Without the "#" the text has 38 characters. The two digits of the length bring it to 40, and
    // that is the number written.
    const QString request = Utilities::setMessageLength(Utilities::GetHeader(-53) + QStringLiteral("67=U1|"));
    EXPECT_EQ(request, QStringLiteral("63=QV3.0|64=-53|65=40|66=09:07:03|67=U1|"));
    EXPECT_EQ(request.size(), 40);
}

TEST(MessageLength, TotalCountsItsOwnDigits)
{
    // length is the size of the text with its "#", expected the size after replacement. For 99 the
    // other 98 characters plus two digits make 100, which needs a third digit, so the answer is
    // 101. In the same way 998 gives 997 + 4 = 1001.
    const struct
    {
        int length;
        int expected;
    } cases[] = {{1, 1}, {9, 9}, {10, 11}, {34, 35}, {98, 99}, {99, 101}, {998, 1001}, {999, 1002}};
    for (const auto &c : cases) {
        // The "#" is the missing character. Length 1 therefore means an empty body, and the result
        // is just "1".
        const QString body(c.length - 1, u'x');
        const QString result = Utilities::setMessageLength(u'#' + body);
        EXPECT_EQ(result, QString::number(c.expected) + body) << c.length;
        EXPECT_EQ(result.size(), c.expected) << c.length;
    }
}

TEST(MessageLength, OnlyTheFirstPlaceholderIsReplaced)
{
    const QString text = QStringLiteral("65=#|209=A#B#|"); // 14 characters
    // 13 characters besides the first "#" plus two digits make 15. The later "#" signs belong to
    // the value of field 209 and stay.
    EXPECT_EQ(Utilities::setMessageLength(text), QStringLiteral("65=15|209=A#B#|"));
}

TEST(MessageLength, TextWithoutPlaceholderComesBackUnchanged)
{
    // A text without a placeholder is traced as a warning, which would fail the test if it were
    // not expected here.
    standin::ExpectWarning traced(QStringLiteral("setMessageLength: no length placeholder"));
    EXPECT_EQ(Utilities::setMessageLength(QStringLiteral("64=1000|4=abc")), QStringLiteral("64=1000|4=abc"));
    EXPECT_EQ(Utilities::setMessageLength(QString()), QString());
}

TEST(DateTimeText, EveryFormat)
{
    // In the numeric formats the month counts from 0 and the day has no leading zero, so 5 March
    // 2014 becomes "5", "02", "14". The format with the month name is the one that pads the day.
    EXPECT_EQ(Utilities::getDateTime(fiveMarch2014, Utilities::DATETIME_ddMMMyyyy), QStringLiteral("05MAR2014"));
    EXPECT_EQ(Utilities::getDateTime(fiveMarch2014, Utilities::DATETIME_ddMMyyhhmmss), QStringLiteral("50214090703"));
    EXPECT_EQ(Utilities::getDateTime(fiveMarch2014, Utilities::DATETIME_hhCmmCss), QStringLiteral("09:07:03"));
    EXPECT_EQ(Utilities::getDateTime(fiveMarch2014, Utilities::DATETIME_ddMMyyyy), QStringLiteral("5-02-2014"));
    EXPECT_EQ(Utilities::getDateTime(fiveMarch2014, Utilities::DATETIME_yyyyMMddhhmmss), QStringLiteral("14-02-5 090703"));
}

TEST(DateTimeText, LastSecondsOfTheYearInTransactionStamp)
{
    const QDateTime lateEvening(QDate(2014, 12, 31), QTime(23, 59, 58), QTimeZone::utc());
    // Day 31, month 11 counted from 0, year 14, then the time.
    EXPECT_EQ(Utilities::getDateTime(lateEvening, Utilities::DATETIME_ddMMyyhhmmss), QStringLiteral("311114235958"));
    EXPECT_EQ(Utilities::getDateTime(lateEvening, Utilities::DATETIME_ddMMMyyyy), QStringLiteral("31DEC2014"));
    const QDateTime newYear(QDate(2015, 1, 1), QTime(0, 0, 0), QTimeZone::utc());
    // Day 1, month 00, year 15 and six zeros for midnight. The length of this stamp varies with
    // the day: 11 characters here, 12 above.
    EXPECT_EQ(Utilities::getDateTime(newYear, Utilities::DATETIME_ddMMyyhhmmss), QStringLiteral("10015000000"));
}

TEST(DateTimeText, UnknownFormatOrMissingDateGivesEmpty)
{
    // 0 and 6 match none of the formats. A default-built QDateTime is invalid and gives empty text
    // even with a known format.
    EXPECT_EQ(Utilities::getDateTime(fiveMarch2014, 0), QString());
    EXPECT_EQ(Utilities::getDateTime(fiveMarch2014, 6), QString());
    EXPECT_EQ(Utilities::getDateTime(QDateTime(), Utilities::DATETIME_hhCmmCss), QString());
}

// The readers differ on trimming and on a second "="; everything else they share.
TEST(TagReaders, AgreeAndDifferAsDocumented)
{
    // Utilities keeps everything after the first "=" and trims it unless it holds another "=", so
    // "5= x \t" gives "x" but "7= a = b " keeps its spaces. Parser stops at the second "=" and
    // does not trim. For both, the tag must match exactly from the start of the field, so " 64",
    // "064" and "640" are not 64. A field without "=" is passed over, and the first match wins.
    const struct
    {
        const char *message;
        int tag;
        const char *utilities;
        const char *parser;
    } cases[] = {
        {"64=122|7=a=b|", 7, "a=b", "a"},
        {"7==|", 7, "=", ""},
        {"5= x \t|", 5, "x", " x \t"},
        {"5=\r\n x\f|", 5, "x", "\r\n x\f"},
        {"7= a = b |", 7, " a = b ", " a "},
        {"64=1|64=2|", 64, "1", "1"},
        {" 64=1|064=2|64|", 64, "", ""},
        {"64|64=9|", 64, "9", "9"},
        {"64=|", 64, "", ""},
        {"640=1|6=2|", 64, "", ""},
        {"-53=x|", -53, "x", "x"},
        {"63=QV3.0|64=-102", 64, "-102", "-102"},
        {"", 64, "", ""},
    };
    for (const auto &c : cases) {
        const QString message = QString::fromUtf8(c.message);
        const QString tag = QString::number(c.tag);
        const QString utilities = QString::fromUtf8(c.utilities);
        EXPECT_EQ(Utilities::FindValueInString(message, c.tag), utilities) << c.message;
        EXPECT_EQ(Utilities::FindValue(message.split(u'|'), c.tag), utilities) << c.message;
        EXPECT_EQ(Parser::FindValue(message, tag), QString::fromUtf8(c.parser)) << c.message;
        EXPECT_EQ(Parser::FindArrayValue(message.split(u'|'), tag), QString::fromUtf8(c.parser)) << c.message;
        // The view readers give the same texts, and no field at all as a null view.
        const QStringView view = Utilities::FindValueView(message, c.tag);
        EXPECT_EQ(view, utilities) << c.message;
        // Comparing texts treats null and empty as equal, so this separate check is what tells an
        // absent field from an empty one such as "64=|".
        EXPECT_EQ(view.isNull(), Utilities::FindValueInString(message, c.tag).isNull()) << c.message;
        const QStringView parserView = Parser::FindValueView(message, tag);
        EXPECT_EQ(parserView, QString::fromUtf8(c.parser)) << c.message;
        EXPECT_EQ(parserView.isNull(), Parser::FindValue(message, tag).isNull()) << c.message;
    }
}

TEST(TagReaders, BrokerSettingListsSplitAtDollar)
{
    const QStringList entries = QStringLiteral("1=https://host/a.aspx?x=1$2= ON ").split(u'$');
    // The address holds a "=" of its own and must come back whole, which the Utilities reader
    // does.
    EXPECT_EQ(Utilities::FindValue(entries, 1), QStringLiteral("https://host/a.aspx?x=1"));
    EXPECT_EQ(Utilities::FindValue(entries, 2), QStringLiteral("ON"));
    EXPECT_EQ(Utilities::FindValue(QStringList(), 2), QString());
}

TEST(TagReaders, MissingMessageReadsAsAbsent)
{
    EXPECT_EQ(Utilities::FindValueInString(QString(), 64), QString());
    EXPECT_EQ(Parser::FindValue(QString(), u"64"), QString());
}

TEST(ParserSplit, PiecesOfEmptyAndMissingText)
{
    // Adjacent and trailing separators produce empty pieces, so "a|b||" has four.
    EXPECT_EQ(Parser::Split(QStringLiteral("a|b||"), QStringLiteral("|")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QString()}));
    EXPECT_EQ(Parser::Split(QStringLiteral("a^^b"), "^^"), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // An empty text is one empty piece, while a missing one has no pieces at all.
    EXPECT_EQ(Parser::Split(QStringLiteral(""), QStringLiteral("|")), QStringList{QString()});
    EXPECT_TRUE(Parser::Split(QString(), QStringLiteral("|")).isEmpty());
}

TEST(ProtectedCharacters, PipeAndEqualsAreReplaced)
{
    const QString alphaBeta = Utilities::replaceWithAlphaBetaChar(QStringLiteral("x|y=z"));
    // Each reserved character becomes one control character, "|" U+0011 and "=" U+0012, so the
    // length stays the same. replaceNamevalueDelimiter writes three characters for each and makes
    // the text longer.
    EXPECT_EQ(alphaBeta, QStringView(u"x\u0011y\u0012z").toString());
    EXPECT_EQ(Utilities::replaceWithAlphaBetaChar(QStringLiteral("p@ss||==")),
              QStringView(u"p@ss\u0011\u0011\u0012\u0012").toString());
    EXPECT_EQ(Utilities::replaceWithAlphaBetaChar(QStringLiteral("plain")), QStringLiteral("plain"));
    EXPECT_EQ(Utilities::replaceNamevalueDelimiter(QStringLiteral("x|y=z")), QStringLiteral("x/@^y/~^z"));
    EXPECT_EQ(Utilities::replaceNamevalueDelimiter(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(HttpHeaderCut, OnlyAfterTheStart)
{
    // The text is cut at the first "HTTP/1.1", unless it begins with it. In that case nothing is
    // cut, even if a second one follows.
    EXPECT_EQ(Utilities::removeHTTPHeader(QStringLiteral("64=122|HTTP/1.1 200 OK\r\n")), QStringLiteral("64=122|"));
    EXPECT_EQ(Utilities::removeHTTPHeader(QStringLiteral("HTTP/1.1 200 OK|64=122|")),
              QStringLiteral("HTTP/1.1 200 OK|64=122|"));
    EXPECT_EQ(Utilities::removeHTTPHeader(QStringLiteral("HTTP/1.1|64=1|HTTP/1.1")),
              QStringLiteral("HTTP/1.1|64=1|HTTP/1.1"));
    EXPECT_EQ(Utilities::removeHTTPHeader(QStringLiteral("64=1|HTTP/1.0")), QStringLiteral("64=1|HTTP/1.0"));
    EXPECT_EQ(Utilities::removeHTTPHeader(QStringLiteral("64=1|a HTTP/1.1 b HTTP/1.1")), QStringLiteral("64=1|a "));
    // Near misses such as "HTTP|" and "HTTP/1.|" are kept. In "HHTTP/1.1" the match begins at the
    // second H, so the first one survives.
    EXPECT_EQ(Utilities::removeHTTPHeader(QStringLiteral("64=1|HTTP|H=HTTP/1.|HHTTP/1.1 x")),
              QStringLiteral("64=1|HTTP|H=HTTP/1.|H"));
}
