#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "bl/trading/OrderListManager.h"
#include "common/Utilities.h"
#include "support/BrokerScreenFixture.h"
#include "support/LogWatch.h"
#include "support/LoginScreenStandIn.h"
#include "support/ReportDesk.h"
#include "ui/reports/NetPositionRendererCB.h"
#include "ui/reports/NetPositionGCB.h"
#include "ui/reports/StockViewGCB.h"
#include "ui/components/AlertsCB.h"

namespace {

using C = Constants;
using standin::ReportDesk;

// The net position screen and its rows after a Streaming or a Lite login, against the scripted
// broker; the user may trade NSE derivatives.
class NetPositionSession : public standin::BrokerScreenTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ReportDesk::install(broker);
        broker.loginReply.settings[4] = QStringLiteral("1|2|8");
        BrokerScreenTest::SetUp();
        loginScreen = std::make_unique<standin::LoginScreenStandIn>();
        new User(QStringLiteral("U1"), QStringLiteral("secret"), QString(), QStringLiteral("G1"), QString(), GetParam(),
                 streaming() ? C::C_S_LOGIN_HALVO_MOBILE_STREAMING : C::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                User *user = currentUser();
                return user && user->isLogonSuccess() && app.oOrderList && (!streaming() || user->isIntractivePortConnect());
            },
            5000));
        QTest::qWait(20);
    }
    void TearDown() override
    {
        loginScreen.reset();
        BrokerScreenTest::TearDown();
    }

    bool streaming() const { return GetParam() == C::C_V_MODE_STREAMING; }
    qsizetype reportRequests() { return broker.webRequests(QStringLiteral("-21")).size(); }
    QStringList conversions()
    {
        return streaming() ? broker.conversionDesk.requests() : broker.webRequests(QStringLiteral("250"));
    }
    // Converts `sQuantity` of the net position of the row.
    void convertNet(NetPositionRendererCB &row, const QString &sQuantity)
    {
        row.btnConvert_clickHandler();
        row.btnConvertNet_clickHandler();
        row.setQtyText(sQuantity);
        row.btnSubmit_clickHandler();
    }
    void pressOk()
    {
        if (AlertsCB *alert = app.lastAlert())
            alert->okClicked();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(NetPositionSession, AsksOnlyOnSubmitWithTheCurrentSelections)
{
    NetPositionGCB screen;
    EXPECT_EQ(screen.noDataMessage(), QStringLiteral("Select desired options."));
    EXPECT_TRUE(screen.noData());
    QTest::qWait(50);
    EXPECT_EQ(reportRequests(), 0);

    screen.choosePositionType(1);
    screen.SubmitNetPositionRequest();
    EXPECT_TRUE(screen.busy());
    EXPECT_FALSE(screen.controlsEnabled());
    EXPECT_EQ(screen.noDataMessage(), QStringLiteral("No data found."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
    EXPECT_TRUE(screen.hasData());
    EXPECT_TRUE(screen.controlsEnabled());
    ASSERT_EQ(screen.rows()->count(), 2);
    EXPECT_EQ(screen.rows()->at(1)->size(), 29);
    const QString sRequest = broker.webRequests(QStringLiteral("-21")).value(0);
    EXPECT_TRUE(sRequest.contains(QStringLiteral("|368=M|Position=1|-105="))) << sRequest.toStdString();

    // No network: the message of the code, and no list.
    broker.queueWebReply(QStringLiteral("-21"), QStringLiteral("-102"));
    screen.SubmitNetPositionRequest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
    EXPECT_EQ(shownMessage(), QStringLiteral("Network connection is not available."));
    EXPECT_FALSE(screen.hasData());
    EXPECT_TRUE(screen.noData());
}

TEST_P(NetPositionSession, AConversionGoesOutAndItsCleanResultAsksAgain)
{
    NetPositionGCB screen;
    screen.chooseProductType(0);
    NetPositionRendererCB row;
    row.setData(ReportDesk::netPositionRow()); // NSE derivatives, "M", net 100 bought, lot 50
    convertNet(row, QStringLiteral("50"));
    EXPECT_EQ(shownMessage(), QStringLiteral("Position conversion request send to server."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reportRequests() == 1; }, 5000)) << "the result asks for the report";
    ASSERT_EQ(conversions().size(), 1);
    const QString sFirst = conversions().first();
    EXPECT_TRUE(sFirst.contains(QStringLiteral("|11=1|12=50|59=U1|"))) << sFirst.toStdString();
    EXPECT_TRUE(sFirst.contains(QStringLiteral("|368=D|455=M|"))) << sFirst.toStdString();
    EXPECT_EQ(sFirst.contains(QStringLiteral("|-102=")), !streaming()) << sFirst.toStdString();
    pressOk();

    // The next conversion takes the next number of the counter that orders use.
    const int iNext = app.oOrderList->getMaxClientOrderNo() + 1;
    convertNet(row, QStringLiteral("100"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reportRequests() == 2; }, 5000));
    ASSERT_EQ(conversions().size(), 2);
    const QStringList fields = conversions().last().split(u'|');
    EXPECT_EQ(Utilities::FindValue(fields, 10), QString::number(iNext));
    EXPECT_EQ(Utilities::FindValue(fields, 28), QString::number(iNext));
}

TEST_P(NetPositionSession, ARefusedConversionShowsWhyAndAsksNothing)
{
    NetPositionGCB screen;
    NetPositionRendererCB row;
    row.setData(ReportDesk::netPositionRow());
    if (streaming())
        broker.conversionDesk.queueAnswer({QStringLiteral(" "), QStringLiteral("Insufficient margin")});
    else
        broker.queueWebReply(QStringLiteral("250"), QStringLiteral("-101"));
    convertNet(row, QStringLiteral("50"));
    const QString sShown = streaming() ? QStringLiteral("Insufficient margin") : QStringLiteral("Failed to send request.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage() == sShown; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(reportRequests(), 0);
}

TEST_P(NetPositionSession, LiteAnswersOfTheConversion)
{
    if (streaming())
        GTEST_SKIP() << "the web server answers only Lite conversions";
    struct Case
    {
        const char *reply;
        const char *shown; // nullptr: asks for the report again
    };
    const Case cases[] = {{"0", nullptr},
                          {"", "Failed to send request."},
                          {"<html>", "Failed to send request."},
                          {"-102", "Failed to send request."},
                          {"404", "Failed to send request."}};
    NetPositionGCB screen;
    NetPositionRendererCB row;
    row.setData(ReportDesk::netPositionRow());
    qsizetype iAsked = 0;
    for (const Case &c : cases) {
        broker.queueWebReply(QStringLiteral("250"), QString::fromUtf8(c.reply));
        convertNet(row, QStringLiteral("50"));
        if (!c.shown) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return reportRequests() == iAsked + 1; }, 5000)) << c.reply;
            ++iAsked;
            ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage() == QString::fromUtf8(c.shown); }, 5000)) << c.reply;
        }
        while (app.lastAlert() && app.lastAlert()->isOpen())
            pressOk();
    }
    broker.queueWebReply(QStringLiteral("250"), QStringLiteral("-100"));
    convertNet(row, QStringLiteral("50"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentUser() == nullptr; }, 5000));
}

