#include "ui/reports/MarketStatusGCB.h"

#include "app/TavixCB.h"
#include "common/CustomEventBL.h"

MarketStatusGCB::MarketStatusGCB(QQuickItem *parent) : QQuickItem(parent)
{
    if (TavixCB *app = TavixCB::getInstance())
        if (QObject *stage = app->stage)
            m_stageListener = EventTarget::addEventListener(stage, CustomEventBL::MARKET_STATUS_CHANGE, this,
                                                            &MarketStatusGCB::statusChange);
}

MarketStatusGCB::~MarketStatusGCB()
{
    removeStageListner();
}

void MarketStatusGCB::componentComplete()
{
    QQuickItem::componentComplete();
    creationCompleteHandler();
}

void MarketStatusGCB::creationCompleteHandler()
{
    showApplicationRows();
    if (m_rows.count() > 0) {
        m_bMarketListVisible = true;
        emit marketListVisibleChanged();
    }
}

void MarketStatusGCB::removeStageListner()
{
    if (m_stageListener.isValid())
        EventTarget::removeEventListener(m_stageListener);
    m_stageListener = {};
}

void MarketStatusGCB::statusChange(CustomEventBL &)
{
    // The model puts a new list in place on every rebuild: read it again, never keep the old one.
    showApplicationRows();
    // The first rows after an empty start show the list as well.
    if (!m_bMarketListVisible && m_rows.count() > 0) {
        m_bMarketListVisible = true;
        emit marketListVisibleChanged();
    }
}

void MarketStatusGCB::showApplicationRows()
{
    std::vector<QStringList> rows;
    if (TavixCB *app = TavixCB::getInstance())
        rows.assign(app->alMarketStatus.cbegin(), app->alMarketStatus.cend());
    m_rows.replaceAll(std::move(rows));
}
