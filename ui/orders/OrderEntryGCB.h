/*
 * Holds the state of one order entry and gives the QML layout its properties, controls and
 * handlers, while loading, live quote, field rules, option lists and submission sit in the parts
 * behind m_parts. Once the layout is complete, createCompleteHandler leads to the load, which
 * fills the selectors, picks their values, shows the fields and starts the quote subscription.
 * Quote messages then arrive through processMessage. The parts work on this object's order,
 * selectors and controls as shared state and report back through setColours, setRangeRequestSent,
 * setViewState and finishOrder, so the order and the selectors have to be in place before the load
 * runs.
 */
#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

#include "bl/trading/IOrder.h"
#include "bl/trading/MWRObject.h"
#include "common/ResponseListener.h"
#include "ui/components/DropdownCB.h"
#include "ui/orders/OrderEntryControl.h"
#include "ui/orders/OrderEntryLoader.h"

class OrderDetails;
class OrderEntryLiveQuote;
class OrderEntryOptionLists;
// Declared but not defined here: the header needs these types only for references, a unique_ptr
// and a by-value parameter in a declaration, none of which needs the full type.
struct OrderEntryParts;
struct OrderEntrySession;
class OrderEntrySubmitter;

// The order entry screen's logic: the order being placed, modified or squared off, its controls
// and its time and icon buttons; the parts in OrderEntryParts.h do the rest. Its layout is
// OrderEntryG.qml.
class OrderEntryGCB : public QQuickItem, public ResponseListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nLTP READ nLTP WRITE setNLTP NOTIFY nLTPChanged)
    Q_PROPERTY(QString nQTY READ nQTY WRITE setNQTY NOTIFY nQTYChanged)
    Q_PROPERTY(int Side READ Side WRITE setSide NOTIFY sideChanged)
    Q_PROPERTY(bool bBuyColour READ buyColour NOTIFY colourChanged)
    Q_PROPERTY(bool bSellColour READ sellColour NOTIFY colourChanged)
    Q_PROPERTY(bool flagMarginPlusRangeRequestSent READ isRangeRequestSent NOTIFY rangeRequestChanged)
    Q_PROPERTY(QString scripName READ scripName NOTIFY orderChanged)
    Q_PROPERTY(QString viewState READ viewState NOTIFY viewStateChanged)
    Q_PROPERTY(MWRObject *oMWR READ quote NOTIFY quoteChanged)
    Q_PROPERTY(int ddHeight READ ddHeight NOTIFY ddHeightChanged)

    Q_PROPERTY(DropdownCB *ddlBuySell READ ddlBuySell WRITE setDdlBuySell NOTIFY selectorsChanged)
    Q_PROPERTY(DropdownCB *ddlOrderType READ ddlOrderType WRITE setDdlOrderType NOTIFY selectorsChanged)
    Q_PROPERTY(DropdownCB *ddlProductType READ ddlProductType WRITE setDdlProductType NOTIFY selectorsChanged)
    Q_PROPERTY(DropdownCB *ddlValidity READ ddlValidity WRITE setDdlValidity NOTIFY selectorsChanged)
    Q_PROPERTY(DropdownCB *ddlFill READ ddlFill WRITE setDdlFill NOTIFY selectorsChanged)
    Q_PROPERTY(
        DropdownCB *ddlSecondLegOrderType READ ddlSecondLegOrderType WRITE setDdlSecondLegOrderType NOTIFY selectorsChanged)

    Q_PROPERTY(OrderEntryControl *txtQty MEMBER txtQty CONSTANT)
    Q_PROPERTY(OrderEntryControl *txtDiscQty MEMBER txtDiscQty CONSTANT)
    Q_PROPERTY(OrderEntryControl *txtPrice MEMBER txtPrice CONSTANT)
    Q_PROPERTY(OrderEntryControl *txtTriggerPrice MEMBER txtTriggerPrice CONSTANT)
    Q_PROPERTY(OrderEntryControl *txtDay MEMBER txtDay CONSTANT)
    Q_PROPERTY(OrderEntryControl *txtProtPer MEMBER txtProtPer CONSTANT)
    Q_PROPERTY(OrderEntryControl *txtSecondLegPrice MEMBER txtSecondLegPrice CONSTANT)
    Q_PROPERTY(OrderEntryControl *txtSecondLegTriggerPrice MEMBER txtSecondLegTriggerPrice CONSTANT)
    Q_PROPERTY(OrderEntryControl *lblQty MEMBER lblQty CONSTANT)
    Q_PROPERTY(OrderEntryControl *lblDiscQty MEMBER lblDiscQty CONSTANT)
    Q_PROPERTY(OrderEntryControl *lblDay MEMBER lblDay CONSTANT)
    Q_PROPERTY(OrderEntryControl *lblFill MEMBER lblFill CONSTANT)
    Q_PROPERTY(OrderEntryControl *lblValidity MEMBER lblValidity CONSTANT)
    Q_PROPERTY(OrderEntryControl *imgMktProtToolTip MEMBER imgMktProtToolTip CONSTANT)
    Q_PROPERTY(OrderEntryControl *hGrpValidityTime MEMBER hGrpValidityTime CONSTANT)
    Q_PROPERTY(OrderEntryControl *toggleButtonTime MEMBER toggleButtonTime CONSTANT)
    Q_PROPERTY(OrderEntryControl *grpSecondLegOrder MEMBER grpSecondLegOrder CONSTANT)
    Q_PROPERTY(OrderEntryControl *lblLPR MEMBER lblLPR CONSTANT)
    Q_PROPERTY(OrderEntryControl *lblTPR MEMBER lblTPR CONSTANT)
    Q_PROPERTY(OrderEntryControl *chkPrivateOrder MEMBER chkPrivateOrder CONSTANT)
    Q_PROPERTY(OrderEntryControl *chkCOL MEMBER chkCOL CONSTANT)
    Q_PROPERTY(OrderEntryControl *imgCOLToolTip MEMBER imgCOLToolTip CONSTANT)
    Q_PROPERTY(OrderEntryControl *hGrpMainOrderEntryFields MEMBER hGrpMainOrderEntryFields CONSTANT)
    Q_PROPERTY(OrderEntryControl *grpOrderEntryButtons MEMBER grpOrderEntryButtons CONSTANT)

