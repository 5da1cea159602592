// The order entry screen's road from Submit to the order model: the submit checks, the Margin Plus
// range check, the confirmation, the filling of the order, its own check, the second factor and
// the hand-over; and the Clear and Cancel buttons.
#include "ui/orders/OrderEntrySubmitter.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/TavixCB.h"
#include "bl/trading/ExchangeManager.h"
#include "bl/trading/Market.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/NumberText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/PopupCB.h"
#include "ui/orders/BrokerageDetails.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryParts.h"
#include "ui/components/ReportReplyCheck.h"
#include "common/InitFirst.h"

const QString OrderEntrySubmitter::MsgConnectionLost TAVIX_INIT_FIRST =
    QStringLiteral("Connection lost. Reconnecting, please wait.");

namespace {

const QString kClass = QStringLiteral("OrderEntrySubmitter");
// Stands in the confirmation wherever a price, value, validity or fill does not apply.
const QString kNoValue = QStringLiteral("--");

// These two segments get the detailed confirmation record, a fill type and the private-order flag;
// the handlers below branch on this one test, so a segment added here takes on all of that
// together.
bool isFillTypeSegment(int iSegment)
{
    return iSegment == Constants::C_V_ADX_CASH || iSegment == Constants::C_V_DFM_CASH;
}

// Compares the shown label, which is what the confirmation has at hand; submitOrder tells the
// market kinds apart by the selector's code instead.
bool isMarketOrderType(const QString &sType)
{
    return sType == Constants::C_S_ORDER_REGULARLOT_MARKET_TEXT || sType == Constants::C_S_ORDER_STOPLOSS_MARKET_TEXT;
}

// A whole number read from the front of a field ("12abc" gives 12); nothing readable gives 0.
int leadingInt(const QString &sText)
{
    const qint64 value = NumberText::leadingWholeNumber(sText).value_or(0);
    // A value beyond the range of int is pinned to the nearest limit before the cast, so a very
    // long entry cannot wrap round to a small or negative quantity.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double leadingDouble(const QString &sText)
{
    return NumberText::leadingNumber(sText).value_or(0.0);
}

// Decimals of a locator: its base-ten logarithm cut to a whole number (1000 gives 3).
int locatorDecimals(const QString &sLocator)
{
    const int iLocator = sLocator.trimmed().toInt();
    // The small addition keeps a logarithm that lands just under a whole number from losing a
    // decimal when it is floored. Text that is no number reads as 0 and, like a negative locator,
    // gives no decimals.
    return iLocator > 0 ? int(std::floor(std::log10(double(iLocator)) + 1e-9)) : 0;
}

// The private-order flag the order carries after this submission (ADX and DFM).
QString privateFlag(bool bTicked, bool bModify, const QString &sCurrent)
{
    // "5" and "7" both mark an order that is private now. Unticking the box on either gives "6",
    // while an order that was not private gets an empty flag.
    const bool bPrivate = sCurrent == QLatin1String("5") || sCurrent == QLatin1String("7");
    if (!bTicked)
        return bPrivate ? QStringLiteral("6") : QString();
    if (!bModify)
        return QStringLiteral("5");
    if (sCurrent == QLatin1String("5") || sCurrent.isEmpty())
        return QStringLiteral("5");
    // Ticking the box again while modifying an order that carries "6" gives "7", not the "5" of a
    // new private order.
    if (sCurrent == QLatin1String("6"))
        return QStringLiteral("7");
    return QString();
}

} // namespace

// The control pointers are copied here once and never read again from the screen, so the screen
// must have built its controls before this object is made. The screen and parts are held by
// reference and must outlive it.
OrderEntrySubmitter::OrderEntrySubmitter(OrderEntryGCB &screen, OrderEntryParts &parts)
    : m_screen(screen), m_parts(parts), m_context(parts.context), txtQty(screen.txtQty), txtDiscQty(screen.txtDiscQty),
      txtPrice(screen.txtPrice), txtTriggerPrice(screen.txtTriggerPrice), txtDay(screen.txtDay),
      txtProtPer(screen.txtProtPer), txtSecondLegPrice(screen.txtSecondLegPrice),
      txtSecondLegTriggerPrice(screen.txtSecondLegTriggerPrice), hGrpValidityTime(screen.hGrpValidityTime),
      toggleButtonTime(screen.toggleButtonTime), grpSecondLegOrder(screen.grpSecondLegOrder),
      chkPrivateOrder(screen.chkPrivateOrder), chkCOL(screen.chkCOL), lblLPR(screen.lblLPR), lblTPR(screen.lblTPR)
{
}

OrderEntrySubmitter::~OrderEntrySubmitter() = default;

const User *OrderEntrySubmitter::submissionUser() const
{
    // Asked anew at each call, so a change of user between Submit and the second factor is
    // noticed. The answer can be null, and callers have to test it.
    return m_submissionUser ? m_submissionUser() : ApplicationSessionLink::instance().currentUser();
}

PopupCB *OrderEntrySubmitter::secondLevelAuthPopup() const
{
    // Held through a QPointer, so this reads null before the first popup and again once that popup
    // has been destroyed.
    return oSecondLevelAuthPopup;
}

QString OrderEntrySubmitter::protectionHundredths(const QString &sText)
{
    const QString sValue = sText.trimmed();
    if (sValue.isEmpty())
        return QStringLiteral("0");
    // Scaled on the digits themselves: in doubles 2.55 × 100 falls just below 255.
    const qsizetype dot = sValue.indexOf(u'.');
    // Without a dot the whole text is the whole part and the fraction is empty, so "3" ends as
    // "300".
    const QString sWhole = dot < 0 ? sValue : sValue.left(dot);
    const QString sFraction = dot < 0 ? QString() : sValue.mid(dot + 1);
    auto digitsOnly = [](const QString &s) { return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }); };
    // Both halves must be plain digits and a lone "." is turned away. The limit of 15 digits keeps
    // the multiplication by 100 well inside 64 bits.
    if (digitsOnly(sWhole) && digitsOnly(sFraction) && !(sWhole.isEmpty() && sFraction.isEmpty()) && sWhole.size() <= 15) {
        const qint64 iWhole = sWhole.isEmpty() ? 0 : sWhole.toLongLong();
        // Padding before the cut makes two digits of any fraction: "5" becomes "50", an empty one
        // "00", and "559" is cut to "55". So "2.5" gives 250 and "2.559" gives 255.
        const qint64 iHundredths = (sFraction + QStringLiteral("00")).left(2).toLongLong();
        return QString::number(iWhole * 100 + iHundredths);
    }
    // Text the digit path declines, such as one with a sign or trailing letters, is read as a
    // double instead. When no finite number can be read the answer is "0".
    const std::optional<double> number = NumberText::leadingNumber(sValue);
    if (!number || !std::isfinite(*number))
        return QStringLiteral("0");
    return QString::number(qint64(std::trunc(*number * 100)));
}

