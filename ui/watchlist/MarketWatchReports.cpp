/*
 * Opens reports in the market-watch screen's report pane and takes them down again. A report
 * button sets the heading, has a screen created by name inside the reports group, records it among
 * the open screens and switches to the report pane. The messages report creates three lists at
 * once, and its drop-down decides which one is visible. Going back stops the trade pushes, resets
 * the drop-down, shows the reports menu and then removes the screens; the pushes have to stop
 * first, because removal clears the pointer through which they are stopped.
 */
#include "ui/watchlist/MarketWatchReports.h"

#include "common/DataManager.h"
#include "common/ResponseListener.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/PaneScreens.h"
#include "ui/news/NewsMainASCB.h"
#include "ui/watchlist/MarketWatchCB.h"
#include "ui/watchlist/MarketWatchParts.h"

namespace {

const QString kClass = QStringLiteral("MarketWatchReports");

const QString kOrderMessages = QStringLiteral("Order Messages");
const QString kBrokerMessages = QStringLiteral("Broker Messages");
const QString kExchangeMessages = QStringLiteral("Exchange Messages");

const QString kTradePushes = QStringLiteral("124");

} // namespace

MarketWatchReports::MarketWatchReports(MarketWatchCB &screen, MarketWatchParts &parts) : m_screen(screen), m_parts(parts) {}

void MarketWatchReports::stopTradePushes()
{
    // The cast gives null when no screen is kept, when the kept one is already destroyed or when
    // it is not a listener; nothing is unsubscribed then.
    if (auto *listener = dynamic_cast<ResponseListener *>(grpReportDetails.data()))
        DataManager::unsubscribe(listener, kTradePushes);
}

QStringList MarketWatchReports::reportScreenNames() const
{
    QStringList names;
    // Names come in the order of opening; a screen destroyed elsewhere leaves a null pointer here
    // and is skipped.
    for (const QPointer<QQuickItem> &screen : aReportScreens) {
        if (screen)
            names.append(PaneScreens::nameOf(screen));
    }
    return names;
}

// bKeep also makes the screen grpReportDetails, which the trade push calls work on; without it
// that pointer is left as it was. The pane is switched even when creation fails, so the trace line
// is the only record of the failure.
void MarketWatchReports::showReport(const QString &sScreen, const QString &sHeading, bool bKeep)
{
    m_sReportsHeading = sHeading;
    emit headingChanged();
    QQuickItem *screen = m_parts.screens.create(sScreen, m_screen.reportsGroup());
    if (screen) {
        aReportScreens.append(screen);
        if (bKeep)
            grpReportDetails = screen;
    } else {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("showReport"), QStringLiteral("not created: ") + sScreen);
    }
    m_screen.setPane(MarketWatchCB::ReportPane);
}

void MarketWatchReports::btnMarketStatus_clickHandler()
{
    showReport(QStringLiteral("MarketStatusG"), QStringLiteral("Market Status"), false);
    // The refresh control shown here is hidden again by btnReportsBack_clickHandler, unless the
    // mode is streaming.
    m_parts.refresh.showUnlessBusy();
}

void MarketWatchReports::btnMessages_clickHandler()
{
    m_sReportsHeading = QStringLiteral("Messages");
    emit headingChanged();
    // Each name is paired with the member that receives its screen, so one failed creation leaves
    // just that member null and the other lists still open.
    for (auto [sScreen, pTarget] : {std::pair{QStringLiteral("MessagesExchangeMsgG"), &grpExchangeMsg},
                                    std::pair{QStringLiteral("MessagesOrderMsgG"), &grpOrdMsg},
                                    std::pair{QStringLiteral("MessagesBrokerMsgG"), &grpBrokerMsg}}) {
        *pTarget = m_parts.screens.create(sScreen, m_screen.reportsGroup());
        if (*pTarget)
            aReportScreens.append(*pTarget);
    }
    // Only the visible list is chosen here. The drop-down's own text is not touched; it stands at
    // the order messages once poppulateMessagesDDL has run.
    showMessagesList(kOrderMessages);
    m_bMessagesVisible = true;
    emit messagesChanged();
    m_screen.setPane(MarketWatchCB::ReportPane);
}

void MarketWatchReports::btnNetPosition_clickHandler()
{
    showReport(QStringLiteral("NetPositionG"), QStringLiteral("Net Position"), true);
    // Has to follow showReport, which is what puts the new screen into grpReportDetails.
    if (auto *listener = dynamic_cast<ResponseListener *>(grpReportDetails.data()))
        DataManager::subscribe(listener, kTradePushes);
}

void MarketWatchReports::btnFundsView_clickHandler()
{
    showReport(QStringLiteral("FundsViewG"), QStringLiteral("Funds View"), false);
}

void MarketWatchReports::btnStockView_clickHandler()
{
    showReport(QStringLiteral("StockViewG"), QStringLiteral("Stock View"), false);
}

