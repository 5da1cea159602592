#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "bl/trading/IndexInfoObject.h"
#include "bl/trading/Scrip.h"
#include "common/SelectorItem.h"
#include "ui/components/SelectorItemModel.h"
#include "ui/indices/IndexDropDownGCB.h"
#include "ui/indices/IndexTickerObjGCB.h"

// The index strip above the market watch: a drop-down of the indices the user chose (the store
// "indexlist") and the live value of the shown one. Showing an index stops the ticker's old
// subscription before the new one starts; the chart icon raises the index chart event.
class IndexInfoCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IndexDropDownGCB *ddlExch READ dropdown WRITE setDropdown NOTIFY ddlExchChanged)
    // QML takes a capitalised name for an attached object: the ticker goes lower-case.
    Q_PROPERTY(IndexTickerObjGCB *indexInfoTicker READ ticker WRITE setTicker NOTIFY IndexInfoTickerChanged)
    Q_PROPERTY(Scrip *oIndexScrip READ indexScripItem NOTIFY oIndexScripChanged)
    Q_PROPERTY(IndexInfoObject *oIndexInfoData READ indexInfoData WRITE setIndexInfoData NOTIFY oIndexInfoDataChanged)
    Q_PROPERTY(int nWidth READ notedWidth NOTIFY sizeNoted)
    Q_PROPERTY(int nHeight READ notedHeight NOTIFY sizeNoted)

public:
    static const QString sIndexListKey;

    explicit IndexInfoCB(QQuickItem *parent = nullptr);

    IndexDropDownGCB *dropdown() const { return m_ddlExch; }
    void setDropdown(IndexDropDownGCB *value);
    IndexTickerObjGCB *ticker() const { return m_ticker; }
    void setTicker(IndexTickerObjGCB *value);
    Scrip *indexScripItem() const { return m_oIndexScrip.get(); }
    const std::shared_ptr<Scrip> &indexScrip() const { return m_oIndexScrip; }
    IndexInfoObject *indexInfoData() const { return m_oIndexInfoData; }
    void setIndexInfoData(IndexInfoObject *value);
    int notedWidth() const { return m_nWidth; }
    int notedHeight() const { return m_nHeight; }
    // The items the drop-down shows now; none before creation.
    const SelectorItemModel *items() const { return m_items.get(); }

    // The index selection was saved: start over from the store.
    void closeCallBack();
    Q_INVOKABLE void resetUI();
    Q_INVOKABLE void ddlExch_changeHandler();
    Q_INVOKABLE void btnCharts_clickhandler();
    // Both texts are decimal numbers: the mapped segment id and the token.
    Q_INVOKABLE void SentChartRequestNew(const QString &sMapMarketSegmentId, const QString &sToken);

    // The market watch's deactivation and re-login; nothing before an index was shown.
    void stopBroadcast();
    void restartBroadcast();

    // One item per stored index, in store order: label `Description`, data segment "|" token.
    static std::vector<SelectorItem> getExchListFromLocalObject();

signals:
    void ddlExchChanged();
    void IndexInfoTickerChanged();
    void oIndexScripChanged();
    void oIndexInfoDataChanged();
    void sizeNoted();

protected:
    void componentComplete() override;

private:
    void creationComplete();
    // Gives the drop-down a new list read from the store; true when it holds items.
    bool loadItems();
    void noteSize();
    void showSelected();
    void setIndexScrip(std::shared_ptr<Scrip> oScrip);

    QPointer<IndexDropDownGCB> m_ddlExch;
    QPointer<IndexTickerObjGCB> m_ticker;
    std::shared_ptr<Scrip> m_oIndexScrip;
    QPointer<IndexInfoObject> m_oIndexInfoData;
    std::unique_ptr<SelectorItemModel> m_items;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bCreated = false;
};