// Reads the screen's fields, because the order itself is not filled until submitOrder runs after a
// Yes. Of the order it uses just the scrip, for the description and the decimals.
QVariantMap OrderEntrySubmitter::orderConfirmationRecord() const
{
    const OrderPtr &oOrder = m_screen.Order();
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    const int iSegment = m_context.segmentId();
    // Two decimals are assumed when there is no scrip to ask.
    const int iDecimals = scrip ? locatorDecimals(scrip->getDecimalLocator()) : 2;
    const QString sType = m_screen.ddlOrderType()->text();
    // A market order has no price of its own yet, so both its price and its value are shown as
    // "--".
    const bool bMarket = isMarketOrderType(sType);
    const QString sPrice = txtPrice->text();
    // The table of this submission, or the user's when none was built yet.
    const BrokerageDetails table =
        brokerageDetials ? *brokerageDetials
                         : BrokerageDetails(submissionUser() ? submissionUser()->getBrokerageDetails() : QString());

    QVariantMap record;
    record.insert(QStringLiteral("Side"), m_screen.ddlBuySell()->text());
    record.insert(QStringLiteral("ScripDescription"), scrip ? scrip->getScripDesc() : QString());
    record.insert(QStringLiteral("Qty"), txtQty->text());
    record.insert(QStringLiteral("Price"), bMarket ? kNoValue : Utilities::FormatDecimal(leadingDouble(sPrice), iDecimals));
    // Without a brokerage record for the segment no value with brokerage can be given.
    QString sValue = kNoValue;
    if (!bMarket && table.hasSegment(iSegment))
        sValue = Utilities::FormatDecimalRoundOff(
            table.getValue(iSegment, leadingDouble(txtQty->text()), leadingDouble(sPrice), m_screen.ddlBuySell()->text()),
            iDecimals);
    record.insert(QStringLiteral("Value"), sValue);
    record.insert(QStringLiteral("Type"), sType);
    // A disabled validity selector means its text does not apply, so it is shown as "--". The same
    // flag decides below whether the fill is shown.
    const bool bValidity = m_screen.ddlValidity()->isEnabled();
    record.insert(QStringLiteral("Validity"), bValidity ? m_screen.ddlValidity()->text() : kNoValue);
    const QString sFill = m_screen.ddlFill()->text();
    // The fill is shown when validity is disabled, or when it is the at-best fill; any other fill
    // beside an enabled validity becomes "--".
    record.insert(QStringLiteral("Fill"), !bValidity || sFill == Constants::C_S_VALUE_ATBEST ? sFill : kNoValue);
    return record;
}

