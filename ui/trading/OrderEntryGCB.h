#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

#include "bl/trading/IOrder.h"
#include "bl/trading/MWRObject.h"
#include "common/ResponseListener.h"
#include "common/DecimalDetails.h"
#include "ui/components/DropdownCB.h"
#include "ui/components/SelectorItemModel.h"
#include "ui/trading/OrderEntryChecks.h"
#include "ui/trading/OrderEntryControl.h"

class BrokerageDetails;
class OrderDetails;
class PopupCB;
class User;

// What the order entry screen reads of the logged-in user and of the market-status table. By
// default it follows the session's user and the shared table; tests give their own.
struct OrderEntrySession
{
    std::function<int(int)> marketProtection;
    std::optional<QStringList> productLists;
    QString sBSEPartType;
    bool bNSEFAOCOLAllowed = false;
    QString sCOLToolTip;
    // The user's banned-instrument warning is on and offered.
    bool bBannedScripWarning = false;
    std::function<QString(int)> normalPreOpenStatus;
    std::function<QString(int)> specialPreOpenStatus;
    std::function<QString(int)> callAuctionStatus;

    // The current user and the market-status table.
    static OrderEntrySession fromApplication();
};

// The order entry screen's logic: the order being placed, modified or squared off, its controls
// and their rules, the option lists and the submit checks. Its layout is OrderEntryG.qml.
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
    Q_PROPERTY(DropdownCB *ddlSecondLegOrderType READ ddlSecondLegOrderType WRITE setDdlSecondLegOrderType
                   NOTIFY selectorsChanged)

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
    explicit OrderEntryGCB(QQuickItem *parent = nullptr);
    ~OrderEntryGCB() override;

    // --- Permission checks: empty when allowed, else the message to show.
    static QString validateNewOrderAllowed(const OrderPtr &oOrder);
    static QString validateModifyOrderAllowed(const OrderDetails &oRow);
    static QString validateCancelOrderAllowed(const OrderDetails &oRow);

    // --- Properties set by the host.
    const OrderPtr &Order() const { return oOrder; }
    void setOrder(const OrderPtr &order);
    QString nLTP() const { return LTP; }
    void setNLTP(const QString &value);
    QString nQTY() const { return setQTY; }
    void setNQTY(const QString &value);
    int Side() const { return iSide; }
    void setSide(int side);
    void setCloseCallback(std::function<void()> callback) { oCallback = std::move(callback); }
    void setSession(OrderEntrySession session) { m_session = std::move(session); }
    const OrderEntrySession &session() const { return m_session; }

    bool buyColour() const { return bBuyColour; }
    bool sellColour() const { return bSellColour; }
    bool isRangeRequestSent() const { return flagMarginPlusRangeRequestSent; }
    QString scripName() const;
    QString viewState() const { return m_viewState; }
    int mpTradingAllowed() const { return iMPTradingAllowed; }
    const DecimalDetails &decimalDetails() const { return oDecimalDetails; }

    DropdownCB *ddlBuySell() const { return m_ddlBuySell; }
    DropdownCB *ddlOrderType() const { return m_ddlOrderType; }
    DropdownCB *ddlProductType() const { return m_ddlProductType; }
    DropdownCB *ddlValidity() const { return m_ddlValidity; }
    DropdownCB *ddlFill() const { return m_ddlFill; }
    DropdownCB *ddlSecondLegOrderType() const { return m_ddlSecondLegOrderType; }
    void setDdlBuySell(DropdownCB *selector) { replaceSelector(m_ddlBuySell, selector, sideItems); }
    void setDdlOrderType(DropdownCB *selector) { replaceSelector(m_ddlOrderType, selector, orderTypeItems); }
    void setDdlProductType(DropdownCB *selector) { replaceSelector(m_ddlProductType, selector, ProductTypeList); }
    void setDdlValidity(DropdownCB *selector) { replaceSelector(m_ddlValidity, selector, validityItems); }
    void setDdlFill(DropdownCB *selector) { replaceSelector(m_ddlFill, selector, fillItems); }
    void setDdlSecondLegOrderType(DropdownCB *selector)
    {
        replaceSelector(m_ddlSecondLegOrderType, selector, secondLegItems);
    }

    // --- Creation, activation and the live quote.
    // The controls exist: the selector heights, the locator, the banned-instrument query and the
    // pre-open query where it applies, then the loading.
    Q_INVOKABLE void createCompleteHandler();
    void setDDHeight(int dpi);
    int ddHeight() const { return m_ddHeight; }
    void sBannedScripSuccessCallback(const QString &sReply);
    void sBannedScripFailCallback();
    void sPPreOpenSuccessCallback(const QString &sReply);
    void sPPreOpenFailCallback();
    bool isBanned() const { return bIsBanned; }
    void viewActivate();
    void viewDeactivate();
    bool isActive() const { return m_bActive; }
    void processMessage(const QString &sMessage) override;
    MWRObject *quote() const { return oMWR.get(); }
    Q_INVOKABLE void txtPriceClickHandler() { bPriceFilled = true; }
    Q_INVOKABLE void btnChangeScrip_clickHandler();

    // Who sends the two preliminary queries (-55 banned status, -47 pre-open status) and the
    // quote subscription: the instrument and quote requests by default, stand-ins in tests.
    using QuerySender = std::function<void(const QString &sMessageCode, std::function<void(const QString &)>,
                                           std::function<void()>)>;
    void setQuerySender(QuerySender sender) { m_querySender = std::move(sender); }
    using TouchlineSender = std::function<bool(bool bStart, const QString &sEntry)>;
    void setTouchlineSender(TouchlineSender sender) { m_touchlineSender = std::move(sender); }

    // --- Loading.
    // The screen's controls exist: the instrument's locator, the market readers, then the lists,
    // the selections and the first layout.
    Q_INVOKABLE void loadScreen();

    // --- Field rules.
    void setOrderFields();
    Q_INVOKABLE void showOrderFields();
    // Days of a good-till-week and a good-till-month order counted from today.
    static int daysToThursday(const QDate &today);
    static int daysToMonthEnd(const QDate &today);

    // --- Option lists.
    std::vector<SelectorItem> getOrderTypeOptions() const;
    std::vector<SelectorItem> getValidityOptions() const;
    // Refills ProductTypeList; false when the user has no product lists at all.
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
    // A range reply that is no range: the channel's failure (no network, an HTTP status) or a
    // reply without a leading code.
    static bool isFailedRangeReply(const QString &sReply);

    // --- Time button.
    Q_INVOKABLE void toggleButton_clickHandler();
    void timeSelector(const QString &sTime);

    // --- Icons.
    Q_INVOKABLE void toolTipMktProt();
    Q_INVOKABLE void toolTipCOL();

    // --- Submit checks.
    OrderEntrySnapshot snapshot() const;
    // Shows the first failing check's message and answers false, or answers true.
    bool ValidateOrder();

    // Who answers the Margin Plus range request; the instrument request by default, a stand-in
    // in tests. It gets the request's fields and the reply and failure operations.
    struct RangeRequest
    {
        int iSide = 0;
        int iRequestType = 0;
        qint64 nPrice = 0;
        qint64 nTrigger = 0;
    };
    using RangeSender = std::function<void(const RangeRequest &, std::function<void(const QString &)>,
                                           std::function<void()>)>;
    void setRangeSender(RangeSender sender) { m_rangeSender = std::move(sender); }

    // --- Submission: Submit, the two confirmations, the filling of the order, the second factor
    // and the hand-over; Clear and Cancel.
    Q_INVOKABLE void btnSubmit_clickHandler();
    void confirmSuccessCallback();
    void confirmFailCallback();
    void submitOrder(int iQty, int iDiscQty, const QString &sPrice, const QString &sTriggerPrice,
                     const QString &sDays, const QString &sProtection, const QString &sGTTTime,
                     const DropdownCB *orderTypeSelector);
    void show2FAScreen();
    void AuthStatus();
    void sendOrderRequest();
    void MPRangeRetrieveSuccess(const QString &sReply);
    void MPRangeRetrieveFail();
    Q_INVOKABLE void btnClear_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();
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
    OrderSender m_orderSender;
    std::function<const User *()> m_submissionUser;
    // Shared so that the header needs no complete type.
    std::shared_ptr<BrokerageDetails> brokerageDetials;
    QPointer<PopupCB> oSecondLevelAuthPopup;

