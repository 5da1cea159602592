/*
 * Takes the order entry screen from a handed order to a filled form. createCompleteHandler starts
 * it and is queued again by orderHanded if the order was not there yet. Of its two possible
 * queries, the banned-scrip one runs alongside the load and only sets a flag, while the special
 * pre-open one holds the load back until it is answered or fails. loadScreen then runs loadSteps,
 * which fills the selectors, applies the order's values and finally starts the live quote. Its
 * steps write to the screen, the order and the context shared with the other parts, so their
 * sequence matters.
 */
#include "ui/orders/OrderEntryLoader.h"

#include <QPointer>

#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/ReplyCode.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/DPITestClass.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryParts.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

// Traces from the loader appear under the screen's class name.
const QString kClass = QStringLiteral("OrderEntryGCB");

const User *currentUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

// A status number the web-server channel passes on for a failed exchange ("404", "500").
bool isHttpStatus(const QString &sReply)
{
    // Text that is not numeric is never a status. The range keeps short answers apart from
    // statuses: "1" is an answer, "404" a failed exchange.
    if (!Utilities::IsNumeric(sReply))
        return false;
    const int iStatus = sReply.toInt();
    return iStatus >= 100 && iStatus <= 599;
}

} // namespace

// m_context refers to the context inside the parts, the same one the live quote uses, so decimal
// details stored here are seen there.
OrderEntryLoader::OrderEntryLoader(OrderEntryGCB &screen, OrderEntryParts &parts)
    : m_screen(screen), m_parts(parts), m_context(parts.context)
{
}

void OrderEntryLoader::orderHanded()
{
    // Pending only if createCompleteHandler has already run without a usable order; otherwise the
    // layout's own call will start the load.
    if (!m_bCreationPending)
        return;
    // The layout completed before the host handed the order. The loading waits for the event
    // loop, so that it reads whatever else the host hands with the order (the price hint, the
    // quantity), in whichever order the host hands it.
    m_bCreationPending = false;
    // Being queued on the screen, the call is dropped by Qt if the screen is destroyed first. If
    // the order still has no scrip details, the handler sets the pending flag again.
    QMetaObject::invokeMethod(&m_screen, &OrderEntryGCB::createCompleteHandler, Qt::QueuedConnection);
}