// Starts a submission and ends it with a question to the user. Nothing is written to the order
// here; that waits for the Yes, which arrives in confirmSuccessCallback.
void OrderEntrySubmitter::btnSubmit_clickHandler()
{
    const OrderPtr &oOrder = m_screen.Order();
    TavixCB *app = TavixCB::getInstance();
    if (!oOrder || !oOrder->getScripDetails()) {
        if (app)
            app->popUpCallBack();
        return;
    }
    // Tested before the checks and the confirmation, so the user is not asked to confirm an order
    // that would be refused for the same reason afterwards.
    if (refusedWhileLinkDown())
        return;
    // The answer may come after the screen has been closed. The QPointer then reads null and the
    // answer is dropped instead of reaching a destroyed screen.
    QPointer<OrderEntryGCB> self(&m_screen);
    auto onYes = [self] {
        if (self)
            self->confirmSuccessCallback();
    };
    auto onNo = [self] {
        if (self)
            self->confirmFailCallback();
    };
    // Margin Plus is neither checked nor confirmed at this point, since the checks need the price
    // ranges first. MPRangeRetrieveSuccess stores the ranges, then runs ValidateOrder and asks for
    // the confirmation.
    if (m_parts.selectors.productValue() == Constants::C_S_PRODUCTTYPE_MP_VALUE) {
        m_screen.sendMPPriceRange(true);
    } else if (ValidateOrder() && app) {
        const int iSegment = m_context.segmentId();
        if (isFillTypeSegment(iSegment)) {
            // Built before orderConfirmationRecord is called, which works out the value from this
            // table. A new one is made at each submission, so the figures follow the user's
            // present brokerage details.
            brokerageDetials =
                std::make_shared<BrokerageDetails>(submissionUser() ? submissionUser()->getBrokerageDetails() : QString());
            app->displayOrderConfirmation(orderConfirmationRecord(), onYes, onNo);
        } else if (m_screen.isBanned() && m_context.session.bBannedScripWarning) {
            // Reached for segments without a fill type; the ADX and DFM confirmation takes
            // precedence over the banned-list question.
            app->displayConfirmation(QStringLiteral("Security is in banned list, do you want to place order?"), onYes, onNo);
        } else {
            app->displayConfirmation(QStringLiteral("Do you want to submit the order?"), onYes, onNo);
        }
    }
    if (app)
        app->popUpCallBack();
}

// Runs on Yes. It tests again what may have changed during the wait, gathers the texts of the
// fields that apply, and passes them to submitOrder, which does the filling and sending.
void OrderEntrySubmitter::confirmSuccessCallback()
{
    const OrderPtr &oOrder = m_screen.Order();
    TavixCB *app = TavixCB::getInstance();
    if (app)
        app->confirmSuccessCallback();
    // The order or its scrip may have been dropped while the question was open, so the test made
    // at Submit is repeated.
    if (!oOrder || !oOrder->getScripDetails())
        return;
    // The link may have gone while the confirmation was open.
    if (refusedWhileLinkDown())
        return;
    const User *user = submissionUser();
    if (user && user->getLoginMode() == Constants::VAL_MODE_LITE) {
        // A fresh market status for the next order; nothing waits for it.
        try {
            const UserInfo &info = user->getUserInfo();
            Market::getMarketStatusServer(user->getQJToken(), info.getQJProfileDBConString(), info.getOFConString());
        } catch (const std::exception &e) {
            // A failed refresh is traced and goes no further; the submission continues, since it
            // does not depend on this status.
            Utilities::writeTrace(lcUi(), kClass, QStringLiteral("confirmSuccessCallback"), QString::fromUtf8(e.what()));
        }
    }

    // A hidden control counts as empty, so a value left in it from an earlier layout does not
    // reach the order.
    auto shownText = [](const OrderEntryControl *control) {
        return control->isVisible() ? control->text().trimmed() : QString();
    };
    const QString sQty = txtQty->text().trimmed();
    // A disclosed quantity that is hidden, unreadable, zero or negative becomes empty text, which
    // leadingInt turns into 0 in the call at the end.
    const QString sDiscQty =
        txtDiscQty->isVisible() && leadingInt(txtDiscQty->text().trimmed()) > 0 ? txtDiscQty->text().trimmed() : QString();
    QString sPrice = shownText(txtPrice);
    QString sTrigger = shownText(txtTriggerPrice);
    // Days count when the field can be seen and edited; otherwise the order carries none, with the
    // exception that follows.
    QString sDays = txtDay->isVisible() && txtDay->isEnabled() ? txtDay->text().trimmed() : QString();
    const QString sValidity = m_screen.ddlValidity()->text();
    // For these two validities in a fill-type segment the days are taken even from a hidden or
    // disabled field, overriding the rule above.
    if (isFillTypeSegment(m_context.segmentId()) &&
        (sValidity == Constants::C_S_VALUE_GTW || sValidity == Constants::C_S_VALUE_GTM))
        sDays = txtDay->text().trimmed();
    const QString sProtection = txtProtPer->isVisible() ? protectionHundredths(txtProtPer->text()) : QString();
    // The order takes the time without its colon: "14:30" becomes "1430".
    const QString sGTTTime = hGrpValidityTime->isVisible() ? QString(toggleButtonTime->text()).remove(u':') : QString();

    const DropdownCB *selector = m_screen.ddlOrderType();
    // With the second leg shown and a trading code from 1 to 3, price, trigger and order type come
    // from the second leg's controls. Quantity, days and protection still come from the main ones.
    if (m_parts.selectors.productValue() == Constants::C_S_PRODUCTTYPE_MP_VALUE && grpSecondLegOrder->isVisible() &&
        m_context.iMPTradingAllowed >= 1 && m_context.iMPTradingAllowed <= 3) {
        sPrice = shownText(txtSecondLegPrice);
        sTrigger = shownText(txtSecondLegTriggerPrice);
        selector = m_screen.ddlSecondLegOrderType();
    }
    submitOrder(leadingInt(sQty), leadingInt(sDiscQty), sPrice, sTrigger, sDays, sProtection, sGTTTime, selector);
}

