/*
 * Derives two display flags from a stock-view record and the manager version. The work waits for
 * componentComplete, so a record set while QML is still building the item is only stored; later
 * records are evaluated at once.
 */
#include "ui/reports/StockViewDetailsGCB.h"

#include "common/Constants.h"

StockViewDetailsGCB::StockViewDetailsGCB(QQuickItem *parent) : QQuickItem(parent) {}

void StockViewDetailsGCB::componentComplete()
{
    QQuickItem::componentComplete();
    StockViewDetailsG_creationCompleteHandler();
}

void StockViewDetailsGCB::setRecord(const QStringList &aRecord)
{
    m_aStockViewData = aRecord;
    if (isComponentComplete())
        StockViewDetailsG_creationCompleteHandler();
    emit recordChanged();
}

void StockViewDetailsGCB::StockViewDetailsG_creationCompleteHandler()
{
    // With an empty record both flags keep their previous values.
    if (m_aStockViewData.isEmpty())
        return;
    // Only the exact word sums up the instrument here; another letter case is a source record.
    m_bCombined = m_aStockViewData.value(0) != QStringLiteral("COMBINED");
    const QString &sVersion = Constants::strManagerVersion.value();
    // Shown unless the version equals one of these three.
    m_bBuyAvgPriceVisible = sVersion != Constants::C_S_MANAGER_VER_9105 &&
                            sVersion != Constants::C_S_MANAGER_VER_9105_PLUS &&
                            sVersion != Constants::C_S_MANAGER_VER_9105_PLUSPLUS;
    emit recordChanged();
}
