#pragma once

#include "ui/orders/BookRowCB.h"

// A trade book row: the trade's quantity and trade number beside the common book values.
class TradeBookRendererCB : public BookRowCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sQty READ quantity NOTIFY valuesChanged)
    Q_PROPERTY(QString sTradeNo READ tradeNo NOTIFY valuesChanged)

public:
    explicit TradeBookRendererCB(QQuickItem *parent = nullptr) : BookRowCB(parent) {}

    QString quantity() const { return record() ? QString::number(record()->iTradedQty()) : QString(); }
    QString tradeNo() const { return record() ? record()->sTradeNo() : QString(); }
};