void OrderEntrySubmitter::confirmFailCallback()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->confirmFailCallback();
}

// Fills the order from its arguments and the selectors, has the order check itself, then asks for
// the second factor or sends at once. Whatever is thrown on the way, including by show2FAScreen
// and sendOrderRequest, ends in the handler below.
void OrderEntrySubmitter::submitOrder(int iQty, int iDiscQty, const QString &sPrice, const QString &sTriggerPrice,
                                      const QString &sDays, const QString &sProtection, const QString &sGTTTime,
                                      const DropdownCB *orderTypeSelector)
{
    const OrderPtr &oOrder = m_screen.Order();
    try {
        if (!oOrder || !oOrder->getScripDetails() || !orderTypeSelector)
            throw std::runtime_error("no order to fill");
        // Tested before the first setter, so an order refused for this reason keeps its earlier
        // contents.
        if (m_parts.selectors.items(OrderEntrySelectors::ProductType)->count() == 0) {
            OrderEntryContext::showPopup(QStringLiteral("Product Types are not allowed for this segment"),
                                         AlertsCB::ALERTYPE_ERROR);
            return;
        }
        const ScripPtr scrip = oOrder->getScripDetails();
        // Taken from the scrip, so the fill type, participant id and flags below match the
        // instrument being ordered.
        const int iSegment = scrip->getMarketSegmentId();
        const int iType = OrderEntrySelectors::code(orderTypeSelector);
        const int iValidity = OrderEntrySelectors::code(m_screen.ddlValidity());

        oOrder->setQuantity(iQty);
        // An immediate-or-cancel order is given a disclosed quantity of 0, whatever was typed.
        oOrder->setDisclosedQty(iValidity == Constants::C_V_ORDER_IOC ? 0 : iDiscQty);
        // Both market kinds get price "0" whatever the field holds. A stop-loss market order keeps
        // its trigger price, and a plain market order has its trigger cleared so an old one does
        // not stay behind.
        if (iType == Constants::C_V_ORDER_REGULARLOT_MARKET || iType == Constants::C_V_ORDER_STOPLOSS_MARKET) {
            oOrder->setPrice(QStringLiteral("0"));
            oOrder->setTriggerPrice(iType == Constants::C_V_ORDER_STOPLOSS_MARKET ? sTriggerPrice : QString());
        } else {
            oOrder->setTriggerPrice(sTriggerPrice);
            oOrder->setPrice(sPrice);
        }
        oOrder->setDays(sDays);
        oOrder->setGTTtime(sGTTTime);
        oOrder->setOrderSide(m_screen.ddlBuySell()->text());

        // The order model turns "RL" and "SL" at price 0 back into the market kinds.
        QString sType = orderTypeSelector->text();
        // Must come after the price is set, since it reads the price back. Besides the market
        // kinds, an auction type at price "0" is sent under the regular-lot text; at another price
        // the selector's own text stands.
        if (oOrder->getPrice() == QLatin1String("0")) {
            if (iType == Constants::C_V_ORDER_REGULARLOT_MARKET)
                sType = Constants::C_S_ORDER_REGULARLOT_TEXT;
            else if (iType == Constants::C_V_ORDER_STOPLOSS_MARKET)
                sType = Constants::C_S_ORDER_STOPLOSS_TEXT;
            else if (iType >= Constants::C_V_ORDER_AUCBI && iType <= Constants::C_V_ORDER_AUCTSI)
                sType = Constants::C_S_ORDER_REGULARLOT_TEXT;
        }
        oOrder->setOrderType(sType);
        oOrder->setProductType(m_screen.ddlProductType()->text());
        // The fill goes in as the data behind the selected item, where type, product and validity
        // go in as text. Other segments have it cleared.
        oOrder->setFillType(isFillTypeSegment(iSegment) ? OrderEntrySelectors::data(m_screen.ddlFill()).toString()
                                                        : QString());
        oOrder->setValidity(m_screen.ddlValidity()->text());
        oOrder->setProtPercentage(sProtection);
        // A strike price of "0" means there is none, and it is emptied on the order's own scrip,
        // so the change lasts beyond this call.
        if (scrip->getStrikePrice() == QLatin1String("0"))
            scrip->setStrikePrice(QString());

        const User *user = submissionUser();
        // Takes the getter as an argument so that the missing user is handled in one place:
        // without a user the participant id is empty.
        auto userValue = [user](const QString &(User::*getter)() const) { return user ? (user->*getter)() : QString(); };
        // When an order is being modified, the three segments that test this keep the participant
        // id the order already has. The BSE cash, NSE cash and NSE derivatives cases overwrite it
        // in either case.
        const bool bKeepParticipant = m_context.isModify();
        switch (iSegment) {
        case Constants::C_V_BSE_CASH:
            oOrder->setParticipantId(userValue(&User::getBSEPartType));
            break;
        case Constants::C_V_NSE_CASH:
            oOrder->setParticipantId(userValue(&User::getNSEEQParticipantID));
            break;
        case Constants::C_V_NSE_DERIVATIVES:
            oOrder->setParticipantId(userValue(&User::getNSEDERVParticipantID));
            break;
        case Constants::C_V_NSX_DERIVATIVES:
            if (!bKeepParticipant)
                oOrder->setParticipantId(userValue(&User::getNSXDERVParticipantID));
            break;
        case Constants::C_V_DGCX_DERIVATIVES:
            if (!bKeepParticipant)
                oOrder->setParticipantId(userValue(&User::getDGCXDERVParticipantID));
            break;
        case Constants::C_V_BSECDX_DERIVATIVES:
            if (!bKeepParticipant)
                oOrder->setParticipantId(userValue(&User::getBSECDXParticipantID));
            break;
        // A segment without a participant id of its own gets an empty one, which also removes an
        // id left from before.
        default:
            oOrder->setParticipantId(QString());
            break;
        }
        // The new flag depends on the one the order carries now, which is read as an argument
        // before the setter replaces it.
        if (isFillTypeSegment(iSegment))
            oOrder->setPrivateOrder(
                privateFlag(chkPrivateOrder->isChecked(), m_context.isModify(), oOrder->getPrivateOrder()));
        // "2" needs both the ticked box and a validity of one day. A ticked box with any other
        // validity is sent as "1", the same as an unticked one.
        if (iSegment == Constants::C_V_NSE_DERIVATIVES || iSegment == Constants::C_V_NSX_DERIVATIVES ||
            iSegment == Constants::C_V_BSECDX_DERIVATIVES)
            oOrder->setCOL(chkCOL->isChecked() && iValidity == Constants::C_V_ORDER_VALID_TILL_DAY ? QStringLiteral("2")
                                                                                                   : QStringLiteral("1"));
        // Read at this moment and not when the screen opened, because the market may have changed
        // phase while the user was typing.
        oOrder->setMarketStatus(Market().getMarketStatus(iSegment));

        // Comes after all the setters, so the order is judged as it will be sent. A reply without
        // the delimiter ends the submission with no popup from here.
        const QString sChecked = oOrder->isValidOrder();
        if (!sChecked.contains(Constants::C_S_FIELD_DELIMITER))
            return;
        const QStringList fields = sChecked.split(Constants::C_S_FIELD_DELIMITER);
        // The first field is the code and the second the message: "0" lets the order through,
        // while a reply such as "1|Invalid quantity" shows "Invalid quantity" and stops.
        if (fields.first() != QLatin1String("0")) {
            OrderEntryContext::showPopup(fields.value(1), AlertsCB::ALERTYPE_ERROR);
            return;
        }
        // The second factor is skipped when the user's vendor is the cipher one, even with the
        // setting on. After show2FAScreen the order stays filled but unsent until AuthStatus is
        // called.
        if (user && user->is2FATransEnabled() && user->getVendorId() != Constants::C_V_VENDOR_CIPHER)
            show2FAScreen();
        else
            sendOrderRequest();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("submitOrder"), QString::fromUtf8(e.what()));
        // The user sees a general message, with the cause going to the trace. The busy indicator
        // is closed too, so that a failure halfway does not leave it up.
        OrderEntryContext::showPopup(QStringLiteral("Unable to place order "), AlertsCB::ALERTYPE_ERROR);
        if (TavixCB *app = TavixCB::getInstance())
            app->closeIndicator();
    }
}

