/*
 * Runs the trade history screen inside a logged-on Lite session and checks both ends: the request
 * text as the loopback broker read it, and the rows, labels and messages the screen is left with.
 * The fixture prepares the broker, logs on and builds the screen, in that order. The tests then
 * choose a segment or pick a date and call fetch(), which presses the button and hands back the
 * request that press caused.
 */
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "common/Clock.h"
#include "support/BrokerScreenFixture.h"
#include "support/LogWatch.h"
#include "support/LoginScreenStandIn.h"
#include "support/QmlHarness.h"
#include "support/TradeHistoryDesk.h"
#include "ui/components/DatePickerCB.h"
#include "ui/orders/TradeHistoryGCB.h"
#include "ui/components/AlertsCB.h"

namespace {

using C = Constants;
using standin::TradeHistoryDesk;

// The trade history after a Lite login allowed on NSE cash and derivatives and on both currency
// segments, made of its layout as the host makes it, asking the broker on loopback.
class TradeHistorySession : public standin::BrokerScreenTest
{
protected:
    void SetUp() override
    {
        // The allowed list has to be in place before the logon, whose reply carries it. A failed
        // ASSERT leaves SetUp; googletest then skips the test body but still runs TearDown.
        TradeHistoryDesk::install(broker);
        broker.loginReply.exchangesAllowed = QStringLiteral("1|2|2048|268435456");
        BrokerScreenTest::SetUp();
        ASSERT_TRUE(logOnLite());
        screen = standin::createQml<TradeHistoryGCB>(engine, "import Tavix\nTradeHistoryG { width: 360; height: 600 }");
        ASSERT_TRUE(screen);
    }
    void TearDown() override
    {
        // The screen goes while the base fixture is still set up; left to its unique_ptr it would
        // outlive TearDown.
        screen.reset();
        BrokerScreenTest::TearDown();
    }

    void choose(const QString &sText)
    {
        // A text that is not offered leaves the selection alone, and the check after the loop
        // reports it. That ASSERT leaves only this helper, so the calling test carries on.
        for (int i = 0; i < screen->exchanges()->count(); ++i) {
            if (screen->exchanges()->at(i)->label == sText)
                screen->chooseExchange(i);
        }
        ASSERT_EQ(screen->selectedExchangeText(), sText);
    }
    // Fetches and waits for the answer; the request as the broker read it.
    QString fetch()
    {
        // Requests pile up over the whole test, so the count before the press is the index of the
        // request the press adds. If none comes in time, value() gives an empty string instead of
        // reading past the end.
        const qsizetype iBefore = broker.webRequests(QStringLiteral("-26")).size();
        QSignalSpy answered(screen->rows(), &QAbstractItemModel::modelReset);
        // Either signal ends the wait: a list resets the model, a failure changes noData. Both
        // spies must exist before the press, or a quick answer could be missed.
        QSignalSpy noData(screen.get(), &TradeHistoryGCB::noDataChanged);
        screen->btnGetTradeHistory_clickHandler();
        EXPECT_TRUE(QTest::qWaitFor([&] { return broker.webRequests(QStringLiteral("-26")).size() > iBefore; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !answered.isEmpty() || !noData.isEmpty(); }, 5000));
        return broker.webRequests(QStringLiteral("-26")).value(iBefore);
    }

