#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "bl/trading/IOrder.h"
#include "common/EventTarget.h"

// The values a book record or a sent order gives a row of the order book, in their order.
struct OrderRowValues
{
    QString sOrderSide;
    QString sOrderType;
    int iQuantity = 0;
    QString sPrice;
    QString sTriggerPrice;
    QString sProductType;
    QString sValidity;
    QString sDays;
    ScripPtr oScrip;
    int iDisclosedQty = 0;
    QString sOrderTime;
    QString sGatewayOrderId;
    QString sExchangeOrderId;
    int iClientOrderId = 0;
    QString sAMOId;
    QString sDisplayTime;
    QString sParticipantId;
    int iPendingQty = 0;
    int iTradedQty = 0;
    int iOrderStatus = 0;
    QString sReason;
    int iPreOrderStatus = 0;
    QString sInitiatedFrom;
    QString sModifiedFrom;
    // Missing when the record holds none.
    std::optional<QString> sGTTtime;
    std::optional<QString> sProtPercentage;
    int iLegIndicator = 0;
    QString sFillType;
    QString sPrivateOrder;
    QString sCOL;
};

// The values a trade record gives a row of the trade book, in their order.
struct TradeRowValues
{
    QString sOrderSide;
    QString sTradeNo;
    QString sExchangeOrderId;
    QString sGatewayOrderId;
    int iClientOrderId = 0;
    int iTradedQty = 0;
    QString sPrice;
    QString sTradedValue;
    QString sOrderTime;
    QString sProductType;
    QString sParticipantId;
    ScripPtr oScrip;
    QString sDisplayTime;
    int iPreOrderStatus = 0;
    QString sInitiatedFrom;
    QString sModifiedFrom;
};

// One row of the order book or the trade book: an order with its status, quantities and the
// snapshot of its values before the last modification or cancellation was sent. Every field is
// observable: a change of value raises the field's NOTIFY signal and `propertyChange` with the
// field's name, old and new value. The order's own fields are not observed; views see a change
// of the order when oIOrder is replaced or another row field changes.
class OrderDetails : public QObject
{
    Q_OBJECT
    Q_PROPERTY(OrderPtr oIOrder READ oIOrder WRITE set_oIOrder NOTIFY oIOrderChanged)
    Q_PROPERTY(int iOrderStatus READ iOrderStatus WRITE set_iOrderStatus NOTIFY iOrderStatusChanged)
    Q_PROPERTY(int iPendingQty READ iPendingQty WRITE set_iPendingQty NOTIFY iPendingQtyChanged)
    Q_PROPERTY(int iTradedQty READ iTradedQty WRITE set_iTradedQty NOTIFY iTradedQtyChanged)
    Q_PROPERTY(QString sTradeNo READ sTradeNo WRITE set_sTradeNo NOTIFY sTradeNoChanged)
    Q_PROPERTY(QString sReason READ sReason WRITE set_sReason NOTIFY sReasonChanged)
    Q_PROPERTY(QString sTradedValue READ sTradedValue WRITE set_sTradedValue NOTIFY sTradedValueChanged)
    Q_PROPERTY(QString sOldPrice READ sOldPrice WRITE set_sOldPrice NOTIFY sOldPriceChanged)
    Q_PROPERTY(QString sOldTrigPrice READ sOldTrigPrice WRITE set_sOldTrigPrice NOTIFY sOldTrigPriceChanged)
    Q_PROPERTY(QString sOldValidity READ sOldValidity WRITE set_sOldValidity NOTIFY sOldValidityChanged)
    Q_PROPERTY(QString sOldProductType READ sOldProductType WRITE set_sOldProductType NOTIFY sOldProductTypeChanged)
    Q_PROPERTY(QString sOldDays READ sOldDays WRITE set_sOldDays NOTIFY sOldDaysChanged)
    Q_PROPERTY(QString sOldOrderType READ sOldOrderType WRITE set_sOldOrderType NOTIFY sOldOrderTypeChanged)
    Q_PROPERTY(QString sTime READ sTime WRITE set_sTime NOTIFY sTimeChanged)
    Q_PROPERTY(int iOldQuantity READ iOldQuantity WRITE set_iOldQuantity NOTIFY iOldQuantityChanged)
    Q_PROPERTY(int iOldDiscQty READ iOldDiscQty WRITE set_iOldDiscQty NOTIFY iOldDiscQtyChanged)
    Q_PROPERTY(int iOldTradedQty READ iOldTradedQty WRITE set_iOldTradedQty NOTIFY iOldTradedQtyChanged)
    Q_PROPERTY(int iOldPendingQty READ iOldPendingQty WRITE set_iOldPendingQty NOTIFY iOldPendingQtyChanged)
    Q_PROPERTY(int iOldOrderStatus READ iOldOrderStatus WRITE set_iOldOrderStatus NOTIFY iOldOrderStatusChanged)
    Q_PROPERTY(int iPreOrderStatus READ iPreOrderStatus WRITE set_iPreOrderStatus NOTIFY iPreOrderStatusChanged)
    Q_PROPERTY(QString sInitiatedFrom READ sInitiatedFrom WRITE set_sInitiatedFrom NOTIFY sInitiatedFromChanged)
    Q_PROPERTY(QString sModifiedFrom READ sModifiedFrom WRITE set_sModifiedFrom NOTIFY sModifiedFromChanged)
    Q_PROPERTY(QString sGTTtime READ sGTTtime WRITE set_sGTTtime NOTIFY sGTTtimeChanged)

public:
    explicit OrderDetails(QObject *parent = nullptr);