public:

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
    void selectorsChanged();

private:
    // The loading's steps; loadScreen shows their failure.
    void loadSteps();
    OrderEntryControl *makeControl(int maxChars = 0, const QString &restrict = QString());
    void replaceSelector(QPointer<DropdownCB> &slot, DropdownCB *selector, SelectorItemModel *items);
    void connectSelectors();
    int segmentId() const;
    QString selectedLabel(const DropdownCB *selector) const;
    QVariant selectedData(const DropdownCB *selector) const;
    int selectedCode(const DropdownCB *selector) const;
    QString selectedProductValue() const;
    bool isModify() const;
    bool isSquareOff() const;
    bool normalPreOpen() const;
    bool specialPreOpen() const;
    int marketProtection() const;
    QString displayPrice(const QString &sWire) const;
    // A wire price of the order's instrument as the price field shows it.
    QString wirePriceShown(const QString &sWire) const;
    void setColours(bool bBuy);
    void setRangeRequestSent(bool bSent);
    void fillList(DropdownCB *selector, SelectorItemModel *items, const std::vector<SelectorItem> &entries);
    void resetAllUIComponents();
    void resetTxtSkins();
    void showPopup(const QString &sMessage, int iType);
    void closeScreen();
    // Raises the order-finished event towards the host.
    void finishOrder();
    void setViewState(const QString &sState);
    void sendQuery(const QString &sMessageCode, std::function<void(const QString &)> onResult, std::function<void()> onFailure);
    bool sendTouchline(bool bStart);
    QString touchlineEntry() const;
    bool quoteCodesExtra() const;

    OrderPtr oOrder;
    int iSide = 0;
    QString LTP;
    QString setQTY;
    std::function<void()> oCallback;
    DecimalDetails oDecimalDetails;
    bool bPriceFilled = false;
    bool bBuyColour = false;
    bool bSellColour = false;
    bool bIsBanned = false;
    int iMPTradingAllowed = 0;
    QString strSecondLegPrice;
    bool flagMarginPlusRangeRequestSent = false;
    QString m_viewState = QStringLiteral("ChangeScriptOff");
    OrderEntrySession m_session;
    RangeSender m_rangeSender;
    QuerySender m_querySender;
    TouchlineSender m_touchlineSender;
    std::unique_ptr<MWRObject> oMWR;
    bool bTouchlineRequestSent = false;
    bool m_bActive = false;
    bool m_bCreationPending = false;
    int m_ddHeight = 35;

    SelectorItemModel *sideItems;
    SelectorItemModel *orderTypeItems;
    SelectorItemModel *ProductTypeList;
    SelectorItemModel *validityItems;
    SelectorItemModel *fillItems;
    SelectorItemModel *secondLegItems;
    QPointer<DropdownCB> m_ddlBuySell;
    QPointer<DropdownCB> m_ddlOrderType;
    QPointer<DropdownCB> m_ddlProductType;
    QPointer<DropdownCB> m_ddlValidity;
    QPointer<DropdownCB> m_ddlFill;
    QPointer<DropdownCB> m_ddlSecondLegOrderType;