void OrderEntrySubmitter::show2FAScreen()
{
    TavixCB *app = TavixCB::getInstance();
    const User *user = submissionUser();
    // Throws where it could return, so that submitOrder's handler tells the user the order was not
    // placed; a plain return would leave the filled order unsent without a word.
    if (!app || !user)
        throw std::runtime_error("no second-factor popup without the session");
    // Returns without waiting for the user. The order goes out when the popup raises its login
    // event, and this function has no other path to sending.
    oSecondLevelAuthPopup = app->displaySecondLevelAuthPopup(
        user->getUserId(), user->getGroupId(), Constants::SecondLevelAuth_Login, user->getVendorId(),
        user->isCipherLnkEnabled(), user->getClipherValidity(), user->getCipherLoginMessage());
    if (!oSecondLevelAuthPopup)
        throw std::runtime_error("the second-factor popup did not open");
    // Each popup is new; the listener goes with it.
    EventTarget::addEventListener(oSecondLevelAuthPopup, CustomEvent::SECONDLEVELAUTH_LOGIN, &m_screen,
                                  [this](EventBase &) { AuthStatus(); });
}

// Runs from the popup's event, after submitOrder has returned, so the handler there no longer
// covers it and the same failure handling is repeated here.
void OrderEntrySubmitter::AuthStatus()
{
    try {
        sendOrderRequest();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("AuthStatus"), QString::fromUtf8(e.what()));
        OrderEntryContext::showPopup(QStringLiteral("Unable to place order "), AlertsCB::ALERTYPE_ERROR);
        if (TavixCB *app = TavixCB::getInstance())
            app->closeIndicator();
    }
}

