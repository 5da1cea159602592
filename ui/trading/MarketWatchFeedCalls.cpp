// The market-watch screen's calls into its watch-list feed: the profile list and selector, the
// touchline stream and the activation step the feed asks for.
#include "app/TavixCB.h"
#include "bl/user/User.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/renderers/MarketWatchRendererCB.h"
#include "ui/trading/MarketWatchCB.h"

void MarketWatchCB::loadProfileList(const QString &sProfileId, bool bSelect)
{
    oFeed.loadProfileList(sProfileId, bSelect);
}

void MarketWatchCB::loadProfile()
{
    oFeed.loadProfile(MarketWatchSession::application().profile(oFeed.selectedProfileId()));
}

void MarketWatchCB::setProfileSelector(DropdownCB *oSelector)
{
    if (oSelector == m_ddlProfile)
        return;
    m_ddlProfile = oSelector;
    oFeed.setProfileSelector(oSelector);
    emit containersChanged();
}

void MarketWatchCB::closeRowViews()
{
    // Row views hang in the item tree of the list (under its content item).
    QList<QQuickItem *> pending = lstScrips ? lstScrips->childItems() : QList<QQuickItem *>();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (auto *view = qobject_cast<MarketWatchRendererCB *>(item)) {
            view->closeItemMenu();
            view->closeBestFive(false);
            view->closeNews();
            continue;
        }
        pending.append(item->childItems());
    }
}

void MarketWatchCB::sendTouchLineStartRequest()
{
    oFeed.sendTouchLineStartRequest(oFeed.touchlineList());
}

void MarketWatchCB::runActivationStep()
{
    try {
        viewActivate();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), QStringLiteral("MarketWatchCB"), QStringLiteral("runActivationStep"),
                              QString::fromUtf8(e.what()));
    }
}
