/*
 * Drives one row of the net position report: it derives the shown values from the raw fields, lets
 * the user square off the position, and converts its product type. setData must come first, as it
 * sets the fields and the Scrip that the other steps read. A conversion runs from btnConvert
 * through a net, buy or sell choice, which opens the quantity entry, to btnSubmit, which checks
 * and sends it. The visibility flags for pair and entry hold the current step, and stepChanged
 * announces them. Square-off sends nothing to the server here but dispatches a new-order event on
 * the application stage.
 */
#include "ui/reports/NetPositionRendererCB.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "app/TavixCB.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/RequestText.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/MissingText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"

namespace {

using C = Constants;

const QString kClass = QStringLiteral("NetPositionRendererCB");
const QString kNotAllowed = QStringLiteral("You are currently not allowed to convert position in this segment.");
const QString kSent = QStringLiteral("Position conversion request send to server.");
const QString kToProduct = QStringLiteral("To product type ");

bool isOneOf(int iValue, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), iValue) != values.end();
}

} // namespace

NetPositionRendererCB::NetPositionRendererCB(QQuickItem *parent) : QQuickItem(parent) {}

QString NetPositionRendererCB::field(int iPosition) const
{
    // Rows come in different lengths, so a position past the end reads as empty text; callers need
    // no length check of their own.
    return iPosition < m_aData.size() ? m_aData[iPosition] : QString();
}

QString NetPositionRendererCB::scripDesc() const
{
    return m_oScrip ? m_oScrip->getScripDesc() : QString();
}

void NetPositionRendererCB::setData(const QStringList &aData)
{
    // An empty list is ignored and the earlier row stays in place.
    if (aData.isEmpty())
        return;
    // Stored before anything else, because field() reads from it in all the steps below.
    m_aData = aData;
    m_oScrip =
        Scrip::createScripFromDetails(field(MktSegId).trimmed().toInt(), field(Token).trimmed().toInt(), field(Symbol),
                                      field(Series), field(ExpDate), field(StrikePrice), field(OptionType),
                                      field(InstrumentName), field(DecimalLocator), field(MarketLot), field(PriceTick));
    const int iSegment = m_oScrip->getMarketSegmentId();
    const qint64 iNetQty = OrderReaders::integerOf(field(NetQty).trimmed());
    // Squaring off takes the opposite side: a net quantity of 50 gives Sell, -50 gives Buy, and 0
    // gives NoSide, which disables the action.
    m_iSquareOffSide = iNetQty == 0 ? NoSide : (iNetQty > 0 ? Sell : Buy);
    m_bSquareOffEnabled = m_iSquareOffSide != NoSide;

    // Must precede the average prices below, which are formatted with these digits. The net, sell
    // and buy values use the fixed C_V_ALLOWED_DECIMALS instead.
    m_oDecimalDetails = Utilities::getExchangeDecimalDetails(iSegment, m_oScrip->getInstrumentId(), field(DecimalLocator));
    const auto value = [this](int iField) {
        return Utilities::FormatDecimal(leadingReal(field(iField).trimmed()), C::C_V_ALLOWED_DECIMALS);
    };
    m_sNetValue = value(NetValue);
    m_sSellValue = value(SellValue);
    m_sBuyValue = value(BuyValue);
    const auto price = [this](int iField) {
        return Utilities::ConvertToDecimal(MissingText::orEmpty(field(iField).trimmed()), m_oDecimalDetails.DecimalDigits,
                                           m_oDecimalDetails.RoundOffDecimalDigits);
    };
    m_sNetAvg = price(NetAvg);
    m_sSellAvg = price(SellAvg);
    m_sBuyAvg = price(BuyAvg);
    m_sMarketLot = field(MarketLot);

    // The form of the row is told by its length alone: a row that ends before the LTP field is the
    // short form.
    m_bIS_SP16BVERSION = m_aData.size() <= LTP;
    // Values the row's form does not carry are empty, never those of an earlier row.
    m_sLTP = m_bIS_SP16BVERSION ? QString() : field(LTP).trimmed();
    m_sMTMProfitLoss = m_bIS_SP16BVERSION ? QString() : field(MTMProfitLoss).trimmed();
    m_sBookedProfitLoss = m_bIS_SP16BVERSION ? QString() : field(BookedProfitLoss).trimmed();
    setConversionChoices();
    emit dataChanged();
}