void OrderEntrySubmitter::sendOrderRequest()
{
    const OrderPtr &oOrder = m_screen.Order();
    // The link may have gone while the second factor was asked for.
    if (refusedWhileLinkDown())
        return;
    QString sResult;
    // A sender that has been set replaces the whole default path, including the test for a user
    // and an order, so it must cope with a null order itself.
    if (m_orderSender) {
        sResult = m_orderSender(oOrder);
    } else {
        const User *user = submissionUser();
        // Both callers in this class catch this and show the general message that the order could
        // not be placed.
        if (!user || !oOrder)
            throw std::runtime_error("no session to send the order in");
        const UserInfo &info = user->getUserInfo();
        sResult = ExchangeManager::SubmitOrder(oOrder, user->getQJToken(), user->getUserId(), user->getExchangeAllowed(),
                                               info.getQJProfileDBConString(), info.getQJMsmqpath(), info.getOFConString());
    }
    // Splitting an empty reply still gives one empty field, so first() has something to read. That
    // field is not "0", so an empty reply is handled as a refusal.
    const QStringList fields = sResult.split(Constants::C_S_FIELD_DELIMITER);
    if (fields.first() != QLatin1String("0")) {
        OrderEntryContext::showPopup(fields.value(1), AlertsCB::ALERTYPE_ERROR);
        return;
    }
    // A new order is the starting assumption. Modify is tested before square-off, so an order for
    // which both hold is reported as modified.
    int iRequest = Constants::C_V_ORDER_REQUEST_ENTRY;
    QString sNotice = QStringLiteral("New Order request sent");
    if (m_context.isModify()) {
        iRequest = Constants::C_V_ORDER_REQUEST_MODIFY;
        sNotice = QStringLiteral("Modify Order request sent");
    } else if (m_context.isSquareOff()) {
        iRequest = Constants::C_V_ORDER_REQUEST_SQUAREOFF;
        sNotice = QStringLiteral("Square off Order request sent");
    }
    if (TavixCB *app = TavixCB::getInstance())
        app->ShowTriggeredAlert(sNotice);
    // Comes last because it deactivates the screen and tells the listeners the order is done; a
    // refusal returns earlier and leaves the screen open for correction.
    raiseOrderSubmit(iRequest);
}

void OrderEntrySubmitter::raiseOrderSubmit(const QVariant &oData)
{
    // The screen is deactivated before the event goes out, so listeners that react to ORDER_SUBMIT
    // find it already out of use.
    m_screen.viewDeactivate();
    CustomEvent finished(CustomEvent::ORDER_SUBMIT);
    finished.oData = oData;
    EventTarget::dispatchEvent(&m_screen, finished);
}

// Sorts the reply by kind before reading any range from it: failed request, server failure,
// expired session, empty, not allowed. A reply that gets past these supplies the ranges and
// resumes the submission that btnSubmit_clickHandler left open.
void OrderEntrySubmitter::MPRangeRetrieveSuccess(const QString &sReply)
{
    if (OrderEntryOptionLists::isFailedRangeReply(sReply)) {
        MPRangeRetrieveFail();
        return;
    }
    // Cleared before the remaining tests, so each of the early returns below leaves the screen
    // free to ask again. The failure handler above clears it for itself.
    m_screen.setRangeRequestSent(false);
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.isServerFailure()) {
        check.report();
        m_screen.setProductTypeComponent(sReply);
        return;
    }
    // An expired session is reported and nothing else is changed, so the product selector stays as
    // the user left it.
    if (check.fault == ReportReplyCheck::SessionExpired) {
        check.report();
        return;
    }
    TavixCB *app = TavixCB::getInstance();
    if (sReply.isEmpty())
        return;
    const QStringList fields = sReply.split(Constants::C_S_FIELD_DELIMITER);
    // A second field of 1 means Margin Plus is not open for this order. The code -1 lies outside 1
    // to 3, so confirmSuccessCallback will not take prices from the second leg.
    if (fields.value(1).toInt() == 1) {
        m_context.iMPTradingAllowed = -1;
        m_screen.setProductTypeComponent(sReply);
        return;
    }
    // Field 0 is the trading code, fields 2 and 3 the LPR bounds, 4 and 5 the TPR bounds.
    // "2|0|95|105|90|110" gives code 2, "LPR: 95 - 105" and "TPR: 90 - 110".
    m_context.iMPTradingAllowed = fields.value(0).toInt();
    lblLPR->setText(QStringLiteral("LPR: ") + fields.value(2) + QStringLiteral(" - ") + fields.value(3));
    lblTPR->setText(QStringLiteral("TPR: ") + fields.value(4) + QStringLiteral(" - ") + fields.value(5));
    // The code and both labels must be set before this call, because snapshot reads them back from
    // the context and the labels for the checks.
    if (!ValidateOrder() || !app)
        return;
    QPointer<OrderEntryGCB> self(&m_screen);
    app->displayConfirmation(
        QStringLiteral("Do you want to submit the order?"),
        [self] {
            if (self)
                self->confirmSuccessCallback();
        },
        [self] {
            if (self)
                self->confirmFailCallback();
        });
}

