#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "communication/Communicator.h"
#include "support/BrokerScreenFixture.h"
#include "support/CheckedModel.h"
#include "support/ScreenFixture.h"
#include "support/TestHelpers.h"
#include "ui/account/MembershipDetailsGCB.h"
#include "ui/components/ViewStack.h"
#include "ui/login/AboutLoginCB.h"
#include "ui/login/ExchangeTiimingsGCB.h"
#include "ui/login/MembershipDetailsLoginGCB.h"

namespace {

using C = Constants;

QList<QStringList> rowsOf(const TextRowsModel &model)
{
    return QList<QStringList>(model.rows().cbegin(), model.rows().cend());
}

// --- Reply rules, without a network.

class TimingsReplyTest : public standin::ScreenTest
{
protected:
    ExchangeTiimingsGCB screen;
};

TEST_F(TimingsReplyTest, RowsAreTheClosedRecordsSplitIntoColumns)
{
    CheckedModel checked(*screen.rows());
    EXPECT_TRUE(screen.noData()) << "waiting shows the no-data text";
    screen.SuccessCallBack(QStringLiteral("NSE$CASH$09:15|BSE$CASH$09:15$15:30|MCX$open"));
    EXPECT_EQ(rowsOf(*screen.rows()), QList<QStringList>({{"NSE", "CASH", "09:15"}, {"BSE", "CASH", "09:15", "15:30"}}));
    EXPECT_TRUE(screen.hasData());
    EXPECT_FALSE(screen.noData());
}

TEST_F(TimingsReplyTest, CodesEmptyRepliesAndFailuresShowNoData)
{
    for (const QString &reply : {QStringLiteral(""), QStringLiteral("-102"), QStringLiteral("404")}) {
        ExchangeTiimingsGCB timings;
        timings.SuccessCallBack(reply);
        EXPECT_TRUE(timings.noData()) << reply.toStdString();
        EXPECT_FALSE(timings.hasData()) << reply.toStdString();
        EXPECT_EQ(timings.rows()->count(), 0);
    }
    C::IS_INITIAL_REQ = true;
    screen.FailCallBack();
    EXPECT_FALSE(C::IS_INITIAL_REQ);
    EXPECT_TRUE(screen.noData());
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

TEST_F(TimingsReplyTest, ExpiredSessionHidesTheNoDataText)
{
    QSignalSpy expiry(&app, &TavixCB::sessionExpiryRaised);
    screen.SuccessCallBack(QStringLiteral("-100"));
    EXPECT_EQ(expiry.count(), 1);
    EXPECT_FALSE(screen.noData());
    EXPECT_FALSE(screen.hasData());
}

TEST_F(TimingsReplyTest, BackShowsTheLoginAgain)
{
    app.viewStack()->pushView(QStringLiteral("Login"));
    app.viewStack()->pushView(QStringLiteral("ExchangeTimingsG"));
    screen.btnBack_clickHandler();
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("Login")});
    for (const char *view : {"AboutLogin", "MembershipDetailsLoginG"}) {
        app.viewStack()->pushView(QString::fromLatin1(view));
        if (QLatin1String(view) == QLatin1String("AboutLogin"))
            AboutLoginCB().btnBack_clickHandler();
        else
            MembershipDetailsLoginGCB().btnBack_clickHandler();
        EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("Login")}) << view;
    }
}

class MembershipReplyTest : public standin::ScreenTest
{
protected:
    MembershipDetailsGCB list;
};

TEST_F(MembershipReplyTest, ThreeRecordsGiveThreeRows)
{
    CheckedModel checked(*list.rows());
    list.SuccessCallBack(QStringLiteral("A$1|B$2|C$3|ignored"));
    EXPECT_EQ(rowsOf(*list.rows()), QList<QStringList>({{"A", "1"}, {"B", "2"}, {"C", "3"}}));
    EXPECT_TRUE(list.hasData());
    EXPECT_FALSE(list.busy());
}

TEST_F(MembershipReplyTest, FailuresShowTheirPopupAndNoData)
{
    struct Case
    {
        QString sReply;
        QString sShown;
    };
    const Case cases[] = {
        {"-101", C::MsgFailedAtServer},
        {"-102", "Network connection is not available."},
        {"404", C::MsgServerNotFound},
        {"500", "(none)"},
        {"", "(none)"},
    };
    for (const Case &c : cases) {
        MembershipDetailsGCB membership;
        membership.SuccessCallBack(c.sReply);
        EXPECT_EQ(shownMessage(), c.sShown) << c.sReply.toStdString();
        EXPECT_TRUE(membership.noData()) << c.sReply.toStdString();
        EXPECT_FALSE(membership.hasData());
        EXPECT_FALSE(membership.busy());
        pressOk();
    }
    list.FailCallBack();
    EXPECT_TRUE(list.noData());
    EXPECT_FALSE(list.busy());
}

