#pragma once

#include <QString>
#include <memory>

class Scrip;
using ScripPtr = std::shared_ptr<Scrip>;

class IOrder;
using OrderPtr = std::shared_ptr<IOrder>;

// One order as every part of the system sees it: the screens fill it, its own kind checks it,
// the exchange rules check and convert it, the request builder writes it and the books keep it.
// Orders are shared by reference between their holders, and so is their instrument.
class IOrder
{
public:
    virtual ~IOrder() = default;

    // Entry 1, modify 2, cancel 3, square-off 4.
    virtual int getOrderRequestType() const = 0;
    virtual void setOrderRequestType(int value) = 0;
    virtual QString getOrderSide() const = 0;
    virtual void setOrderSide(const QString &value) = 0;
    virtual QString getOrderType() const = 0;
    virtual void setOrderType(const QString &value) = 0;
    virtual int getQuantity() const = 0;
    virtual void setQuantity(int value) = 0;
    // Hundredths of a per cent as whole-number text.
    virtual QString getProtPercentage() const = 0;
    virtual void setProtPercentage(const QString &value) = 0;
    // Display text until the exchange rules turn it into the wire integer.
    virtual QString getPrice() const = 0;
    virtual void setPrice(const QString &value) = 0;
    virtual QString getTriggerPrice() const = 0;
    virtual void setTriggerPrice(const QString &value) = 0;
    virtual QString getProductType() const = 0;
    virtual void setProductType(const QString &value) = 0;
    virtual QString getValidity() const = 0;
    virtual void setValidity(const QString &value) = 0;
    virtual QString getDays() const = 0;
    virtual void setDays(const QString &value) = 0;
    virtual QString getGTTtime() const = 0;
    virtual void setGTTtime(const QString &value) = 0;
    virtual ScripPtr getScripDetails() const = 0;
    virtual void setScripDetails(const ScripPtr &value) = 0;
    virtual int getDisclosedQty() const = 0;
    virtual void setDisclosedQty(int value) = 0;
    virtual QString getOrderTime() const = 0;
    virtual void setOrderTime(const QString &value) = 0;
    virtual QString getGatewayOrderId() const = 0;
    virtual void setGatewayOrderId(const QString &value) = 0;
    virtual QString getExchangeOrderId() const = 0;
    virtual void setExchangeOrderId(const QString &value) = 0;
    virtual int getClientOrderId() const = 0;
    virtual void setClientOrderId(int value) = 0;
    virtual QString getAMOId() const = 0;
    virtual void setAMOId(const QString &value) = 0;
    virtual QString getMarketStatus() const = 0;
    virtual void setMarketStatus(const QString &value) = 0;
    virtual QString getParticipantId() const = 0;
    virtual void setParticipantId(const QString &value) = 0;
    virtual QString getPrivateOrder() const = 0;
    virtual void setPrivateOrder(const QString &value) = 0;
    // A text despite its name: "6", "8", "11", "12" from the entry, "1", "2" once built.
    virtual QString getFillType() const = 0;
    virtual void setFillType(const QString &value) = 0;
    virtual int getLegIndicator() const = 0;
    virtual void setLegIndicator(int value) = 0;
    virtual QString getCOL() const = 0;
    virtual void setCOL(const QString &value) = 0;

    // The kind's own checks as a validation result text; empty when the kind checks nothing.
    virtual QString isValidOrder() = 0;
    // A new order of the same kind with every field copied; the instrument is shared.
    virtual OrderPtr clone() const = 0;
};