void MarketWatchReports::btnSecurityInfo_clickHandler()
{
    showReport(QStringLiteral("SecurityNContractInfoG"), QStringLiteral("Security/Contract Details"), true);
}

void MarketWatchReports::btnFairValue_clickHandler()
{
    showReport(QStringLiteral("FairValueG"), QStringLiteral("Fair Value"), true);
}

void MarketWatchReports::btnOptionCalculator_clickHandler()
{
    showReport(QStringLiteral("OptionCalculatorG"), QStringLiteral("Option Calculator"), true);
}

void MarketWatchReports::btnHoldings_clickHandler()
{
    showReport(QStringLiteral("HoldingsG"), QStringLiteral("Holdings"), true);
}

void MarketWatchReports::btnExchangeMaster_clickHandler()
{
    showReport(QStringLiteral("ExchangeMasterG"), QStringLiteral("Exchange Master"), true);
}

void MarketWatchReports::btnPurchasePower_clickHandler()
{
    showReport(QStringLiteral("PurchasePowerG"), QStringLiteral("Purchase Power"), true);
}

void MarketWatchReports::btnTradeHistory_clickHandler()
{
    showReport(QStringLiteral("TradeHistoryG"), QStringLiteral("Trade History"), false);
}

void MarketWatchReports::btnNews_clickHandler()
{
    m_sReportsHeading = QStringLiteral("News");
    emit headingChanged();
    if (QQuickItem *screen = NewsMainASCB::createReportPane(m_screen.reportsGroup())) {
        // This pane comes from the news module's own factory and not from m_parts.screens, so its
        // screen name is set by hand.
        screen->setProperty("paneScreenName", QStringLiteral("NewsMainAS"));
        aReportScreens.append(screen);
        grpReportDetails = screen;
    }
    m_screen.setPane(MarketWatchCB::ReportPane);
}

void MarketWatchReports::btnReportsBack_clickHandler()
{
    if (!MarketWatchParts::isStreaming())
        m_parts.refresh.setVisible(false);
    stopTradePushes();
    poppulateMessagesDDL();
    m_screen.setPane(MarketWatchCB::ReportsMenuPane);
    removeReportGroup();
}

void MarketWatchReports::removeReportGroup()
{
    // Only the first screen is looked at. The method is invoked by name through the meta-object,
    // so it must stay invokable under exactly this spelling.
    if (!aReportScreens.isEmpty() && aReportScreens.first() &&
        PaneScreens::nameOf(aReportScreens.first()) == QStringLiteral("MarketStatusG"))
        QMetaObject::invokeMethod(aReportScreens.first(), "removeStageListner");
    grpReportDetails.clear();
    for (const QPointer<QQuickItem> &screen : std::as_const(aReportScreens)) {
        if (screen) {
            // Clearing the parent takes the screen out of the scene at once, while deleteLater
            // waits for the event loop, so a screen whose own handler led here is not destroyed in
            // the middle of it.
            screen->setParentItem(nullptr);
            screen->deleteLater();
        }
    }
    aReportScreens.clear();
    grpOrdMsg.clear();
    grpBrokerMsg.clear();
    grpExchangeMsg.clear();
}

void MarketWatchReports::poppulateMessagesDDL()
{
    // The order text is first in the list, so messagesIndex gives 0 after this reset.
    aMsgTypes = {kOrderMessages, kBrokerMessages, kExchangeMessages};
    m_sMessagesText = kOrderMessages;
    m_bMessagesVisible = false;
    emit messagesChanged();
}

void MarketWatchReports::ddlMessages_changeHandler(const QString &sText)
{
    m_sMessagesText = sText;
    emit messagesChanged();
    // Any text other than the order or broker one shows the exchange list.
    showMessagesList(sText == kOrderMessages || sText == kBrokerMessages ? sText : kExchangeMessages);
}

void MarketWatchReports::showMessagesList(const QString &sShown)
{
    for (auto [pScreen, sList] : {std::pair{&grpOrdMsg, kOrderMessages}, std::pair{&grpBrokerMsg, kBrokerMessages},
                                  std::pair{&grpExchangeMsg, kExchangeMessages}}) {
        if (*pScreen)
            (*pScreen)->setVisible(sList == sShown);
    }
}

QString MarketWatchReports::shownMessageList() const
{
    for (auto [pScreen, sList] : {std::pair{&grpOrdMsg, kOrderMessages}, std::pair{&grpBrokerMsg, kBrokerMessages},
                                  std::pair{&grpExchangeMsg, kExchangeMessages}}) {
        // isVisible is the effective visibility in Qt Quick: it is false as well while a parent
        // item is hidden, and the result is then empty.
        if (*pScreen && (*pScreen)->isVisible())
            return sList;
    }
    return QString();
}