void NetPositionRendererCB::setConversionChoices()
{
    const int iSegment = m_oScrip->getMarketSegmentId();
    const QString sProduct = field(Product).trimmed();
    // Cleared first so that the early returns below leave no conversion on offer from an earlier
    // row.
    m_bNetConversionVisible = m_bBuyConversionVisible = m_bSellConversionVisible = false;
    if (isOneOf(iSegment, {C::C_V_DGCX_DERIVATIVES, C::C_V_BFX_DERIVATIVES, C::C_V_DFM_CASH, C::C_V_ADX_CASH})) {
        m_bConversionEnabled = false;
        return;
    }
    m_bConversionEnabled = true;
    // Decides the wording of the target only. A margin position in C_V_NSE_CASH is captioned with
    // the delivery text, one in C_V_NSE_DERIVATIVES with the carry-forward text, unless the
    // manager version is 9105, which uses the first wording for every segment that gets this far.
    const bool bCashColumn =
        isOneOf(iSegment, {C::C_V_NSE_CASH, C::C_V_BSE_CASH, C::C_V_MSX_CASH, C::C_V_NSEL_DERIVATIVES}) ||
        C::strManagerVersion.value() == C::C_S_MANAGER_VER_9105;
    QString sTarget;
    if (sProduct == C::C_S_PRODUCTTYPE_MARGIN_VALUE)
        sTarget = bCashColumn ? C::C_S_PRODUCTTYPE_DELIVERY_TEXT : C::C_S_PRODUCTTYPE_CARRYFORWARD_TEXT;
    else if (sProduct == C::C_S_PRODUCTTYPE_DELIVERY_VALUE)
        sTarget = bCashColumn ? C::C_S_PRODUCTTYPE_MARGIN_TEXT : C::C_S_PRODUCTTYPE_INTRADAY_TEXT;
    else if (sProduct == C::C_S_PRODUCTTYPE_PTST_VALUE)
        sTarget = C::C_S_PRODUCTTYPE_DELIVERY_TEXT;
    else if (sProduct == C::C_S_PRODUCTTYPE_MTF_VALUE)
        sTarget = C::C_S_PRODUCTTYPE_MARGIN_TEXT;
    else
        return;
    // Each of the three choices depends on its own quantity, compared as trimmed text and not as a
    // number.
    m_bNetConversionVisible = field(NetQty).trimmed() != C::C_S_ZERO;
    m_bSellConversionVisible = field(SellQty).trimmed() != C::C_S_ZERO;
    m_bBuyConversionVisible = field(BuyQty).trimmed() != C::C_S_ZERO;
    m_sToProduct = kToProduct + sTarget;
}

QString NetPositionRendererCB::unitWord() const
{
    // Without an instrument the segment counts as 0.
    const int iSegment = m_oScrip ? m_oScrip->getMarketSegmentId() : 0;
    return isOneOf(iSegment,
                   {C::C_V_MCX_DERIVATIVES, C::C_V_MSX_DERIVATIVES, C::C_V_NSX_DERIVATIVES, C::C_V_BSECDX_DERIVATIVES})
               ? QStringLiteral("Lot")
               : QStringLiteral("Qty");
}

void NetPositionRendererCB::setQtyText(const QString &sText)
{
    if (sText == m_sQtyText)
        return;
    m_sQtyText = sText;
    emit stepChanged();
}

void NetPositionRendererCB::setQtyBox(QQuickItem *box)
{
    if (box == m_qtyBox)
        return;
    m_qtyBox = box;
    emit qtyBoxChanged();
}

void NetPositionRendererCB::viewStateChanged()
{
    if (!m_bHideEntryOnNextState)
        return;
    // One-shot: the first state change after a choice or a square-off hides the entry, and later
    // ones do nothing until the flag is set again.
    m_bHideEntryOnNextState = false;
    m_bEntryVisible = false;
    emit stepChanged();
}

void NetPositionRendererCB::btnConvert_clickHandler()
{
    // Only hides the pair; the quantity entry opens later, in choose().
    m_bPairVisible = false;
    emit stepChanged();
}

void NetPositionRendererCB::btnCnacelPositionConversion_clickHandler()
{
    m_bPairVisible = true;
    m_bEntryVisible = false;
    emit stepChanged();
}

