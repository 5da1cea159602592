#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

class MarketWatchCB;
struct MarketWatchParts;

// The market-watch screen's reports: the report buttons of the reports menu (pane 4) and the
// report pane (pane 5) with its heading, its screens and the messages drop-down that switches
// between the three message lists.
class MarketWatchReports : public QObject
{
    Q_OBJECT
public:
    MarketWatchReports(MarketWatchCB &screen, MarketWatchParts &parts);

    QString reportsHeading() const { return m_sReportsHeading; }
    bool messagesListVisible() const { return m_bMessagesVisible; }
    QStringList messageTypes() const { return aMsgTypes; }
    QString messagesText() const { return m_sMessagesText; }
    int messagesIndex() const { return int(qMax<qsizetype>(0, aMsgTypes.indexOf(m_sMessagesText))); }

    void btnMarketStatus_clickHandler();
    void btnMessages_clickHandler();
    void btnNetPosition_clickHandler();
    void btnFundsView_clickHandler();
    void btnStockView_clickHandler();
    void btnSecurityInfo_clickHandler();
    void btnFairValue_clickHandler();
    void btnOptionCalculator_clickHandler();
    void btnHoldings_clickHandler();
    void btnExchangeMaster_clickHandler();
    void btnPurchasePower_clickHandler();
    void btnNews_clickHandler();
    void btnTradeHistory_clickHandler();
    void btnReportsBack_clickHandler();
    void ddlMessages_changeHandler(const QString &sText);
    void removeReportGroup();
    void poppulateMessagesDDL();
    // The kept report screen no longer takes the trade pushes (124) that the net position asked for.
    void stopTradePushes();

    // The message list screen shown by the drop-down: "Order Messages", "Broker Messages" or
    // "Exchange Messages"; empty while the messages report is not open.
    QString shownMessageList() const;
    QStringList reportScreenNames() const;

signals:
    void headingChanged();
    void messagesChanged();

private:
    void showReport(const QString &sScreen, const QString &sHeading, bool bKeep);
    void showMessagesList(const QString &sShown);

    MarketWatchCB &m_screen;
    MarketWatchParts &m_parts;
    QString m_sReportsHeading;
    bool m_bMessagesVisible = false;
    QStringList aMsgTypes;
    QString m_sMessagesText;
    // The report screen last opened by a report button that keeps it.
    QPointer<QQuickItem> grpReportDetails;
    QList<QPointer<QQuickItem>> aReportScreens;
    QPointer<QQuickItem> grpOrdMsg;
    QPointer<QQuickItem> grpBrokerMsg;
    QPointer<QQuickItem> grpExchangeMsg;
};
