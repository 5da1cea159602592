#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/OrderDetails.h"
#include "common/DecimalDetails.h"

// What a row of the order book and of the trade book shows of its record: the instrument, side
// and its colour, order number, price in the instrument's display form, and the date and time cut
// from the record's display time. Everything is derived afresh whenever the row gets a record.
// The record is "record": QQuickItem already names its children "data".
class BookRowCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BookRowCB is the base of the book rows")
    Q_PROPERTY(QObject *record READ recordObject WRITE setRecordObject NOTIFY recordChanged)
    Q_PROPERTY(QString sScripDesc READ scripDesc NOTIFY valuesChanged)
    Q_PROPERTY(QString sSide READ side NOTIFY valuesChanged)
    // Empty for a side other than "BUY" or "SELL": the label keeps its own colour.
    Q_PROPERTY(QString sSideColor READ sideColor NOTIFY valuesChanged)
    Q_PROPERTY(QString sOrderNo READ orderNo NOTIFY valuesChanged)
    Q_PROPERTY(QString sPrice READ price NOTIFY valuesChanged)
    Q_PROPERTY(QString sProduct READ product NOTIFY valuesChanged)
    Q_PROPERTY(QString strOrderDate READ orderDate NOTIFY valuesChanged)
    Q_PROPERTY(QString strOrderTime READ orderTime NOTIFY valuesChanged)

public:
    explicit BookRowCB(QQuickItem *parent = nullptr);

    OrderDetails *record() const { return m_record; }
    QObject *recordObject() const { return m_record; }
    void setRecordObject(QObject *value) { setRecord(qobject_cast<OrderDetails *>(value)); }
    // A missing record changes nothing on the row.
    void setRecord(OrderDetails *value);

    QString scripDesc() const;
    QString side() const;
    QString sideColor() const;
    QString orderNo() const;
    QString price() const;
    QString product() const;
    QString orderDate() const { return strOrderDate; }
    QString orderTime() const { return strOrderTime; }
    const DecimalDetails &decimalDetails() const { return oDecimalDetails; }

signals:
    void recordChanged();
    void valuesChanged();

protected:
    OrderPtr order() const { return m_record ? m_record->oIOrder() : OrderPtr(); }
    int segmentId() const;
    // Wire price text in the row's display form.
    QString displayPrice(const QString &sWire) const;
    virtual void recompute();

private:
    QPointer<OrderDetails> m_record;
    QMetaObject::Connection m_watch;
    DecimalDetails oDecimalDetails;
    QString strOrderDate;
    QString strOrderTime;
};