public:
    // Has to create the controls before m_parts, because the pointers below have no initialiser
    // and the parts take over the pointers they find.
    explicit OrderEntryGCB(QQuickItem *parent = nullptr);
    // Declared here and defined in the source file, since destroying the unique_ptr to
    // OrderEntryParts needs that type to be complete.
    ~OrderEntryGCB() override;

    // --- Permission checks: empty when allowed, else the message to show.
    static QString validateNewOrderAllowed(const OrderPtr &oOrder);
    // Modify and cancel are judged from an OrderDetails row, a new order from the order itself.
    // Being static, the checks run without a screen.
    static QString validateModifyOrderAllowed(const OrderDetails &oRow);
    static QString validateCancelOrderAllowed(const OrderDetails &oRow);

    // --- Properties set by the host.
    const OrderPtr &Order() const;
    // The order may come before or after the layout completes. Without an order and its scrip
    // details, createCompleteHandler only marks the load as pending, and
    // OrderEntryLoader::orderHanded queues it again.
    void setOrder(const OrderPtr &order);
    QString nLTP() const { return LTP; }
    // The live quote also calls this, once, to put the other side's best price into a new order.
    void setNLTP(const QString &value);
    QString nQTY() const { return setQTY; }
    void setNQTY(const QString &value);
    int Side() const { return iSide; }
    void setSide(int side);
    void setCloseCallback(std::function<void()> callback);
    // The loader reads the banned-scrip warning setting and the special pre-open status from the
    // session in createCompleteHandler, so the session has to be set by the time that runs.
    void setSession(OrderEntrySession session);

    bool buyColour() const { return bBuyColour; }
    bool sellColour() const { return bSellColour; }
    bool isRangeRequestSent() const { return flagMarginPlusRangeRequestSent; }
    QString scripName() const;
    QString viewState() const { return m_viewState; }
    int mpTradingAllowed() const;
    int ddHeight() const { return m_ddHeight; }
    bool isBanned() const;
    // Read this again after quoteChanged instead of keeping the pointer: each load replaces the
    // live quote's record and destroys the old one.
    MWRObject *quote() const;

    // The selectors belong to the layout, which assigns them through the properties. The load and
    // the quote handling call into them without a null test, so assign them before the load
    // starts.
    DropdownCB *ddlBuySell() const;
    DropdownCB *ddlOrderType() const;
    DropdownCB *ddlProductType() const;
    DropdownCB *ddlValidity() const;
    DropdownCB *ddlFill() const;
    DropdownCB *ddlSecondLegOrderType() const;
    void setDdlBuySell(DropdownCB *selector);
    void setDdlOrderType(DropdownCB *selector);
    void setDdlProductType(DropdownCB *selector);
    void setDdlValidity(DropdownCB *selector);
    void setDdlFill(DropdownCB *selector);
    void setDdlSecondLegOrderType(DropdownCB *selector);

    // The parts of the screen.
    OrderEntryOptionLists &optionLists();
    OrderEntryLiveQuote &liveQuote();
    OrderEntrySubmitter &submitter();

    // --- Creation and loading (OrderEntryLoader).
    Q_INVOKABLE void createCompleteHandler();
    // Takes the screen's DPI, not a height; ddHeight gives the result. The loader calls it before
    // anything else is loaded.
    void setDDHeight(int dpi);
    // Public because the loader's reply handler goes through the screen, after checking that the
    // screen still exists.
    void sBannedScripSuccessCallback(const QString &sReply);
    Q_INVOKABLE void loadScreen();
    // A sender set in the loader replaces both of its Scrip status requests, so it has to handle
    // either message code.
    void setQuerySender(OrderEntryLoader::QuerySender sender);

    // --- The live quote (OrderEntryLiveQuote).
    void viewActivate();
    void viewDeactivate();
    // DataManager knows the screen, not the live quote part, as the subscriber, so messages for
    // the quote enter here.
    void processMessage(const QString &sMessage) override;
    Q_INVOKABLE void txtPriceClickHandler();
    Q_INVOKABLE void btnChangeScrip_clickHandler();

    // --- Field rules (OrderEntryFieldRules).
    void setOrderFields();
    // The load calls this last but one, before the quote starts. A new Margin Plus order takes
    // sendMPPriceRange at that point instead.
    Q_INVOKABLE void showOrderFields();

    // --- Option lists and the Margin Plus range (OrderEntryOptionLists).
    std::vector<SelectorItem> getOrderTypeOptions() const;
    std::vector<SelectorItem> getValidityOptions() const;
    // Unlike its neighbours it returns no list: the loader selects from the product selector
    // straight after this call without filling it. On false the loader shows an error and finishes
    // the order.
    bool getProductTypes();
    static QString getProductTypeValue(const QString &sCaption);
    std::vector<SelectorItem> getFillType() const;
    Q_INVOKABLE void ddlBuySell_changeHandler();
    Q_INVOKABLE void ddlOrderType_changeHandler();
    Q_INVOKABLE void ddlSecondLegOrderType_changeHandler();
    Q_INVOKABLE void ddlProductType_changeHandler();
    Q_INVOKABLE void ddlValidity_changeHandler();
    Q_INVOKABLE void ddlFill_changeHandler();
    void sendMPPriceRange(bool bSubmit = false);
    void MPOrderSuccessCallback(const QString &sReply);
    void MPOrderFailCallback();
    void setProductTypeComponent(const QString &sReply);

    // --- Time button and icons.
    Q_INVOKABLE void toggleButton_clickHandler();
    void timeSelector(const QString &sTime);
    Q_INVOKABLE void toolTipMktProt();
    Q_INVOKABLE void toolTipCOL();

    // --- Submission (OrderEntrySubmitter).
    bool ValidateOrder();
    Q_INVOKABLE void btnSubmit_clickHandler();
    void confirmSuccessCallback();
    void confirmFailCallback();
    void show2FAScreen();
    void AuthStatus();
    void sendOrderRequest();
    void MPRangeRetrieveSuccess(const QString &sReply);
    void MPRangeRetrieveFail();
    Q_INVOKABLE void btnClear_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();

    // --- What the parts change: the colours, the range request's flag and the view state; and the
    // screen's end, which raises the order-finished event towards the host.
    void setColours(bool bBuy);
    void setRangeRequestSent(bool bSent);
    void setViewState(const QString &sState);
    // The loader returns at once after calling this; do the same elsewhere, so that nothing goes
    // on working on a finished order.
    void finishOrder();

