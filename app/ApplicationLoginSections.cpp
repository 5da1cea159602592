/*
 * Hands the sections of a login reply to the trading code: to its static parsers, or to the order
 * book held by the application object. startOrderBook() must run before the first order or trade
 * row, and discardSession() takes the results out again.
 */
#include "app/ApplicationLoginSections.h"

#include <stdexcept>

#include "app/TavixCB.h"
#include "bl/trading/Market.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/Profile.h"

std::shared_ptr<ProfileRecord> ApplicationLoginSections::createProfile(const QString &sProfileRow)
{
    return Profile::createProfile(sProfileRow);
}

QString ApplicationLoginSections::getDefaultProfileId(const QList<std::shared_ptr<ProfileRecord>> &aProfiles)
{
    return Profile::getDefaultProfileId(aProfiles);
}

void ApplicationLoginSections::startOrderBook()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        throw std::logic_error("no application object for the order book");
    app->oOrderList = std::make_shared<OrderListManager>();
}

namespace {

// Looks the book up anew for each row. A row that arrives before startOrderBook() ends in
// std::logic_error, not in a null dereference.
OrderListManager &applicationBook()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app || !app->oOrderList)
        throw std::logic_error("book rows before the order book was started");
    return *app->oOrderList;
}

} // namespace

void ApplicationLoginSections::processOrderDownloadResponse(const QString &sOrderRow)
{
    applicationBook().processOrderDownloadResponse(sOrderRow);
}

void ApplicationLoginSections::processTradeDownloadResponse(const QString &sTradeRow)
{
    applicationBook().processTradeDownloadResponse(sTradeRow, false);
}

void ApplicationLoginSections::setMarketStatusData(const QString &sMarketStatus)
{
    Market::setMarketStatusData(sMarketStatus);
}

void ApplicationLoginSections::discardSession()
{
    // Without an application object there is nothing to drop, so this returns quietly where the
    // row methods throw.
    if (TavixCB *app = TavixCB::getInstance()) {
        app->oOrderList.reset();
        app->hMarketStatus.reset();
        app->alMarketStatus.clear();
    }
}