public:
    OrderEntryControl *txtQty;
    OrderEntryControl *txtDiscQty;
    OrderEntryControl *txtPrice;
    OrderEntryControl *txtTriggerPrice;
    OrderEntryControl *txtDay;
    OrderEntryControl *txtProtPer;
    OrderEntryControl *txtSecondLegPrice;
    OrderEntryControl *txtSecondLegTriggerPrice;
    OrderEntryControl *lblQty;
    OrderEntryControl *lblDiscQty;
    OrderEntryControl *lblDay;
    OrderEntryControl *lblFill;
    OrderEntryControl *lblValidity;
    OrderEntryControl *imgMktProtToolTip;
    OrderEntryControl *hGrpValidityTime;
    OrderEntryControl *toggleButtonTime;
    OrderEntryControl *grpSecondLegOrder;
    OrderEntryControl *lblLPR;
    OrderEntryControl *lblTPR;
    OrderEntryControl *chkPrivateOrder;
    OrderEntryControl *chkCOL;
    OrderEntryControl *imgCOLToolTip;
    OrderEntryControl *hGrpMainOrderEntryFields;
    OrderEntryControl *grpOrderEntryButtons;

    // --- A lost trading link (OrderEntryLinkCheck.cpp): nothing is sent into a dead socket.
public:
    static inline const QString MsgConnectionLost = QStringLiteral("Connection lost. Reconnecting, please wait.");

private:
    // True, with MsgConnectionLost shown, while the session's trading link is down.
    bool refusedWhileLinkDown() const;
};