signals:
    void nLTPChanged();
    void nQTYChanged();
    void sideChanged();
    void colourChanged();
    void rangeRequestChanged();
    void orderChanged();
    void viewStateChanged();
    void quoteChanged();
    void ddHeightChanged();
    // Shared by all the selector properties, so assigning one selector makes the bindings on the
    // others evaluate again too.
    void selectorsChanged();

private:
    // The defaults give a control without limits; the loader sets those of the input fields later
    // through setLimits.
    OrderEntryControl *makeControl(int maxChars = 0, const QString &restrict = QString());

    int iSide = 0;
    QString LTP;
    // A field, in spite of its verb-like name: it backs the nQTY property.
    QString setQTY;
    // Both flags start false, so neither colour applies until setColours has run.
    bool bBuyColour = false;
    bool bSellColour = false;
    bool flagMarginPlusRangeRequestSent = false;
    // The load keeps this state for a modified order and changes it to "Normal" for the other
    // request types.
    QString m_viewState = QStringLiteral("ChangeScriptOff");
    int m_ddHeight = 35;

public:
    // The controls the rules lay out and the submission reads; the layout binds to them.
    OrderEntryControl *txtQty, *txtDiscQty, *txtPrice, *txtTriggerPrice, *txtDay, *txtProtPer;
    // The layout reads these through MEMBER properties marked CONSTANT, which have no change
    // signal. Reassigning a pointer later would leave bindings on the old control.
    OrderEntryControl *txtSecondLegPrice, *txtSecondLegTriggerPrice;
    OrderEntryControl *lblQty, *lblDiscQty, *lblDay, *lblFill, *lblValidity;
    OrderEntryControl *imgMktProtToolTip, *hGrpValidityTime, *toggleButtonTime, *grpSecondLegOrder;
    OrderEntryControl *lblLPR, *lblTPR, *chkPrivateOrder, *chkCOL, *imgCOLToolTip;
    OrderEntryControl *hGrpMainOrderEntryFields, *grpOrderEntryButtons;

private:
    // Made after the controls: they keep the controls they use.
    std::unique_ptr<OrderEntryParts> m_parts;
};