    // A row for a book record or a sent order. Throws, making no row, when the instrument is
    // missing or its instrument id has no order kind.
    static std::unique_ptr<OrderDetails> createOrderDetails(const OrderRowValues &values);
    // A row for a trade record; throws as createOrderDetails does.
    static std::unique_ptr<OrderDetails> createTradeDetails(const TradeRowValues &values);
    // Writes the values into this row and its order (whose kind stays); unlike
    // createOrderDetails it keeps the COL and the protection percentage as given.
    void updateOrderDetails(const OrderRowValues &values);

    OrderPtr oIOrder() const { return m_oIOrder; }
    int iOrderStatus() const { return m_iOrderStatus; }
    int iPendingQty() const { return m_iPendingQty; }
    int iTradedQty() const { return m_iTradedQty; }
    QString sTradeNo() const { return m_sTradeNo; }
    QString sReason() const { return m_sReason; }
    QString sTradedValue() const { return m_sTradedValue; }
    QString sOldPrice() const { return m_sOldPrice; }
    QString sOldTrigPrice() const { return m_sOldTrigPrice; }
    QString sOldValidity() const { return m_sOldValidity; }
    QString sOldProductType() const { return m_sOldProductType; }
    QString sOldDays() const { return m_sOldDays; }
    QString sOldOrderType() const { return m_sOldOrderType; }
    QString sTime() const { return m_sTime; }
    int iOldQuantity() const { return m_iOldQuantity; }
    int iOldDiscQty() const { return m_iOldDiscQty; }
    int iOldTradedQty() const { return m_iOldTradedQty; }
    int iOldPendingQty() const { return m_iOldPendingQty; }
    int iOldOrderStatus() const { return m_iOldOrderStatus; }
    int iPreOrderStatus() const { return m_iPreOrderStatus; }
    QString sInitiatedFrom() const { return m_sInitiatedFrom; }
    QString sModifiedFrom() const { return m_sModifiedFrom; }
    QString sGTTtime() const { return m_sGTTtime; }

    void set_oIOrder(const OrderPtr &value);
    void set_iOrderStatus(int value);
    void set_iPendingQty(int value);
    void set_iTradedQty(int value);
    void set_sTradeNo(const QString &value);
    void set_sReason(const QString &value);
    void set_sTradedValue(const QString &value);
    void set_sOldPrice(const QString &value);
    void set_sOldTrigPrice(const QString &value);
    void set_sOldValidity(const QString &value);
    void set_sOldProductType(const QString &value);
    void set_sOldDays(const QString &value);
    void set_sOldOrderType(const QString &value);
    void set_sTime(const QString &value);
    void set_iOldQuantity(int value);
    void set_iOldDiscQty(int value);
    void set_iOldTradedQty(int value);
    void set_iOldPendingQty(int value);
    void set_iOldOrderStatus(int value);
    void set_iPreOrderStatus(int value);
    void set_sInitiatedFrom(const QString &value);
    void set_sModifiedFrom(const QString &value);
    void set_sGTTtime(const QString &value);

    // The row's own event target.
    template <typename... Args>
    EventListenerToken addEventListener(const QString &type, Args &&...args)
    {
        return EventTarget::addEventListener(this, type, std::forward<Args>(args)...);
    }
    bool removeEventListener(const EventListenerToken &token);
    bool dispatchEvent(EventBase &event);
    bool hasEventListener(const QString &type) const;
    bool willTrigger(const QString &type) const;

signals:
    void propertyChange(const QString &sProperty, const QVariant &oldValue, const QVariant &newValue);
    void oIOrderChanged();
    void iOrderStatusChanged();
    void iPendingQtyChanged();
    void iTradedQtyChanged();
    void sTradeNoChanged();
    void sReasonChanged();
    void sTradedValueChanged();
    void sOldPriceChanged();
    void sOldTrigPriceChanged();
    void sOldValidityChanged();
    void sOldProductTypeChanged();
    void sOldDaysChanged();
    void sOldOrderTypeChanged();
    void sTimeChanged();
    void iOldQuantityChanged();
    void iOldDiscQtyChanged();
    void iOldTradedQtyChanged();
    void iOldPendingQtyChanged();
    void iOldOrderStatusChanged();
    void iPreOrderStatusChanged();
    void sInitiatedFromChanged();
    void sModifiedFromChanged();
    void sGTTtimeChanged();

private:
    template <typename T>
    void assign(T &field, const T &value, const char *sName, void (OrderDetails::*changed)());
    void writeOrderValues(IOrder &order, const OrderRowValues &values) const;
    void writeRowValues(const OrderRowValues &values);

    OrderPtr m_oIOrder = nullptr;
    int m_iOrderStatus = 0;
    int m_iPendingQty = 0;
    int m_iTradedQty = 0;
    QString m_sTradeNo;
    QString m_sReason;
    QString m_sTradedValue;
    QString m_sOldPrice;
    QString m_sOldTrigPrice;
    QString m_sOldValidity;
    QString m_sOldProductType;
    QString m_sOldDays;
    QString m_sOldOrderType;
    QString m_sTime;
    int m_iOldQuantity = 0;
    int m_iOldDiscQty = 0;
    int m_iOldTradedQty = 0;
    int m_iOldPendingQty = 0;
    int m_iOldOrderStatus = 0;
    int m_iPreOrderStatus = 0;
    QString m_sInitiatedFrom;
    QString m_sModifiedFrom;
    QString m_sGTTtime;
};
