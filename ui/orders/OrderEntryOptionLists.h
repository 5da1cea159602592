#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "ui/components/SelectorItemModel.h"

class OrderEntryGCB;
struct OrderEntryContext;
struct OrderEntryParts;

// The order entry screen's option lists (order types, validities, products and fills for the
// order's instrument and session), the selectors' change handlers, and the Margin Plus range
// request with its fall-back to another product.
class OrderEntryOptionLists
{
public:
    OrderEntryOptionLists(OrderEntryGCB &screen, OrderEntryParts &parts);

    std::vector<SelectorItem> getOrderTypeOptions() const;
    std::vector<SelectorItem> getValidityOptions() const;
    // Refills the product list; false when the user has no product lists at all.
    bool getProductTypes();
    static QString getProductTypeValue(const QString &sCaption);
    std::vector<SelectorItem> getFillType() const;
    // The fill selector's list for the current order type, its first entry selected.
    void refillFillTypes();

    void ddlBuySell_changeHandler();
    void ddlOrderType_changeHandler();
    void ddlSecondLegOrderType_changeHandler();
    void ddlProductType_changeHandler();
    void ddlValidity_changeHandler();
    void ddlFill_changeHandler();

    // The Margin Plus range request: its reply goes to MPOrderSuccessCallback, or at Submit to
    // the submission's MPRangeRetrieveSuccess.
    void sendMPPriceRange(bool bSubmit = false);
    void MPOrderSuccessCallback(const QString &sReply);
    void MPOrderFailCallback();
    void setProductTypeComponent(const QString &sReply);
    // A range reply that is no range: the channel's failure (no network, an HTTP status) or a
    // reply without a leading code.
    static bool isFailedRangeReply(const QString &sReply);
    // The first leg's price the last range request carried, the second leg's starting price.
    const QString &secondLegPrice() const { return strSecondLegPrice; }

    // Who answers the Margin Plus range request; the instrument request by default, a stand-in
    // in tests. It gets the request's fields and the reply and failure operations.
    struct RangeRequest
    {
        int iSide = 0;
        int iRequestType = 0;
        qint64 nPrice = 0;
        qint64 nTrigger = 0;
    };
    using RangeSender =
        std::function<void(const RangeRequest &, std::function<void(const QString &)>, std::function<void()>)>;
    void setRangeSender(RangeSender sender) { m_rangeSender = std::move(sender); }

private:
    OrderEntryGCB &m_screen;
    OrderEntryParts &m_parts;
    OrderEntryContext &m_context;
    RangeSender m_rangeSender;
    QString strSecondLegPrice;
};