void OrderEntryLoader::loadSteps()
{
    const OrderPtr &oOrder = m_screen.Order();
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    if (!scrip)
        return;
    const QString sLocator = scrip->getDecimalLocator().trimmed();
    // toInt gives 0 for text that is not a number, so "0", "abc" and blanks are all replaced by
    // the normal locator, while "2" stays.
    if (sLocator.isEmpty() || sLocator.toInt() == 0)
        scrip->setDecimalLocator(QString::number(Constants::C_V_NORMAL_DECIMALlOCATOR));

    // Destroys the old record, so quoteChanged has to follow at once to make the layout fetch the
    // new pointer.
    m_parts.liveQuote.renew();
    emit m_screen.quoteChanged();
    OrderEntrySelectors &selectors = m_parts.selectors;
    selectors.fill(OrderEntrySelectors::BuySell, {{Constants::C_S_ORDER_BUY_TEXT, Constants::C_V_ORDER_BUY},
                                                  {Constants::C_S_ORDER_SELL_TEXT, Constants::C_V_ORDER_SELL}});
    // The swap is written into the order itself, so the selector, the colours and all later reads
    // see the other side: a modified Margin Plus buy is shown as a sell.
    if (!oOrder->getOrderSide().isEmpty()) {
        // A Margin Plus order is modified through its other leg.
        if (m_context.isModify() && oOrder->getProductType() == Constants::C_S_PRODUCTTYPE_MP_TEXT)
            oOrder->setOrderSide(oOrder->getOrderSide() == Constants::C_S_ORDER_BUY_TEXT ? Constants::C_S_ORDER_SELL_TEXT
                                                                                         : Constants::C_S_ORDER_BUY_TEXT);
        m_screen.ddlBuySell()->setSelectedItemByLabel(oOrder->getOrderSide());
    }
    if (oOrder->getOrderSide() == Constants::C_S_ORDER_BUY_TEXT)
        m_screen.setColours(true);
    else if (m_screen.ddlBuySell()->text() == Constants::C_S_ORDER_SELL_TEXT)
        m_screen.setColours(false);
    m_screen.setViewState(m_context.isModify() ? QStringLiteral("ChangeScriptOff") : QStringLiteral("Normal"));

    const int iRequest = oOrder->getOrderRequestType();
    // Other request types stop here: they have their side and view state, but no further lists and
    // no live quote.
    if (iRequest != Constants::C_V_ORDER_REQUEST_ENTRY && !m_context.isModify() && !m_context.isSquareOff())
        return;
    selectors.fill(OrderEntrySelectors::OrderType, m_screen.getOrderTypeOptions());
    const int iSegment = scrip->getMarketSegmentId();
    // Stored in the shared context before any quote can arrive, as the live quote formats its
    // prices through that context.
    m_context.oDecimalDetails =
        Utilities::getExchangeDecimalDetails(iSegment, scrip->getInstrumentId(), scrip->getDecimalLocator());

    const QString sNoProducts = QStringLiteral("Product Types not allowed for this segment");
    if (!m_screen.getProductTypes()) {
        OrderEntryContext::showPopup(sNoProducts, AlertsCB::ALERTYPE_ERROR);
        // An order without a possible product type cannot go on, so the screen ends here instead
        // of showing an empty form.
        m_screen.finishOrder();
        return;
    }
    // C_V_NSEL_DERIVATIVES counts as equity here in spite of its name, which gives it the margin
    // and delivery labels below.
    const bool bEquity = iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_BSE_CASH ||
                         iSegment == Constants::C_V_MSX_CASH || iSegment == Constants::C_V_NSEL_DERIVATIVES;
    if (m_context.isModify()) {
        const QString sProduct = oOrder->getProductType();
        // The AMO product types are selected under their ordinary labels. AMO margin becomes
        // margin in the equity segments and intraday elsewhere; AMO delivery becomes delivery or
        // carry-forward.
        if (sProduct == Constants::C_S_PRODUCTTYPE_AMO_MARGIN_TEXT)
            m_screen.ddlProductType()->setSelectedItemByLabel(bEquity ? Constants::C_S_PRODUCTTYPE_MARGIN_TEXT
                                                                      : Constants::C_S_PRODUCTTYPE_INTRADAY_TEXT);
        else if (sProduct == Constants::C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT)
            m_screen.ddlProductType()->setSelectedItemByLabel(bEquity ? Constants::C_S_PRODUCTTYPE_DELIVERY_TEXT
                                                                      : Constants::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT);
        else
            m_screen.ddlProductType()->setSelectedItemByLabel(sProduct);
    } else if (bEquity) {
        const QString &sDefault = Constants::C_S_DEFAULT_EQUITY_PRODUCT_TYPE;
        // For this segment a configured default other than margin or delivery is replaced by
        // margin; the other equity segments take the default as it is.
        if (iSegment == Constants::C_V_NSEL_DERIVATIVES && sDefault != Constants::C_S_PRODUCTTYPE_MARGIN_TEXT &&
            sDefault != Constants::C_S_PRODUCTTYPE_DELIVERY_TEXT)
            m_screen.ddlProductType()->setSelectedItemByLabel(Constants::C_S_PRODUCTTYPE_MARGIN_TEXT);
        else
            m_screen.ddlProductType()->setSelectedItemByLabel(sDefault);
    } else {
        m_screen.ddlProductType()->setSelectedItemByLabel(Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE);
    }
    // Replaces the default product chosen just above with the order's own. It is matched by the
    // item's data here, whereas a modified order is matched by label.
    if (m_context.isSquareOff()) {
        m_screen.ddlOrderType()->setSelectedItemByLabel(Constants::C_S_ORDER_REGULARLOT_TEXT);
        m_screen.ddlProductType()->setSelectedItemByData(oOrder->getProductType());
    }
    selectors.fill(OrderEntrySelectors::Validity, m_screen.getValidityOptions());

    for (OrderEntryControl *digits : {m_screen.txtQty, m_screen.txtDiscQty})
        digits->setLimits(8, Constants::TextInputRestrictNumeric);
    m_screen.txtDay->setLimits(3, Constants::TextInputRestrictNumeric);
    for (OrderEntryControl *price :
         {m_screen.txtPrice, m_screen.txtTriggerPrice, m_screen.txtSecondLegPrice, m_screen.txtSecondLegTriggerPrice})
        price->setLimits(10, Constants::TextInputRestrictDecimal);
    m_screen.txtProtPer->setLimits(5, Constants::TextInputRestrictDecimal);

    selectors.fill(OrderEntrySelectors::Fill, m_screen.getFillType());
    // The side and product of an existing order are fixed, so both selectors are locked. The
    // validity can be selected only now that its list is filled.
    if (m_context.isModify() || m_context.isSquareOff()) {
        m_screen.ddlBuySell()->setEnabled(false);
        m_screen.ddlProductType()->setEnabled(false);
        m_screen.ddlValidity()->setSelectedItemByLabel(oOrder->getValidity());
        m_screen.setOrderFields();
    } else {
        m_screen.ddlBuySell()->setEnabled(iSegment != Constants::C_V_OFS_IPO_BONDS);
        // An empty product list leaves the selector disabled.
        m_screen.ddlProductType()->setEnabled(selectors.items(OrderEntrySelectors::ProductType)->count() > 0);
    }
    if (m_context.isModify()) {
        const QString sPrivate = oOrder->getPrivateOrder();
        // Either code ticks the box; any other value, an empty one included, clears it.
        m_screen.chkPrivateOrder->setChecked(sPrivate == QLatin1String("5") || sPrivate == QLatin1String("7"));
        m_screen.chkCOL->setChecked(oOrder->getCOL() == QLatin1String("2") || oOrder->getCOL() == Constants::C_S_ON);
    }
    // Catches a label or data value that matched no item. Unlike the check after getProductTypes,
    // this leaves the screen open, but without its fields being shown or a quote started.
    if (!m_screen.ddlProductType()->selected()) {
        OrderEntryContext::showPopup(sNoProducts, AlertsCB::ALERTYPE_ERROR);
        return;
    }
    const bool bMarginPlusEntry =
        iRequest == Constants::C_V_ORDER_REQUEST_ENTRY && selectors.productValue() == Constants::C_S_PRODUCTTYPE_MP_VALUE;
    // A new Margin Plus order asks for its price range at this point and does not call
    // showOrderFields from here.
    if (bMarginPlusEntry)
        m_screen.sendMPPriceRange();
    else
        m_screen.showOrderFields();
    // Comes last because a quote message may fill the price at once, for which it needs the
    // selected side, the new quote record and the decimal details.
    m_screen.viewActivate();
}

