#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/ValidationResult.h"

class IOrder;
class Scrip;

// The exchange rules: the checks every exchange shares, then one hook per instrument kind that
// an exchange's subclass overrides, and on success the order finished in place for the wire
// (wire prices, disclosed quantity, after-market product, entry time). One fresh instance serves
// one submission.
class Exchange
{
public:
    virtual ~Exchange() = default;

protected:
    // Declared for the subclasses; nothing calls it.
    static bool isValidScrip(const Scrip &oScrip);

private:
    static QStringList getProductTypes(int iMarketSegmentId);
    static QStringList getValidity(int iMarketSegmentId);

protected:
    // Each hook answers a validation result text, or the empty text when it checks nothing.
    // The order's prices are still display texts here.
    virtual QString isValidEquityOrder(IOrder &aOrder);
    virtual QString isValidFUTIDXOrder(IOrder &aOrder);
    virtual QString isValidFUTSTKOrder(IOrder &aOrder);
    virtual QString isValidOPTIDXOrder(IOrder &aOrder);
    virtual QString isValidOPTSTKOrder(IOrder &aOrder);
    virtual QString isValidFUTCOMOrder(IOrder &aOrder);
    virtual QString isValidSPTCOMOrder(IOrder &aOrder);
    virtual QString isValidAUCTIONBUYINOrder(IOrder &aOrder);
    virtual QString isValidAUCTIONSELLOUTOrder(IOrder &aOrder);
    virtual QString isValidAUCTIONTRADINGBUYINOrder(IOrder &aOrder);
    virtual QString isValidAUCTIONTRADINGSELLOUTOrder(IOrder &aOrder);
    virtual QString isValidFUTCUROrder(IOrder &aOrder);
    virtual QString isValidOPTCOMOrder(IOrder &aOrder);

public:
    // Collects every failing check's message in check order; on "0" the order has been
    // converted, so an order must be refilled from the screen before it is validated again.
    QString isValidOrder(IOrder &aOrder, const QList<int> &aExchAllowed);

protected:
    // Declared for the subclasses; nothing calls it.
    virtual bool saveOrder();

private:
    bool isAllowedSegment(const QList<int> &aExchAllowed, int iMarketSegmentId) const;

    struct OrderReading;
    void runCommonChecks(const OrderReading &order, const QList<int> &aExchAllowed);
    QString callHook(IOrder &aOrder, const QString &sInstrumentName, int iMarketSegmentId);
    void mergeHookAnswer(const QString &sHookAnswer);
    void finishOrder(IOrder &aOrder, const OrderReading &order);

    ValidationResult sErrMsg;
};