void NetPositionRendererCB::btnCancel_clickHandler()
{
    // Unlike btnCnacelPositionConversion, this also drops the typed quantity and its limit.
    resetEntry();
    showPair();
}

void NetPositionRendererCB::showPair()
{
    m_bPairVisible = true;
    emit stepChanged();
}

void NetPositionRendererCB::resetEntry()
{
    m_sQtyText.clear();
    m_iPreviousQty = 0;
    m_bEntryVisible = false;
    emit stepChanged();
}

void NetPositionRendererCB::choose(int iSide, const QString &sPrefix, int iField)
{
    m_bHideEntryOnNextState = true;
    m_sQtyLabel = sPrefix + unitWord();
    m_iSide = iSide;
    // The size of the position without its sign: a net quantity of -75 prefills 75. The same
    // number is the upper limit in validateQuantity.
    m_iPreviousQty = int(qAbs(OrderReaders::integerOf(field(iField).trimmed())));
    m_sQtyText = QString::number(m_iPreviousQty);
    m_bEntryVisible = true;
    emit stepChanged();
}

void NetPositionRendererCB::btnConvertNet_clickHandler()
{
    choose(Net, QStringLiteral("Net "), NetQty);
}

void NetPositionRendererCB::btnConvertBuy_clickHandler()
{
    choose(Buy, QStringLiteral("Buy "), BuyQty);
}

void NetPositionRendererCB::btnConvertSell_clickHandler()
{
    choose(Sell, QStringLiteral("Sell "), SellQty);
}

void NetPositionRendererCB::btnSquareOff_clickHandler()
{
    m_bHideEntryOnNextState = true;
    TavixCB *app = TavixCB::getInstance();
    if (!m_oScrip || !app || !app->stage)
        return;
    const QString sNetQty = field(NetQty);
    const qint64 iNetQty = OrderReaders::integerOf(sNetQty.trimmed());
    CustomEvent event(CustomEvent::NEW_ORDER);
    // The event carries a bare pointer and m_oScrip keeps the ownership. A later setData replaces
    // that Scrip, so a receiver must not count on the pointer after the dispatch.
    event.oData = QVariant::fromValue<QObject *>(m_oScrip.get());
    // A short position of -50 becomes a buy of "50"; a long one of 50 becomes a sell with the
    // field's text passed on as it is.
    if (iNetQty < 0) {
        event.oSource = C::C_S_ORDER_BUY_TEXT;
        event.oAdditionalData = QString::number(-iNetQty);
    } else {
        event.oSource = C::C_S_ORDER_SELL_TEXT;
        event.oAdditionalData = sNetQty;
    }
    event.oObject = QVariantMap{{QStringLiteral("RequestType"), C::C_V_ORDER_REQUEST_SQUAREOFF},
                                {QStringLiteral("ProductType"), field(Product)}};
    EventTarget::dispatchEvent(app->stage, event);
}

void NetPositionRendererCB::checkFailed(const QString &sMessage) const
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    // The quantity box goes along as the component that should get the focus back.
    app->displayPopup(
        sMessage, AlertsCB::ALERTYPE_INFO, [app](QObject *component) { app->setFocusToUIComp(component); }, m_qtyBox.data());
}

bool NetPositionRendererCB::validateQuantity()
{
    const QString sWord = unitWord();
    const std::optional<qint64> iValue = OrderReaders::leadingInteger(m_sQtyText);
    bool bValid = true;
    // The checks do not stop at the first failure, so one entry can raise several popups: with a
    // limit of 75 and a lot of 50 in a lot-checked segment, 80 is both over the limit and no
    // multiple of the lot.
    if (m_sQtyText.isEmpty()) {
        checkFailed(sWord + QStringLiteral(" cannot be blank."));
        bValid = false;
    }
    if (iValue && *iValue == 0) {
        checkFailed(QStringLiteral("Convert ") + sWord + QStringLiteral(" should be greater than zero."));
        bValid = false;
    }
    if (iValue && *iValue > m_iPreviousQty) {
        checkFailed(QStringLiteral("Convert ") + sWord + QStringLiteral(" should be less than or equal to ") + m_sQtyLabel);
        bValid = false;
    }
    const int iSegment = m_oScrip ? m_oScrip->getMarketSegmentId() : 0;
    if (isOneOf(iSegment, {C::C_V_NSE_DERIVATIVES, C::C_V_BSE_DERIVATIVES, C::C_V_NCDEX_DERIVATIVES})) {
        const std::optional<qint64> iLot = OrderReaders::leadingInteger(m_sMarketLot.trimmed());
        // These segments accept whole lots only: with a lot of 75, 150 passes and 100 fails with a
        // remainder of 25. The test for a zero lot must stay ahead of the remainder, which would
        // otherwise divide by zero.
        if (!iValue || !iLot || *iLot == 0 || *iValue % *iLot != 0) {
            checkFailed(C::OE41 + u' ' + m_sMarketLot);
            bValid = false;
        }
    }
    return bValid;
}

