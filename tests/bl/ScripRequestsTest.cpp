#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "bl/trading/Scrip.h"
#include "common/Clock.h"
#include "support/LogWatch.h"
#include "support/TestHelpers.h"

namespace {

class LookupRequest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::setTimeZone(QTimeZone::utc());
        Clock::setNow(QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), QTimeZone::utc()));
    }

    static std::shared_ptr<Scrip> optionSearch()
    {
        auto input = std::make_shared<Scrip>();
        input->setMarketSegmentId(2);
        input->setInstrumentId(3);
        input->setSymbol(QStringLiteral("NIFTY"));
        input->setSecurityDesc(QStringLiteral("NIFTY"));
        input->setExpiryDate(QStringLiteral("28MAR2013"));
        input->setStrikePrice(QStringLiteral("750"));
        input->setOptionType(QStringLiteral("CE"));
        input->setInstrumentName(QStringLiteral("OPTIDX"));
        input->setExchangeName(QStringLiteral("NSE"));
        return input;
    }
};

} // namespace

TEST_F(LookupRequest, OptionSearchByteExact)
{
    EXPECT_EQ(Scrip::createLookupRequest(QStringLiteral("PDB=conn"), QStringLiteral("OMC"), *optionSearch(),
                                         QStringLiteral("TOK"), 0),
              QStringLiteral("63=QV3.0|64=125|65=97|66=09:07:03|1=2|29=3|4=TOK|30=NIFTY|50=NIFTY|33=28MAR2013|34=750"
                             "|35=CE|39=0^^-100=PDB=conn|-104=OMC|43=OPTIDX|-106=NSE"));
}

TEST_F(LookupRequest, OptionalFieldsByWhatTheRecordHolds)
{
    // A code search of a cash instrument: empty 30, 50 and 35 still go, the series and token
    // too, expiry and strike do not.
    Scrip input;
    input.setMarketSegmentId(1);
    input.setInstrumentId(0);
    input.setSeries(QStringLiteral("EQ"));
    input.setTokenNo(22);
    input.setInstrumentName(QStringLiteral("EQUITIES"));
    input.setExchangeName(QStringLiteral("NSE"));
    EXPECT_EQ(Scrip::createLookupRequest(QStringLiteral("P"), QStringLiteral("M"), input, QStringLiteral("TOK"), 4),
              QStringLiteral("63=QV3.0|64=125|65=76|66=09:07:03|1=1|29=0|4=TOK|30=|32=EQ|7=22|50=|35=|39=4"
                             "^^-100=P|-104=M|43=EQUITIES|-106=NSE"));

    for (const QString &strike : {QString(), QStringLiteral("0.00")}) {
        const auto noStrike = optionSearch();
        noStrike->setStrikePrice(strike);
        noStrike->setExpiryDate(QString());
        const QString text = Scrip::createLookupRequest(QString(), QString(), *noStrike, QStringLiteral("T"), 0);
        EXPECT_FALSE(text.contains(QStringLiteral("|34="))) << strike.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("|33=")));
        EXPECT_FALSE(text.contains(QStringLiteral("|7=")));
    }
}

TEST(LookupReply, SpecialRepliesPagesAndRecordCounts)
{
    EXPECT_EQ(Scrip::processLookUpResponse(QStringLiteral("1"), 2).kind, Scrip::LookupReply::Kind::Failed);
    EXPECT_EQ(Scrip::processLookUpResponse(QStringLiteral("-100"), 2).kind, Scrip::LookupReply::Kind::SessionExpired);

    // N = 2 of five fields: the fourth and fifth, with the request's segment, not their tag 1.
    const Scrip::LookupReply page =
        Scrip::processLookUpResponse(QStringLiteral("39=1|40=3|36=2|1=5$7=11$31=A|1=5$7=12$31=B$43=OPTIDX"), 2);
    EXPECT_EQ(page.kind, Scrip::LookupReply::Kind::Page);
    EXPECT_EQ(page.sPageNo, QStringLiteral("1"));
    EXPECT_EQ(page.sTotalPages, QStringLiteral("3"));
    ASSERT_EQ(page.aRecords.size(), 2);
    EXPECT_EQ(page.aRecords[0]->getTokenNo(), 11);
    EXPECT_EQ(page.aRecords[1]->getSymbol(), QStringLiteral("B"));
    EXPECT_EQ(page.aRecords[1]->getMarketSegmentId(), 2);
    EXPECT_EQ(page.aRecords[1]->getInstrumentId(), 3);

    const Scrip::LookupReply empty = Scrip::processLookUpResponse(QStringLiteral("39=0|40=0|36=0"), 2);
    EXPECT_EQ(empty.sPageNo, QStringLiteral("0"));
    EXPECT_TRUE(empty.aRecords.isEmpty());

    // Other reply codes read as data without tags.
    for (const char *code : {"-101", "-102", "500", "36=-3"}) {
        const Scrip::LookupReply reply = Scrip::processLookUpResponse(QString::fromUtf8(code), 2);
        EXPECT_EQ(reply.kind, Scrip::LookupReply::Kind::Page) << code;
        EXPECT_TRUE(reply.aRecords.isEmpty()) << code;
    }

    // A count beyond the fields fails the whole reply.
    EXPECT_ANY_THROW(Scrip::processLookUpResponse(QStringLiteral("39=0|40=1|36=9|1=5$7=11"), 2));
}

TEST(StatusRequests, ARequestThatCannotGoOutReportsAFailure)
{
    standin::ExpectWarning notSent(QStringLiteral("not sent"));
    // No application object, hence no communicator.
    int iFailures = 0;
    int iReplies = 0;
    const auto onReply = [&iReplies](const QString &) { ++iReplies; };
    const auto onFailure = [&iFailures] { ++iFailures; };
    EXPECT_NO_THROW(Scrip::getScripSPPreopenStatus(QStringLiteral("T"), QString(), QString(), 512, 1, onReply, onFailure));
    EXPECT_NO_THROW(Scrip::getScripBannedStatus(QStringLiteral("T"), QString(), QString(), 2, 1, onReply, onFailure));
    EXPECT_NO_THROW(Scrip::getScripBannedStatus(QStringLiteral("T"), QString(), QString(), 2, 1, onReply));
    EXPECT_EQ(iFailures, 2);
    EXPECT_EQ(iReplies, 0);
    // The other requests pass the failure on.
    EXPECT_ANY_THROW(Scrip::getSecurityInfo(QStringLiteral("T"), QString(), QString(), 8, 1, onReply, onFailure));
    EXPECT_EQ(iFailures, 2);
}
