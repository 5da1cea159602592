/*
 * Lets go of the hosted screen by detaching it and deferring its deletion, and announces a new
 * heading through the owning screen's headingsChanged signal.
 */
#include "ui/watchlist/MarketWatchDetailPane.h"

#include "ui/watchlist/MarketWatchCB.h"

QString MarketWatchDetailPane::screenName() const
{
    return PaneScreens::nameOf(grpDetailScreen);
}

void MarketWatchDetailPane::drop()
{
    if (grpDetailScreen) {
        grpDetailScreen->setParentItem(nullptr);
        grpDetailScreen->deleteLater();
    }
    grpDetailScreen.clear();
}

void MarketWatchDetailPane::setHeading(const QString &sHeading)
{
    m_sPlaceHolderHeading = sHeading;
    emit m_screen.headingsChanged();
}