    QQmlEngine engine;
    std::unique_ptr<TradeHistoryGCB> screen;
};

TEST_F(TradeHistorySession, OffersTheUsersSegmentsAndSendsTheChosenOnesMappedId)
{
    EXPECT_EQ(screen->sExchList(), QStringLiteral("NSE CASH$NSE DERIVATIVES$NSECDS FUTURES$BSECDS FUTURES$"));
    EXPECT_EQ(screen->selectedExchangeText(), QStringLiteral("NSE CASH"));
    QObject *fromLabel = screen->findChild<QObject *>(QStringLiteral("lblFromDate"));
    ASSERT_TRUE(fromLabel);
    EXPECT_EQ(fromLabel->property("text").toString(), TradeHistoryGCB::dateFormatter(Clock::now().date().addDays(-15)));

    struct Case
    {
        const char *text;
        const char *segment;
    };
    // The bars close the id on both sides, so "|1=2|" cannot match a request that carries
    // "|1=2048|". NSE CASH is the default and is covered by another test.
    const Case cases[] = {{"NSE DERIVATIVES", "|1=2|"}, {"NSECDS FUTURES", "|1=2048|"}, {"BSECDS FUTURES", "|1=268435456|"}};
    for (const Case &row : cases) {
        choose(QString::fromUtf8(row.text));
        const QString sRequest = fetch();
        const QString sHeader = QStringLiteral("64=-26|67=U1|396=%1|397=|GroupCode=|4=%2|")
                                    .arg(currentUser()->getGroupId(), currentUser()->getQJToken());
        EXPECT_TRUE(sRequest.startsWith(sHeader)) << sRequest.toStdString();
        EXPECT_TRUE(sRequest.contains(QString::fromUtf8(row.segment) + QStringLiteral("FromDate=")))
            << sRequest.toStdString();
    }
    // Three answers have arrived by now, yet only two rows stand: a new list replaces the old one.
    ASSERT_EQ(screen->rows()->count(), 2);
    EXPECT_EQ(screen->rows()->rows()[1],
              TradeHistoryDesk::trade(QStringLiteral("INFY"), QStringLiteral("SELL"), QStringLiteral("T2")));
    EXPECT_FALSE(screen->noData());
}

TEST_F(TradeHistorySession, EveryPressSendsTheShownDatesWithTheirCalendarMonths)
{
    // Before any pick: the range the labels show, not empty dates.
    const QDate today = Clock::now().date();
    const QDate from = today.addDays(-15);
    const QString sOpening = QStringLiteral("|FromDate=%1/%2/%3|ToDate=%4/%5/%6")
                                 .arg(from.day())
                                 .arg(from.month())
                                 .arg(from.year())
                                 .arg(today.day())
                                 .arg(today.month())
                                 .arg(today.year());
    QString sRequest = fetch();
    EXPECT_TRUE(sRequest.contains(sOpening)) << sRequest.toStdString();

    // Picked dates go out with the month the calendar gives them: December is 12, January 1.
    const auto pickWithLayout = [&](void (TradeHistoryGCB::*button)(), const QDate &date) {
        {
            standin::AllowWarning noWindow(QStringLiteral("cannot find any window to open popup in"));
            (screen.get()->*button)();
        }
        // findChild is sure to find the new picker only while no earlier one is left, which is why
        // the lambda ends by sending the deferred deletes.
        auto *picker = screen->findChild<DatePickerCB *>();
        ASSERT_NE(picker, nullptr);
        picker->setCurrentDate(date);
        picker->set();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Months counted from 0 would show up as 14/11/2026 and 2/0/2027. Day and month go out without
    // a leading zero.
    pickWithLayout(&TradeHistoryGCB::setFromDate, QDate(2026, 12, 14));
    pickWithLayout(&TradeHistoryGCB::setToDate, QDate(2027, 1, 2));
    EXPECT_EQ(screen->findChild<QObject *>(QStringLiteral("lblFromDate"))->property("text").toString(),
              QStringLiteral("14 Dec 2026"));
    sRequest = fetch();
    EXPECT_TRUE(sRequest.contains(QStringLiteral("|FromDate=14/12/2026|ToDate=2/1/2027"))) << sRequest.toStdString();
}

TEST_F(TradeHistorySession, ThePickersDatesTravelAndAServerFailureKeepsTheRows)
{
    {
        // The layout's picker opens over the window, which a screen made off screen has none of.
        standin::AllowWarning noWindow(QStringLiteral("cannot find any window to open popup in"));
        screen->setFromDate();
    }
    auto *picker = screen->findChild<DatePickerCB *>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isShown());
    EXPECT_EQ(picker->currentDate(), Clock::now().date().addDays(-15));
    picker->setCurrentDate(QDate(2014, 3, 5));
    picker->set();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->findChild<DatePickerCB *>(), nullptr);
    QObject *fromLabel = screen->findChild<QObject *>(QStringLiteral("lblFromDate"));
    ASSERT_TRUE(fromLabel);
    EXPECT_EQ(fromLabel->property("text").toString(), TradeHistoryGCB::dateFormatter(QDate(2014, 3, 5)));

    // No segment was chosen, so the first one offered, NSE CASH, goes out as id 1. The expected
    // text stops at ToDate= because that date still follows the clock.
    EXPECT_TRUE(fetch().contains(QStringLiteral("|1=1|FromDate=5/3/2014|ToDate=")));
    ASSERT_EQ(screen->rows()->count(), 2);

    broker.queueWebReply(QStringLiteral("-26"), QStringLiteral("-101"));
    fetch();
    // fetch() returns on a change of noData in either direction, so the value itself is waited for
    // here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->noData(); }, 2000));
    EXPECT_EQ(shownMessage(), QStringLiteral("Failed to process request.Please try after some time."));
    EXPECT_EQ(screen->rows()->count(), 2);
    QObject *noData = screen->findChild<QObject *>(QStringLiteral("lblNoData"));
    ASSERT_TRUE(noData);
    EXPECT_TRUE(noData->property("visible").toBool());
    app.lastAlert()->okClicked();

    // The session's end is the application's, and lists nothing.
    broker.queueWebReply(QStringLiteral("-26"), QStringLiteral("-100"));
    // Pressed without fetch(), whose wait needs a model reset or a noData change; here the message
    // is the sign that the reply was handled.
    screen->btnGetTradeHistory_clickHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage() == QStringLiteral("Your Session Expired"); }, 5000))
        << shownMessage().toStdString();
    EXPECT_EQ(screen->rows()->count(), 2);
}

} // namespace
