/*
 * Follows an order book from its start on the application object, through one order submission, to
 * its removal when the session is discarded. The application's field and TradingSession must agree
 * on the book at both ends.
 */
#include <gtest/gtest.h>

#include "app/ApplicationLoginSections.h"
#include "app/TavixCB.h"
#include "bl/trading/ExchangeManager.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/TradingSession.h"
#include "common/DataManager.h"
#include "support/OfflineServices.h"
#include "tests/bl/trading/OrderFixtures.h"

using namespace orderfixture;

namespace {

TEST(ApplicationOrderBook, StartedOnTheApplicationAndDroppedWithItsSubscriptions)
{
    TavixCB app{standin::offlineServices()};

    ApplicationLoginSections sections;
    sections.startOrderBook();
    ASSERT_NE(app.oOrderList, nullptr);
    OrderListManager &book = *app.oOrderList;
    EXPECT_EQ(TradingSession::application().orderBook(), &book);
    book.subscribeOrderEvents();
    // The address is kept for the subscription check after discardSession, when oOrderList is
    // already empty; it serves there as a key.
    const OrderListManager *started = &book;

    // Without a user or a communicator nothing can go out, but the number is used up.
    auto order = makeOrder<CashNSpotOrder>(makeScrip(nseEquity), QStringLiteral("100.05"), 10);
    // Submission answers with error text, yet the order leaves with client order id 1, so a retry
    // would take another number.
    EXPECT_EQ(ExchangeManager::SubmitOrder(order, QStringLiteral("T"), QStringLiteral("U1"), allSegmentsAllowed(), QString(),
                                           QString(), QString()),
              "1|Re-establishing server connection. Kindly try after sometime.");
    EXPECT_EQ(order->getClientOrderId(), 1);

    sections.discardSession();
    EXPECT_EQ(app.oOrderList, nullptr);
    EXPECT_EQ(TradingSession::application().orderBook(), nullptr);
    EXPECT_FALSE(DataManager::isSubscribed(started, QStringLiteral("122")));
    // The bus is static and would carry leftovers into later tests.
    DataManager::Clear();
}

} // namespace