// Both queries share this path: the banned-scrip code selects one request and any other code the
// pre-open one. The default path needs an order with scrip details.
void OrderEntryLoader::sendQuery(const QString &sMessageCode, std::function<void(const QString &)> onResult,
                                 std::function<void()> onFailure)
{
    const OrderPtr &oOrder = m_screen.Order();
    // A query that cannot be sent (no communicator) has failed like one that was not answered.
    try {
        if (m_querySender) {
            m_querySender(sMessageCode, onResult, onFailure);
            return;
        }
        const ScripPtr scrip = oOrder->getScripDetails();
        const User *user = currentUser();
        const QString sToken = user ? user->getQJToken() : QString();
        const QString sProfile = user ? user->getUserInfo().getQJProfileDBConString() : QString();
        const QString sManager = user ? user->getUserInfo().getOMConString() : QString();
        if (sMessageCode == Constants::C_V_MSGCODES_BANNED_SCRIP)
            Scrip::getScripBannedStatus(sToken, sProfile, sManager, scrip->getMapMarketSegmentId(), scrip->getTokenNo(),
                                        onResult, onFailure);
        else
            Scrip::getScripSPPreopenStatus(sToken, sProfile, sManager, scrip->getMapMarketSegmentId(), scrip->getTokenNo(),
                                           onResult, onFailure);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("sendQuery"), QString::fromUtf8(e.what()));
        // Calling an empty std::function would itself throw, out of this handler.
        if (onFailure)
            onFailure();
    }
}

// Steps done before an exception stay in effect; the user gets a popup and the screen is not
// closed.
void OrderEntryLoader::loadScreen()
{
    try {
        loadSteps();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("loadScreen"), QString::fromUtf8(e.what()));
        OrderEntryContext::showPopup(QStringLiteral("Failed to load screen"), AlertsCB::ALERTYPE_ERROR);
    }
}

