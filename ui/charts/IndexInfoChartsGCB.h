#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "bl/trading/IndexInfoObject.h"
#include "bl/trading/Scrip.h"
#include "ui/charts/ChartsGCB.h"
#include "ui/components/DropdownCB.h"
#include "ui/components/SelectorItemModel.h"
#include "ui/indices/IndexTickerObjGCB.h"

// The index chart screen: a dropdown of the stored indices, the charted index's own ticker and
// the chart. Shown in landscape while the market watch is in its "Charts" state; the ticker stops
// when the screen leaves its host.
class IndexInfoChartsGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Scrip *oIndexScrip READ indexScripItem NOTIFY oIndexScripChanged)
    Q_PROPERTY(IndexInfoObject *oIndexInfoData READ indexInfoData WRITE setIndexInfoData NOTIFY oIndexInfoDataChanged)
    Q_PROPERTY(DropdownCB *ddlExch READ dropdown WRITE setDropdown NOTIFY ddlExchChanged)
    // QML takes a capitalised name for an attached object: the ticker and the chart go lower-case.
    Q_PROPERTY(IndexTickerObjGCB *indexInfoTicker READ ticker WRITE setTicker NOTIFY IndexInfoTickerChanged)
    Q_PROPERTY(ChartsGCB *chart READ chart WRITE setChart NOTIFY ChartChanged)
    // The dropdown's items, filled from the store once the screen is complete.
    Q_PROPERTY(SelectorItemModel *indexItems READ indexItems CONSTANT)

public:
    explicit IndexInfoChartsGCB(QQuickItem *parent = nullptr);
    ~IndexInfoChartsGCB() override;

    // The market watch's opener for the index strip's "CHART_INDEX_AREA" event (`payload` is the
    // event's oData: oIndexScrip, DropDownText, DropDownSelectedItem, DropDownSelected). Makes the
    // screen and, in this order, takes the strip's instrument, the dropdown's text, charts the
    // index, takes the display record, selects the strip's item (a change: charted once more),
    // fills `host` and turns the display to landscape. The caller owns the screen (its QObject
    // parent is `host`); removing it from `host` stops its ticker. None when the layout fails.
    static IndexInfoChartsGCB *open(QQuickItem *host, const QVariantMap &payload, IndexInfoObject *displayRecord = nullptr);

    Scrip *indexScripItem() const { return m_oIndexScrip.get(); }
    const std::shared_ptr<Scrip> &indexScrip() const { return m_oIndexScrip; }
    // Also the chart's instrument, which makes the chart request its data.
    void setIndexScrip(std::shared_ptr<Scrip> oScrip);
    IndexInfoObject *indexInfoData() const { return m_oIndexInfoData; }
    void setIndexInfoData(IndexInfoObject *value);
    DropdownCB *dropdown() const { return m_ddlExch; }
    void setDropdown(DropdownCB *value);
    IndexTickerObjGCB *ticker() const { return m_ticker; }
    void setTicker(IndexTickerObjGCB *value);
    ChartsGCB *chart() const { return m_chart; }
    void setChart(ChartsGCB *value);
    SelectorItemModel *indexItems() { return &m_indexItems; }

    // Both texts are decimal numbers: the mapped segment id and the token.
    Q_INVOKABLE void SentChartRequestNew(const QString &sMapMarketSegmentId, const QString &sToken);
    Q_INVOKABLE void ddlExch_changeHandler();
    // Both period buttons switch the chart's period.
    Q_INVOKABLE void btnIntraday_clickHandler();
    Q_INVOKABLE void btnHistoric_clickHandler();

    // The dropdown's items from the store "indexlist", in store order; an unreadable store gives none.
    void fillIndexList();

signals:
    void oIndexScripChanged();
    void oIndexInfoDataChanged();
    void ddlExchChanged();
    void IndexInfoTickerChanged();
    void ChartChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void stopTicker();

    std::shared_ptr<Scrip> m_oIndexScrip;
    QPointer<IndexInfoObject> m_oIndexInfoData;
    QPointer<DropdownCB> m_ddlExch;
    QPointer<IndexTickerObjGCB> m_ticker;
    QPointer<ChartsGCB> m_chart;
    SelectorItemModel m_indexItems;
    bool m_bHosted = false;
};
