#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

#include "bl/trading/IOrder.h"
#include "ui/orders/OrderEntryChecks.h"

class BrokerageDetails;
class DropdownCB;
class OrderEntryControl;
class OrderEntryGCB;
struct OrderEntryContext;
struct OrderEntryParts;
class PopupCB;
class User;

// The order entry screen's road from Submit to the order model: the submit checks, the Margin
// Plus range check, the confirmation, the filling of the order, its own check, the second factor
// and the hand-over; and the Clear and Cancel buttons. Nothing is sent while the session's
// trading link is down.
class OrderEntrySubmitter
{
public:
    static const QString MsgConnectionLost;

    OrderEntrySubmitter(OrderEntryGCB &screen, OrderEntryParts &parts);
    ~OrderEntrySubmitter();

    // What the submit checks read of the screen.
    OrderEntrySnapshot snapshot() const;
    // Shows the first failing check's message and answers false, or answers true.
    bool ValidateOrder();

    void btnSubmit_clickHandler();
    void confirmSuccessCallback();
    void confirmFailCallback();
    void submitOrder(int iQty, int iDiscQty, const QString &sPrice, const QString &sTriggerPrice, const QString &sDays,
                     const QString &sProtection, const QString &sGTTTime, const DropdownCB *orderTypeSelector);
    void show2FAScreen();
    void AuthStatus();
    void sendOrderRequest();
    void MPRangeRetrieveSuccess(const QString &sReply);
    void MPRangeRetrieveFail();
    void btnClear_clickHandler();
    void btnCancel_clickHandler();

    // The eight texts of the ADX and DFM order confirmation.
    QVariantMap orderConfirmationRecord() const;
    // A protection percentage text in hundredths, cut toward zero ("2.55" gives "255").
    static QString protectionHundredths(const QString &sText);
    PopupCB *secondLevelAuthPopup() const;

    // Who takes the filled order and answers code "|" message: ExchangeManager::SubmitOrder with
    // the session's user by default, a stand-in in tests.
    using OrderSender = std::function<QString(const OrderPtr &)>;
    void setOrderSender(OrderSender sender) { m_orderSender = std::move(sender); }
    // Whose identities, second factor and participant ids the submission uses: the session's
    // user by default.
    void setSubmissionUser(std::function<const User *()> user) { m_submissionUser = std::move(user); }

private:
    const User *submissionUser() const;
    void raiseOrderSubmit(const QVariant &oData);
    // True, with MsgConnectionLost shown, while the session's trading link is down.
    bool refusedWhileLinkDown() const;

    OrderEntryGCB &m_screen;
    OrderEntryParts &m_parts;
    OrderEntryContext &m_context;
    // The screen's controls that the submission reads and clears.
    OrderEntryControl *const txtQty, *const txtDiscQty, *const txtPrice, *const txtTriggerPrice, *const txtDay;
    OrderEntryControl *const txtProtPer, *const txtSecondLegPrice, *const txtSecondLegTriggerPrice;
    OrderEntryControl *const hGrpValidityTime, *const toggleButtonTime, *const grpSecondLegOrder;
    OrderEntryControl *const chkPrivateOrder, *const chkCOL, *const lblLPR, *const lblTPR;
    OrderSender m_orderSender;
    std::function<const User *()> m_submissionUser;
    // Shared so that the header needs no complete type.
    std::shared_ptr<BrokerageDetails> brokerageDetials;
    QPointer<PopupCB> oSecondLevelAuthPopup;
};