void OrderEntrySubmitter::MPRangeRetrieveFail()
{
    // Released first, so that the user can try again after the message. The product part is then
    // set from an empty reply and the fields are laid out anew.
    m_screen.setRangeRequestSent(false);
    OrderEntryContext::showPopup(QStringLiteral("Margin Plus order not allowed . Please try after sometime."),
                                 AlertsCB::ALERTYPE_ERROR);
    m_screen.setProductTypeComponent(QString());
    m_screen.showOrderFields();
}

void OrderEntrySubmitter::btnClear_clickHandler()
{
    const OrderPtr &oOrder = m_screen.Order();
    if (TavixCB *app = TavixCB::getInstance())
        app->popUpCallBack();
    if (!oOrder || !oOrder->getScripDetails())
        return;
    const QString sPrivate = oOrder->getPrivateOrder();
    // An order that is private now is left as it stands; Clear has by then done no more than the
    // popup callback.
    if (sPrivate == QLatin1String("5") || sPrivate == QLatin1String("7"))
        return;
    const SelectorItemModel &orderTypes = *m_parts.selectors.items(OrderEntrySelectors::OrderType);
    const SelectorItemModel &products = *m_parts.selectors.items(OrderEntrySelectors::ProductType);
    const SelectorItemModel &validities = *m_parts.selectors.items(OrderEntrySelectors::Validity);
    // Assigned, not chosen silently: a changed selection lays the fields out through its handler.
    if (m_screen.ddlOrderType()->isVisible() && orderTypes.count() > 0)
        m_screen.ddlOrderType()->setSelectedItem(std::optional<SelectorItem>(*orderTypes.at(0)));
    // The product of an order being modified is not reset, and neither is one whose selector is
    // hidden or disabled.
    if (m_screen.ddlProductType()->isVisible() && m_screen.ddlProductType()->isEnabled() && !m_context.isModify() &&
        products.count() > 0) {
        // The first listed product is selected before the segment's default is asked for by its
        // label just below.
        m_screen.ddlProductType()->setSelectedItemByLabel(products.at(0)->label);
        const int iSegment = m_context.segmentId();
        // These four segments take the equity default and every other one the derivative default.
        // Within the four, NSEL accepts the equity default when it is margin or delivery, and
        // otherwise gets margin.
        const bool bEquity = iSegment == Constants::C_V_NSE_CASH || iSegment == Constants::C_V_BSE_CASH ||
                             iSegment == Constants::C_V_MSX_CASH || iSegment == Constants::C_V_NSEL_DERIVATIVES;
        const QString &sEquity = Constants::C_S_DEFAULT_EQUITY_PRODUCT_TYPE;
        if (!bEquity)
            m_screen.ddlProductType()->setSelectedItemByLabel(Constants::C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE);
        else if (iSegment == Constants::C_V_NSEL_DERIVATIVES && sEquity != Constants::C_S_PRODUCTTYPE_MARGIN_TEXT &&
                 sEquity != Constants::C_S_PRODUCTTYPE_DELIVERY_TEXT)
            m_screen.ddlProductType()->setSelectedItemByLabel(Constants::C_S_PRODUCTTYPE_MARGIN_TEXT);
        else
            m_screen.ddlProductType()->setSelectedItemByLabel(sEquity);
    }
    if (m_screen.ddlValidity()->isVisible() && m_screen.ddlValidity()->isEnabled() && validities.count() > 0)
        m_screen.ddlValidity()->setSelectedItem(std::optional<SelectorItem>(*validities.at(0)));
    // Runs after the selectors are reset, since their handlers may show or hide fields; visibility
    // is then judged on the new layout. A hidden field keeps its text.
    for (OrderEntryControl *field : {txtQty, txtDiscQty, txtPrice, txtTriggerPrice, txtDay}) {
        if (field->isVisible())
            field->setText(QString());
    }
    // Goes back to the market's default instead of blank. The context holds hundredths, so 250 is
    // shown as "2.5".
    if (txtProtPer->isVisible())
        txtProtPer->setText(NumberText::shortest(m_context.marketProtection() / 100.0));
    if (chkCOL->isVisible())
        chkCOL->setChecked(false);
    // Last, so the layout is worked out from the reset selections and texts.
    m_screen.showOrderFields();
}

void OrderEntrySubmitter::btnCancel_clickHandler()
{
    m_screen.finishOrder();
    if (TavixCB *app = TavixCB::getInstance())
        app->popUpCallBack();
}

