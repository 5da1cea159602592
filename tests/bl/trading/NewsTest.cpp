/*
 * Pins down the news history exchange at both ends without a network: the address and query string
 * that are built, and the rows read back from a reply. The inputs and results are literal text, so
 * a changed key order, escape or separator fails a test. The reply test also lists the texts that
 * must give no rows.
 */
#include <gtest/gtest.h>

#include "bl/trading/News.h"

namespace {

TEST(NewsHistoryRequest, AddressIsTheDataPageBesideTheConfiguredOne)
{
    // The name is cut at the first ".aspx" in either case, and what follows is dropped:
    // "News.aspx?x=1.aspx" becomes "NewsData.aspx". With no extension the ending is simply
    // appended, so "news" gives "newsData.aspx".
    const struct
    {
        const char *configured;
        const char *fetched;
    } cases[] = {
        {"https://h:8443/News/News.aspx", "https://h:8443/News/NewsData.aspx"},
        {"https://h/News/News.aspx?x=1.aspx", "https://h/News/NewsData.aspx"},
        {"https://h/News/Feed.ASPX", "https://h/News/FeedData.aspx"},
        {"https://h/news", "https://h/newsData.aspx"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(News::historyAddress(QString::fromLatin1(c.configured)), QString::fromLatin1(c.fetched)) << c.configured;
}

TEST(NewsHistoryRequest, QueryKeysInOrderWithZeroIsinAndAssetTokenEmpty)
{
    // "0" stands for no value in both the ISIN and the asset token, yet their keys stay in the
    // query with nothing after the equals sign.
    EXPECT_EQ(News::historyQuery(QStringLiteral("U1"), QStringLiteral("G1"), {1, 2, 8}, QStringLiteral("0"),
                                 QStringLiteral("IIS-9"), 20, QString(), QString(), QStringLiteral("0")),
              QStringLiteral("?MemberId=3&GroupId=G1&ClientId=U1&Token=IIS-9&ISIN=&MA=1,2,8&Records=20&MktSeg=&Tkn="
                             "&AssTkn="));
    EXPECT_EQ(News::historyQuery(QStringLiteral("U1"), QStringLiteral("G1"), {}, QStringLiteral("INE062A01020"),
                                 QStringLiteral("S"), 5, QStringLiteral("1"), QStringLiteral("3045"), QStringLiteral("17")),
              QStringLiteral("?MemberId=3&GroupId=G1&ClientId=U1&Token=S&ISIN=INE062A01020&MA=&Records=5&MktSeg=1"
                             "&Tkn=3045&AssTkn=17"));
}

TEST(NewsHistoryRequest, ValuesCannotAddOrEndAKey)
{
    // A percent sign is itself escaped, so "%2B" in a value becomes "%252B" and decodes to the
    // same text, while a plain "+" becomes "%2B".
    const QString sQuery =
        News::historyQuery(QStringLiteral("U1&ISIN=X"), QStringLiteral("G 1#"), {1}, QStringLiteral("a=b?c/d"),
                           QStringLiteral("s%2Bt+~._-"), 20, QString(), QString(), QString());
    EXPECT_EQ(sQuery, QStringLiteral("?MemberId=3&GroupId=G%201%23&ClientId=U1%26ISIN%3DX&Token=s%252Bt%2B~._-"
                                     "&ISIN=a%3Db%3Fc%2Fd&MA=1&Records=20&MktSeg=&Tkn=&AssTkn="));
    // Ten keys need nine separators; an unescaped "&" from the client id would make ten.
    EXPECT_EQ(sQuery.count(u'&'), 9) << "ten keys, no more";
}

TEST(NewsHistoryReply, RowsFollowTheHeadingColumnsByPosition)
{
    const QString sHeading = QStringLiteral("News Datetime|^|Source|^|Headline|^|Link");
    const auto rows =
        News::processNewsResponse(sHeading + QStringLiteral("|~|05-03 09:01|^|Wire|^|Markets open|^|https://n/1|^|extra"
                                                            "|~|05-03 08:40|^|Desk|^|Rupee steady"));
    // Stops the test on a wrong count, as the lines below index both rows.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->dateTime(), QStringLiteral("05-03 09:01"));
    EXPECT_EQ(rows[0]->source(), QStringLiteral("Wire"));
    EXPECT_EQ(rows[0]->headline(), QStringLiteral("Markets open"));
    EXPECT_EQ(rows[0]->link(), QStringLiteral("https://n/1"));
    EXPECT_EQ(rows[1]->headline(), QStringLiteral("Rupee steady"));
    EXPECT_TRUE(rows[1]->link().isEmpty()) << "a missing column is empty";

    // A heading alone has no rows, and a bare number is no table. The last two fail on the
    // heading, which must begin with exactly "News Datetime": one starts with another column, the
    // other with a space.
    for (const QString &unusable : {QString(), sHeading, QStringLiteral("404"), QStringLiteral("-100"),
                                    QStringLiteral("Source|^|Headline|~|a|^|b"), QStringLiteral(" News Datetime|~|a")})
        EXPECT_TRUE(News::processNewsResponse(unusable).isEmpty()) << unusable.toStdString();
}

} // namespace