void NetPositionRendererCB::btnSubmit_clickHandler()
{
    // On a failed check the entry stays open with its text, so the user can correct it.
    if (!m_oScrip || !validateQuantity())
        return;
    showPair();
    TavixCB *app = TavixCB::getInstance();
    const Scrip &scrip = *m_oScrip;
    // From here on every way out calls resetEntry, so no quantity or limit is carried into the
    // next conversion.
    if (!Utilities::validateLoginAllowed(QString::number(scrip.getMarketSegmentId()))) {
        if (app)
            app->displayPopup(kNotAllowed, AlertsCB::ALERTYPE_INFO);
        resetEntry();
        return;
    }
    const User *user = ApplicationSessionLink::instance().currentUser();
    if (!app || !user || !app->oOrderList) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("btnSubmit_clickHandler"), QStringLiteral("no session"));
        resetEntry();
        return;
    }
    const QString sSource = field(Product).trimmed();
    // A position moves to the other product type: PTST goes to delivery, the caption the row shows.
    QString sTarget = C::C_S_PRODUCTTYPE_MARGIN_VALUE;
    // Margin and PTST go to delivery; any other source, such as delivery or MTF, goes to margin.
    // Keep this in step with the captions in setConversionChoices, where carry-forward wording
    // still means the delivery value and intraday wording the margin value.
    if (sSource == C::C_S_PRODUCTTYPE_MARGIN_VALUE || sSource == C::C_S_PRODUCTTYPE_PTST_VALUE)
        sTarget = C::C_S_PRODUCTTYPE_DELIVERY_VALUE;
    int iSide = m_iSide;
    // A net conversion has no side of its own and takes the larger one: sells of 100 against buys
    // of 40 give the sell side, and equal quantities give the buy side.
    if (iSide == Net)
        iSide = OrderReaders::integerOf(field(SellQty).trimmed()) > OrderReaders::integerOf(field(BuyQty).trimmed())
                    ? C::C_V_ORDER_SELL
                    : C::C_V_ORDER_BUY;
    PositionConversionDetails details;
    details.sSessionToken = user->getQJToken();
    details.sClientId = user->getUserId();
    details.iSegmentId = scrip.getMarketSegmentId();
    details.sToken = QString::number(scrip.getTokenNo());
    details.sSymbol = scrip.getSymbol();
    details.sSeries = scrip.getSeries();
    details.iSide = iSide;
    // Read from the text the user may have edited, not from the prefilled m_iPreviousQty.
    details.iQuantity = int(OrderReaders::integerOf(m_sQtyText));
    details.sSourceProductCode = sSource;
    details.sTargetProductCode = sTarget;
    details.iOrderRequestType = C::C_V_ORDER_REQUEST_ENTRY;
    details.sExpiry = scrip.getExpiryDate();
    details.sOptionType = scrip.getOptionType();
    details.sStrike = scrip.getStrikePrice();
    details.iLoginMode = user->getLoginMode();
    details.sOrderQueuePath = user->getUserInfo().getQJMsmqpath();
    try {
        // Taken inside the try, so a failure to get a number is traced like a failure to send. The
        // confirmation comes last and appears only if both calls returned.
        details.iClientOrderNo = app->oOrderList->getMaxClientOrderNo();
        ReportsBL::sentPositionConversionRequest(details);
        app->displayPopup(kSent, AlertsCB::ALERTYPE_INFO);
    } catch (const std::exception &) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("btnSubmit_clickHandler"), QStringLiteral("not sent"));
    }
    resetEntry();
}
