/*
 * Stores the data of an order and implements the accessors of IOrder on it, so that the order
 * kinds can share one storage. A kind derives from this class and implements its clone with
 * cloneAs, which makes an object of that kind and fills it through copyInto. The setters store
 * what they are given without checking it; texts stay texts until a check reads them.
 */
#pragma once

#include "bl/trading/IOrder.h"

// The fields every order kind holds, with their accessors. The kinds add only their checks and
// the class that clone creates.
class OrderRecord : public IOrder
{
public:
    int getOrderRequestType() const override { return iOrderReqType; }
    void setOrderRequestType(int value) override { iOrderReqType = value; }
    QString getOrderSide() const override { return sOrderSide; }
    void setOrderSide(const QString &value) override { sOrderSide = value; }
    QString getOrderType() const override { return sOrderType; }
    void setOrderType(const QString &value) override { sOrderType = value; }
    int getQuantity() const override { return iQuantity; }
    void setQuantity(int value) override { iQuantity = value; }
    QString getProtPercentage() const override { return sProtPercentage; }
    void setProtPercentage(const QString &value) override { sProtPercentage = value; }
    QString getPrice() const override { return sPrice; }
    void setPrice(const QString &value) override { sPrice = value; }
    QString getTriggerPrice() const override { return sTriggerPrice; }
    void setTriggerPrice(const QString &value) override { sTriggerPrice = value; }
    QString getProductType() const override { return sProductType; }
    void setProductType(const QString &value) override { sProductType = value; }
    QString getValidity() const override { return sValidity; }
    void setValidity(const QString &value) override { sValidity = value; }
    QString getDays() const override { return sDays; }
    void setDays(const QString &value) override { sDays = value; }
    QString getGTTtime() const override { return sGTTtime; }
    void setGTTtime(const QString &value) override { sGTTtime = value; }
    ScripPtr getScripDetails() const override { return oScrip; }
    // Takes a share in the instrument, not a copy of it: a change made to the instrument shows in
    // each order that refers to it.
    void setScripDetails(const ScripPtr &value) override { oScrip = value; }
    int getDisclosedQty() const override { return iDiscQty; }
    void setDisclosedQty(int value) override { iDiscQty = value; }
    QString getOrderTime() const override { return sOrderTime; }
    void setOrderTime(const QString &value) override { sOrderTime = value; }
    QString getGatewayOrderId() const override { return sGatewayOrderId; }
    void setGatewayOrderId(const QString &value) override { sGatewayOrderId = value; }
    QString getExchangeOrderId() const override { return sExchangeOrderId; }
    void setExchangeOrderId(const QString &value) override { sExchangeOrderId = value; }
    int getClientOrderId() const override { return iClientOrderId; }
    void setClientOrderId(int value) override { iClientOrderId = value; }
    QString getAMOId() const override { return sAMOId; }
    void setAMOId(const QString &value) override { sAMOId = value; }
    QString getMarketStatus() const override { return sMarketStatus; }
    void setMarketStatus(const QString &value) override { sMarketStatus = value; }
    QString getParticipantId() const override { return sParticipantId; }
    void setParticipantId(const QString &value) override { sParticipantId = value; }
    QString getPrivateOrder() const override { return sPrivateOrder; }
    void setPrivateOrder(const QString &value) override { sPrivateOrder = value; }
    // The fill type is a text, although the member's prefix is the one used for the int fields.
    QString getFillType() const override { return iFillType; }
    void setFillType(const QString &value) override { iFillType = value; }
    int getLegIndicator() const override { return iLegIndicator; }
    void setLegIndicator(int value) override { iLegIndicator = value; }
    QString getCOL() const override { return sCOL; }
    void setCOL(const QString &value) override { sCOL = value; }

protected:
    // Copies every field into a fresh order through its setters (the instrument is shared).
    template <typename Kind>
    OrderPtr cloneAs() const
    {
        // Kind needs a default constructor and must derive from IOrder, because copyInto takes the
        // new object through that interface.
        auto copy = std::make_shared<Kind>();
        // The setters are virtual, so a kind that overrides one has its own version run during the
        // copy.
        copyInto(*copy);
        return copy;
    }

private:
    // Private, so derived kinds reach it through cloneAs alone and can't overwrite an order that
    // is already in use.
    void copyInto(IOrder &copy) const;

    QString sAMOId;
    QString sDays;
    QString sGTTtime;
    // The int members need their initialisers: without them a new order would hold indeterminate
    // values, whereas a QString starts out null by itself.
    int iDiscQty = 0;
    QString sExchangeOrderId;
    QString sGatewayOrderId;
    QString sMarketStatus;
    int iOrderReqType = 0;
    QString sOrderSide;
    QString sOrderTime;
    QString sOrderType;
    // Kept as text, so "no price" and a price of 0 remain different; OrderReaders::valueOf turns
    // such a text into a number.
    QString sPrice;
    QString sProductType;
    QString sProtPercentage;
    int iQuantity = 0;
    // Null until setScripDetails is called; OrderReaders::scripOf throws for an order still in
    // that state.
    ScripPtr oScrip;
    QString sTriggerPrice;
    QString sValidity;
    // Starts at 0; OrderManager::setNewOrder puts 1 here when the order becomes an entry request.
    int iClientOrderId = 0;
    QString sParticipantId;
    QString sPrivateOrder;
    QString iFillType;
    int iLegIndicator = 0;
    QString sCOL;
};