TEST_P(NetPositionSession, TradesAskAgainUntilTheScreenIsDropped)
{
    if (!streaming())
        GTEST_SKIP() << "trades are pushed on the interactive socket";
    standin::AllowWarning unknownTrade(QString{});
    auto screen = std::make_unique<NetPositionGCB>();
    // The host subscribes it to trades as well.
    DataManager::subscribe(screen.get(), C::C_V_MSGCODES_TRADE_RESPONSE);
    screen->choosePositionType(1);
    screen->chooseProductType(2);
    broker.conversionDesk.pushTrade();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reportRequests() == 1; }, 5000));
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-21")).value(0).contains(QStringLiteral("|368=MF|Position=1|")));

    screen.reset();
    auto reopened = std::make_unique<NetPositionGCB>();
    DataManager::subscribe(reopened.get(), C::C_V_MSGCODES_TRADE_RESPONSE);
    for (const QString &sCode : {C::C_V_MSGCODES_TRADE_RESPONSE, C::C_V_MSGCODES_POSITION_CONVERSION_ACK,
                                 C::C_V_MSGCODES_POSITION_CONVERSION_RESPONSE})
        EXPECT_TRUE(DataManager::isSubscribed(reopened.get(), sCode)) << sCode.toStdString();
    broker.conversionDesk.pushTrade();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reportRequests() == 2; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(reportRequests(), 2) << "one request: the dropped screen heard nothing";
}

TEST_P(NetPositionSession, StockViewGroupsTheBrokersRecords)
{
    StockViewGCB screen;
    screen.getStockViewRes();
    EXPECT_TRUE(screen.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
    ASSERT_EQ(screen.groups()->count(), 3) << "A with two records, B, and the empty piece after the last \"|\"";
    EXPECT_EQ(screen.groups()->at(0)->size(), 2);
    EXPECT_EQ(screen.currentTotalText(), QStringLiteral("226.00")) << "12 x 20.50 - 2 x 10";
    EXPECT_TRUE(broker.webRequests(QStringLiteral("-22")).value(0).contains(QStringLiteral("|-122=1$8$1048576|")));
}

INSTANTIATE_TEST_SUITE_P(Modes, NetPositionSession, ::testing::Values(C::C_V_MODE_STREAMING, C::C_V_MODE_LITE),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == C::C_V_MODE_STREAMING ? std::string("Streaming") : std::string("Lite");
                         });

} // namespace