// Gathers by value all that the checks need, so that they can run without the screen. It is built
// anew for each validation, and a later edit does not alter one already taken.
OrderEntrySnapshot OrderEntrySubmitter::snapshot() const
{
    const OrderPtr &oOrder = m_screen.Order();
    OrderEntrySnapshot s;
    // Without a scrip the instrument's fields and both statuses keep the defaults of the snapshot.
    if (const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr) {
        s.iMarketSegmentId = scrip->getMarketSegmentId();
        s.iMapMarketSegmentId = scrip->getMapMarketSegmentId();
        s.iInstrumentId = scrip->getInstrumentId();
        s.sInstrumentName = scrip->getInstrumentName();
        s.sSeries = scrip->getSeries();
        s.sDecimalLocator = scrip->getDecimalLocator();
        s.sExpiryDate = scrip->getExpiryDate();
        s.iSPOS = scrip->getSPOS();
        s.iPCA = scrip->getPCA();
        s.iFII = scrip->getFII();
        // A fresh reading of the session, as the chain asks.
        if (m_context.session.specialPreOpenStatus)
            s.sSPMarketStatus = m_context.session.specialPreOpenStatus(s.iMarketSegmentId);
        if (m_context.session.callAuctionStatus)
            s.sPCAMarketStatus = m_context.session.callAuctionStatus(s.iMarketSegmentId);
    }
    if (oOrder) {
        s.iRequestType = oOrder->getOrderRequestType();
        s.sStoredOrderType = oOrder->getOrderType();
    }
    s.sSquareOffQty = m_screen.nQTY();
    // A missing selector and one with nothing selected both come out as nullopt, so the checks see
    // a single kind of "no choice".
    auto item = [](const DropdownCB *selector) { return selector ? selector->selected() : std::nullopt; };
    s.orderType = item(m_screen.ddlOrderType());
    s.validity = item(m_screen.ddlValidity());
    s.product = item(m_screen.ddlProductType());
    s.side = item(m_screen.ddlBuySell());
    s.secondLegOrderType = item(m_screen.ddlSecondLegOrderType());
    // Visibility travels with the text, because a hidden field may still hold an old value that
    // the checks must be able to tell from a live one.
    auto field = [](const OrderEntryControl *control) {
        return OrderEntrySnapshot::Field{control->text(), control->isVisible()};
    };
    s.qty = field(txtQty);
    s.discQty = field(txtDiscQty);
    s.price = field(txtPrice);
    s.triggerPrice = field(txtTriggerPrice);
    s.days = field(txtDay);
    s.protPer = field(txtProtPer);
    s.secondLegPrice = field(txtSecondLegPrice);
    s.secondLegTriggerPrice = field(txtSecondLegTriggerPrice);
    s.sLPR = lblLPR->text();
    s.sTPR = lblTPR->text();
    s.bSecondLegVisible = grpSecondLegOrder->isVisible();
    s.bValidityTimeVisible = hGrpValidityTime->isVisible();
    s.sTimeLabel = toggleButtonTime->text();
    // Together with the LPR and TPR labels this carries the result of the range request into the
    // checks; MPRangeRetrieveSuccess updates all three before validating.
    s.iMPTradingAllowed = m_context.iMPTradingAllowed;
    s.iScreenLocator = m_context.oDecimalDetails.DecimalLocatorUI;
    s.iMarketProtection = m_context.marketProtection();
    s.sBSEPartType = m_context.session.sBSEPartType;
    return s;
}

bool OrderEntrySubmitter::ValidateOrder()
{
    const OrderEntryChecks::Outcome outcome = OrderEntryChecks::ValidateOrder(snapshot());
    if (outcome.bPassed)
        return true;
    // A failure without a message is an internal one: it goes to the trace and the submission
    // stops with no popup.
    if (outcome.sMessage.isEmpty()) {
        Utilities::writeDebugTrace(lcUi(), "OrderEntryGCB", "ValidateOrder", QStringLiteral("internal error"));
        return false;
    }
    using Step = OrderEntryChecks::Step;
    TavixCB *app = TavixCB::getInstance();
    // With no application there is nowhere to show the message, yet the answer is still false, so
    // the order does not go on.
    if (!app)
        return false;
    // These fields' messages only close the popup; the others give the focus-change notice.
    const bool bQuiet = outcome.step == Step::Quantity || outcome.step == Step::Price ||
                        outcome.step == Step::SecondLegPrice || outcome.step == Step::Days;
    if (bQuiet)
        app->displayPopup(outcome.sMessage, AlertsCB::ALERTYPE_INFO, [app](QObject *) { app->setFocusToUIComp(); });
    else
        app->displayPopup(outcome.sMessage, AlertsCB::ALERTYPE_INFO);
    return false;
}

// Called at Submit, after the confirmation and again just before sending, because the user may
// take long over either popup. Each caller has to return at once when this answers true.
bool OrderEntrySubmitter::refusedWhileLinkDown() const
{
    TavixCB *app = TavixCB::getInstance();
    // Without an application or its communicator there is no link to judge, so the submission is
    // not refused here.
    if (!app || !app->Comm || app->Comm->isTradingLinkUp())
        return false;
    app->displayPopup(MsgConnectionLost, AlertsCB::ALERTYPE_ERROR);
    return true;
}