TEST_F(MembershipReplyTest, ExpiredSessionBeforeLoginChangesNothingVisible)
{
    list.SuccessCallBack(QStringLiteral("-100"));
    EXPECT_FALSE(list.noData());
    EXPECT_FALSE(list.hasData());
    EXPECT_EQ(shownMessage(), QStringLiteral("(none)"));
}

// --- Against the broker on loopback, before any login.

class PreLoginSession : public standin::BrokerScreenTest
{
protected:
    // Answers -37 from the list, the rest as the broker does, and notes the initial-request flag
    // as each -37 arrives.
    void scriptTimings(QStringList replies)
    {
        broker.setWebServerResponder([this, replies](const standin::RecordedRequest &request) mutable {
            timingsFlags.append(C::IS_INITIAL_REQ);
            const QString sReply = replies.isEmpty() ? QStringLiteral("0") : replies.takeFirst();
            (void)request;
            return standin::ScriptedReply::enciphered(sReply);
        });
    }

    QList<bool> timingsFlags;
};

TEST_F(PreLoginSession, TimingsGoOnANewCommunicatorMarkedAsTheInitialRequest)
{
    ASSERT_EQ(app.Comm, nullptr);
    ExchangeTiimingsGCB screen;
    screen.ExchangeTimings_creationCompleteHandler();
    ASSERT_NE(app.Comm, nullptr);
    EXPECT_TRUE(C::IS_INITIAL_REQ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.hasData(); }, 5000));
    EXPECT_FALSE(C::IS_INITIAL_REQ);
    EXPECT_EQ(broker.webRequests(QStringLiteral("-37")), QStringList{QStringLiteral("64=-37|-139=19|-140=2|-141=WITHSSO|")});
    EXPECT_EQ(screen.rows()->count(), 2);
}

TEST_F(PreLoginSession, OneRetryAfterAServerFailure)
{
    scriptTimings({QStringLiteral("-101"), QStringLiteral("NSE$CASH$09:15$15:30$Normal|")});
    ExchangeTiimingsGCB screen;
    screen.ExchangeTimings_creationCompleteHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.hasData(); }, 5000));
    EXPECT_EQ(timingsFlags, QList<bool>({true, false}));
    EXPECT_EQ(screen.rows()->count(), 1);
    EXPECT_EQ(screen.attemptCount, 1);
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(PreLoginSession, TwoServerFailuresEndInNoData)
{
    scriptTimings({QStringLiteral("-101"), QStringLiteral("-101"), QStringLiteral("NSE$late|")});
    ExchangeTiimingsGCB screen;
    screen.ExchangeTimings_creationCompleteHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timingsFlags.size() == 2 && !C::IS_INITIAL_REQ; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(timingsFlags.size(), 2) << "no third request";
    EXPECT_TRUE(screen.noData());
    EXPECT_FALSE(screen.hasData());
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(PreLoginSession, MembershipListFetchesItsOwnRowsBeforeLogin)
{
    ASSERT_EQ(app.Comm, nullptr);
    MembershipDetailsGCB list;
    list.creationCompleteHandler();
    EXPECT_TRUE(list.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.busy(); }, 5000));
    EXPECT_EQ(broker.webRequests(QStringLiteral("-34")), QStringList{QStringLiteral("64=-34|-139=19|-140=2|-141=WITHSSO|")});
    EXPECT_EQ(list.rows()->count(), 3);
    EXPECT_EQ(list.rows()->rows().front(),
              QStringList({QStringLiteral("NSE"), QStringLiteral("CASH"), QStringLiteral("INZ000012345")}));
}

TEST_F(PreLoginSession, MembershipWithoutNetworkShowsThePopupAndNoData)
{
    probe.reset();
    NetworkMonitor::stop();
    MembershipDetailsGCB list;
    list.creationCompleteHandler();
    EXPECT_FALSE(list.busy()) << "the channel answers at once";
    EXPECT_TRUE(list.noData());
    EXPECT_EQ(shownMessage(), QStringLiteral("Network connection is not available."));
}

} // namespace
