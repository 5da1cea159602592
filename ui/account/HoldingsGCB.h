#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "ui/components/SelectorItemModel.h"
#include "ui/components/TextRowsModel.h"

// The holdings: request -53 on creation and on refresh, one row per holding, narrowed to one
// exchange by the filter without a new request. The reply's records are closed by "$" and their
// fields joined by "|".
class HoldingsGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectorItemModel *aExchanges READ exchanges CONSTANT)
    Q_PROPERTY(int iSelectedExchange READ selectedExchange NOTIFY selectionChanged)
    Q_PROPERTY(TextRowsModel *lstHoldings READ shownHoldings CONSTANT)

public:
    using Holding = QStringList;
    // The fields of a holding record by position; fields beyond these are not kept.
    enum Field
    {
        MarketSegId,
        TokenNo,
        Exchange,
        Symbol,
        HoldingValue,
        HoldingQty,
        HoldAvgPrice,
        OrderBuyQty,
        OrdSellQty,
        TradedBuyQty,
        AvgBuyPrice,
        TradedSellQty,
        AvgSellPrice,
        NetQty,
        Blocked,
        FreeBalance,
        LTP,
        Value,
        BuyValue,
        CurrValue,
        GainLoss,
        FieldCount
    };

    explicit HoldingsGCB(QQuickItem *parent = nullptr);

    // Opening: the exchange filter with "All" selected, then the request.
    void HoldingsG_creationCompleteHandler();
    Q_INVOKABLE void getHoldings();
    Q_INVOKABLE void successCallBack(const QString &sReply);
    Q_INVOKABLE void failCallBack();
    void displayResult(const std::vector<Holding> &aHoldings);
    // The user's choice in the exchange filter.
    Q_INVOKABLE void ddlExch_changeHandler(int index);

    SelectorItemModel *exchanges() { return &m_exchanges; }
    int selectedExchange() const { return m_iSelectedExchange; }
    TextRowsModel *shownHoldings() { return &m_shown; }
    const std::vector<Holding> &receivedHoldings() const { return m_received; }

signals:
    void selectionChanged();

protected:
    void componentComplete() override;

private:
    void buildExchangeFilter();

    SelectorItemModel m_exchanges;
    int m_iSelectedExchange = 0;
    std::vector<Holding> m_received;
    TextRowsModel m_shown;
};