void OrderEntryLoader::createCompleteHandler()
{
    const OrderPtr &oOrder = m_screen.Order();
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    // The layout is complete before its host hands it the order; the loading waits for it.
    m_bCreationPending = !scrip;
    if (!scrip)
        return;
    m_screen.setDDHeight(DPITestClass::runtimeDPI());
    // Done here as well as in loadSteps because the queries below may run before the load; a zero
    // locator is replaced only there.
    if (scrip->getDecimalLocator().trimmed().isEmpty())
        scrip->setDecimalLocator(QString::number(Constants::C_V_NORMAL_DECIMALlOCATOR));

    // A reply can arrive after the screen has closed. QPointer turns null when the screen is
    // destroyed, so the handlers test it before they touch the screen or `this`.
    QPointer<OrderEntryGCB> self(&m_screen);
    // Only the first three letters count: "FUTSTK" gives "FUT" and is checked, "EQ" stays "EQ" and
    // is not.
    const QString sKind = scrip->getInstrumentName().left(3);
    if ((sKind == QLatin1String("FUT") || sKind == QLatin1String("OPT")) && m_context.session.bBannedScripWarning)
        sendQuery(
            Constants::C_V_MSGCODES_BANNED_SCRIP,
            [self](const QString &sReply) {
                if (self)
                    self->sBannedScripSuccessCallback(sReply);
            },
            [this, self] {
                if (self)
                    sBannedScripFailCallback();
            });

    // Without a status function in the session the pre-open state counts as not open, and the load
    // starts directly.
    const bool bSpecialOpen =
        m_context.session.specialPreOpenStatus &&
        m_context.session.specialPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT;
    // loadScreen is left to the two callbacks here, since the reply sets flags on the scrip that
    // should be there before the screen is filled.
    if (scrip->getMarketSegmentId() == Constants::C_V_MSX_CASH && bSpecialOpen)
        sendQuery(
            Constants::C_V_MSGCODES_SCRIP_SPPREOPEN_REQUEST,
            [this, self](const QString &sReply) {
                if (self)
                    sPPreOpenSuccessCallback(sReply);
            },
            [this, self] {
                if (self)
                    sPPreOpenFailCallback();
            });
    else
        loadScreen();
}

void OrderEntryLoader::sBannedScripSuccessCallback(const QString &sReply)
{
    const QString sText = sReply.trimmed();
    const ReportReplyCheck check = ReportReplyCheck::of(sText);
    // Reported faults and empty replies leave bIsBanned as it was; only a real answer or a failed
    // query changes it.
    if (check.reportedSessionOrServerFault())
        return;
    if (sText.isEmpty())
        return;
    // No network and a failed HTTP exchange are failed queries, not answers: the user asked to be warned.
    if (ReplyCode::is(sText, Constants::C_V_HTTP_CONNECT_EXCEPTION) || isHttpStatus(sText)) {
        sBannedScripFailCallback();
        return;
    }
    // Only "1" means banned; an answer such as "0" clears the flag.
    bIsBanned = sText == QLatin1String("1");
}

// An unknown status counts as not banned, and the popup tells the user that the check did not
// succeed.
void OrderEntryLoader::sBannedScripFailCallback()
{
    OrderEntryContext::showPopup(QStringLiteral("Failed to retrieve Banned Scrip Status"), AlertsCB::ALERTYPE_INFO);
    bIsBanned = false;
}

void OrderEntryLoader::sPPreOpenSuccessCallback(const QString &sReply)
{
    const OrderPtr &oOrder = m_screen.Order();
    // A fault or an empty reply leaves both flags as they are, but the screen is loaded all the
    // same.
    if (!ReportReplyCheck::of(sReply).reportedSessionOrServerFault() && !sReply.isEmpty()) {
        const QStringList fields = sReply.split(Constants::C_S_FIELD_DELIMITER);
        const ScripPtr scrip = oOrder->getScripDetails();
        // The first field sets SPOS, the second POS. Fields "1" and "0" give 1 and 0; a missing
        // field reads as empty and gives 0.
        scrip->setSPOS(fields.value(0).trimmed().toInt() == 1 ? 1 : 0);
        scrip->setPOS(fields.value(1).trimmed().toInt() == 1 ? 1 : 0);
    }
    loadScreen();
}

// A failed query must not keep the user from the screen, so it loads with the scrip's present
// flags and without a popup.
void OrderEntryLoader::sPPreOpenFailCallback()
{
    loadScreen();
}
