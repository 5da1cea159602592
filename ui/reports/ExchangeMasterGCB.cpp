#include "ui/reports/ExchangeMasterGCB.h"

#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "ui/orders/BrokerageDetails.h"

ExchangeMasterGCB::ExchangeMasterGCB(QQuickItem *parent) : QQuickItem(parent) {}

void ExchangeMasterGCB::componentComplete()
{
    QQuickItem::componentComplete();
    creationCompleteHandler();
}

void ExchangeMasterGCB::creationCompleteHandler()
{
    const User *user = ApplicationSessionLink::instance().currentUser();
    showBrokerage(user ? user->getBrokerageDetails() : QString());
}

void ExchangeMasterGCB::showBrokerage(const QString &sBrokerage)
{
    const BrokerageDetails table(sBrokerage);
    std::vector<QStringList> rows;
    for (const BrokerageDetails::Record &record : table.getExchangeMasterRecords())
        rows.push_back({record.iMarketSegId, record.sExchangeDesc, record.nBrokeragePercent, record.nFlatBrokerage,
                        record.nMinBrokerage, record.sExchangeName});
    m_rows.replaceAll(std::move(rows));
    const bool bNoData = m_rows.count() == 0;
    if (bNoData != m_bNoData) {
        m_bNoData = bNoData;
        emit noDataChanged();
    }
}
