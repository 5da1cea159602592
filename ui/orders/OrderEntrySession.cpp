/*
 * Copies plain values from the logged-in user once, at the call, while market protection and the
 * three market statuses stay callables that do their reading at each use, so those answers can
 * change while a screen is open.
 */
#include "ui/orders/OrderEntrySession.h"

#include "bl/trading/Market.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"

OrderEntrySession OrderEntrySession::fromApplication()
{
    OrderEntrySession session;
    const User *user = ApplicationSessionLink::instance().currentUser();
    // Without a user, productLists stays unset, the texts stay empty and both flags stay false.
    if (user) {
        session.productLists = user->getCRPProductAllowedForUser();
        session.sBSEPartType = user->getBSEPartType();
        session.bNSEFAOCOLAllowed = user->isNSEFAOCOLAllowed();
        session.sCOLToolTip = user->getCOLToolTipMessage();
        session.bBannedScripWarning = user->getBannedScripStatusUserConfig() && user->bBannedScripSettings;
    }
    // The user is asked afresh: a screen can outlive the login it was opened in.
    session.marketProtection = [](int iMapped) {
        const User *current = ApplicationSessionLink::instance().currentUser();
        // With nobody logged in, the protection is 0.
        return current ? current->getMarketProtection(iMapped) : 0;
    };
    session.normalPreOpenStatus = [](int iSegment) { return Market().getP0MarketStatus(iSegment); };
    session.specialPreOpenStatus = [](int iSegment) { return Market().getSPMarketStatus(iSegment); };
    session.callAuctionStatus = [](int iSegment) { return Market().getPCAMarketStatus(iSegment); };
    return session;
}
