/*
 * Takes a filled order through its exchange's rules, gives new orders a client order number, turns
 * the order into a tagged text message and sends it by socket or HTTP. SubmitOrder runs the whole
 * path, while sendOrderRequest starts after validation and numbering. Building the message can
 * change the order, and this happens before the order book is updated, so the book is handed the
 * order as it was sent. On the HTTP path the callbacks run on the same session, order and book,
 * and may withdraw the order or ask for a new copy of the book.
 */
#include "bl/trading/ExchangeManager.h"

#include "bl/trading/ADX.h"
#include "bl/trading/BFX.h"
#include "bl/trading/BSE.h"
#include "bl/trading/BSX.h"
#include "bl/trading/DFM.h"
#include "bl/trading/DGCX.h"
#include "bl/trading/GBOT.h"
#include "bl/trading/MCX.h"
#include "bl/trading/MCXSX.h"
#include "bl/trading/NCDEX.h"
#include "bl/trading/NMCE.h"
#include "bl/trading/NSE.h"
#include "bl/trading/NSEL.h"
#include "bl/trading/NSEOTS.h"
#include "bl/trading/NSX.h"
#include "bl/trading/OrderListManager.h"
#include "bl/trading/OrderReaders.h"
#include "bl/trading/Scrip.h"
#include "bl/trading/TradingSession.h"
#include "common/Constants.h"
#include "common/ReplyCode.h"
#include "common/Utilities.h"

namespace {

using C = Constants;

const QString kOrderStatusUnknown = QStringLiteral("Order status unknown. Refreshing order book.");

// One pair closed by a bar: tag 5 with "AB" gives "5=AB|". An empty value still leaves the tag in
// the message, which differs from leaving the field out, and createOrderRequest uses both forms.
QString field(int tag, const QString &value)
{
    return QString::number(tag) + u'=' + value + u'|';
}

// SubmitOrder reads the code of the rules' answers by splitting on this same delimiter, so both
// kinds of answer must keep the code first.
QString resultText(int code, const QString &message)
{
    return QString::number(code) + C::C_S_FIELD_DELIMITER + message;
}

// The match is exact, including case. Any other text gives 0, which goes into the side field as it
// is.
int sideCode(const QString &side)
{
    if (side == C::C_S_ORDER_BUY_TEXT)
        return C::C_V_ORDER_BUY;
    if (side == C::C_S_ORDER_SELL_TEXT)
        return C::C_V_ORDER_SELL;
    return 0;
}

// On NSEL derivatives the auction instruments carry their own order type codes.
int auctionOrderType(int iInstrumentId, int iCode)
{
    // For these four instruments the code replaces whatever the order's type and price gave; any
    // other instrument keeps the code passed in.
    switch (iInstrumentId) {
    case C::C_V_INSTRUMENT_AUCBI:
        return C::C_V_ORDER_AUCBI;
    case C::C_V_INSTRUMENT_AUCSO:
        return C::C_V_ORDER_AUCSO;
    case C::C_V_INSTRUMENT_AUCTBI:
        return C::C_V_ORDER_AUCTBI;
    case C::C_V_INSTRUMENT_AUCTSO:
        return C::C_V_ORDER_AUCTSI;
    default:
        return iCode;
    }
}

// "10:15:30" travels as "101530"; any other form goes as it is.
QString gttWireTime(const QString &time)
{
    // Only the length is tested: the third and sixth characters are dropped whatever they are, and
    // "101530", with six characters, goes unchanged.
    if (time.size() == 8)
        return time.left(2) + time.mid(3, 2) + time.mid(6, 2);
    return time;
}

// The values for the message, which can differ from what the order is left holding: for AT BEST
// the message gets the validity's number and the order its name.
struct FillTypeFields
{
    QString sValidityField;
    QString sFillTypeField;
};

// ADX and DFM send FOK and FAK as validities and AON and AT BEST as fill types; the order keeps
// what was sent.
FillTypeFields applyFillType(IOrder &order, int iValidityCode)
{
    const QString fill = order.getFillType();
    const QString fok = QString::number(C::C_V_ORDER_FOK);
    const QString fak = QString::number(C::C_V_ORDER_FAK);
    // The fill type takes the place of the validity here, so the validity code passed in is not
    // sent. The order's own fill type is cleared to match.
    if (fill == fok || fill == fak) {
        order.setValidity(fill);
        order.setFillType(QString());
        return {fill, QString()};
    }
    if (fill == QString::number(C::C_V_ORDER_AON)) {
        order.setValidity(QString());
        order.setFillType(QStringLiteral("1"));
        return {QString(), QStringLiteral("1")};
    }
    if (fill == QString::number(C::C_V_ORDER_ATBEST)) {
        order.setValidity(Utilities::GetValidityName(iValidityCode));
        order.setFillType(QStringLiteral("2"));
        return {QString::number(iValidityCode), QStringLiteral("2")};
    }
    // With any other fill type the order is left untouched and the fill type field goes out empty.
    return {QString::number(iValidityCode), QString()};
}

// The code of the product text as the current captions hold it, then of its upper-case form: a
// caption with small letters ("Margin Trade") is never matched by the upper-case text alone.
QString productCodeOf(const QString &productText)
{
    QString code = Utilities::getShortProductTypeValue(productText);
    if (code.isEmpty())
        code = Utilities::getShortProductTypeValue(productText.toUpper());
    // Upper case lets createOrderRequest compare the result with "MP" whatever case the lookup
    // returns.
    return code.toUpper();
}

bool isMcxProtectionSegment(int segment)
{
    return segment == C::C_V_MCX_DERIVATIVES || segment == C::C_V_MSX_CASH || segment == C::C_V_MSX_FAO;
}

} // namespace

// Makes a new rules object on each call, owned by the caller. A number without a case, such as 17,
// gives null, which the caller must test before use. A new segment needs a case here before
// SubmitOrder will accept its orders.
std::unique_ptr<Exchange> ExchangeManager::exchangeFor(int iMarketSegmentId)
{
    switch (iMarketSegmentId) {
    case 1:
    case 2:
        return std::make_unique<NSE>();
    case 3:
    case 4:
        return std::make_unique<BSE>();
    case 5:
    case 6:
        return std::make_unique<MCX>();
    case 7:
    case 8:
        return std::make_unique<NCDEX>();
    case 9:
    case 10:
        return std::make_unique<NSEL>();
    case 11:
    case 12:
    case 15:
    case 16:
        return std::make_unique<MCXSX>();
    case 13:
    case 14:
        return std::make_unique<NSX>();
    case 18:
        return std::make_unique<NMCE>();
    case 21:
        return std::make_unique<DGCX>();
    case 25:
        return std::make_unique<BFX>();
    case 27:
        return std::make_unique<GBOT>();
    case 31:
        return std::make_unique<DFM>();
    case 32:
        return std::make_unique<ADX>();
    case 33:
        return std::make_unique<NSEOTS>();
    case 38:
    case 39:
        return std::make_unique<BSX>();
    default:
        return nullptr;
    }
}

QString ExchangeManager::SubmitOrder(const OrderPtr &aOrder, const QString &sSessionId, const QString &sUserId,
                                     const QList<int> &aExchAllowed, const QString &sQJProfileCon,
                                     const QString &sQJMsmqPath, const QString &sKeltoFeedCon)
{
    return SubmitOrder(aOrder, sSessionId, sUserId, aExchAllowed, sQJProfileCon, sQJMsmqPath, sKeltoFeedCon,
                       TradingSession::application());
}

QString ExchangeManager::SubmitOrder(const OrderPtr &aOrder, const QString &sSessionId, const QString &sUserId,
                                     const QList<int> &aExchAllowed, const QString &sQJProfileCon,
                                     const QString &sQJMsmqPath, const QString &sKeltoFeedCon, TradingSession &session)
{
    // This lookup is outside any try block, so an exception from it leaves SubmitOrder instead of
    // becoming a result text.
    const int segment = OrderReaders::scripOf(*aOrder).getMarketSegmentId();
    std::unique_ptr<Exchange> rules = exchangeFor(segment);
    if (!rules)
        return resultText(C::E_ERROR, C::OE35);

    const QString checked = rules->isValidOrder(*aOrder, aExchAllowed);
    // The first field of the answer is its code, and anything but "0" is a refusal. Returning here
    // comes before the numbering below, so a refused order keeps the client order number it had.
    if (checked.section(C::C_S_FIELD_DELIMITER, 0, 0) != C::C_S_ZERO)
        return checked;

    const int requestType = aOrder->getOrderRequestType();
    // Modifications and cancellations keep the number they came with. Without a book, a new order
    // also keeps its present number.
    if (requestType == C::C_V_ORDER_REQUEST_ENTRY || requestType == C::C_V_ORDER_REQUEST_SQUAREOFF) {
        if (OrderListManager *book = session.orderBook())
            aOrder->setClientOrderId(book->getMaxClientOrderNo());
    }

    // ORDER_SENT means that the request was handed to a channel, not that the broker took it. On
    // the HTTP path a refusal arrives later, through handleWebReply, after this answer has been
    // returned.
    if (sendOrderRequest(aOrder, sSessionId, sUserId, sQJProfileCon, sQJMsmqPath, sKeltoFeedCon, session) == ORDER_SENT)
        return resultText(C::E_OK, C::OE36);
    return resultText(C::E_ERROR, C::MsgReEstServerConnection);
}

int ExchangeManager::sendOrderRequest(const OrderPtr &aOrder, const QString &sSessionId, const QString &sUserId,
                                      const QString &sQJProfileCon, const QString &sQJMsmqPath, const QString &sKeltoFeedCon)
{
    return sendOrderRequest(aOrder, sSessionId, sUserId, sQJProfileCon, sQJMsmqPath, sKeltoFeedCon,
                            TradingSession::application());
}

int ExchangeManager::sendOrderRequest(const OrderPtr &aOrder, const QString &sSessionId, const QString &sUserId,
                                      const QString &sQJProfileCon, const QString &sQJMsmqPath, const QString &sKeltoFeedCon,
                                      TradingSession &session)
{
    const QString request = createOrderRequest(*aOrder, sSessionId, sUserId, sQJProfileCon, sQJMsmqPath, sKeltoFeedCon,
                                               session.getOMConString());
    const int mode = session.getLoginMode();
    const bool streaming = mode == C::VAL_MODE_STREAMING;
    // Lite mode needs HTTP alone, streaming mode needs the interactive port as well, and any other
    // login mode counts as not connected.
    const bool connected =
        session.getHttpConnectivity() && (mode == C::VAL_MODE_LITE || (streaming && session.isIntractivePortConnect()));
    if (!connected)
        return NO_CONNECTION;

    // The book is updated before sending, so an update that throws stops the request from going
    // out. The flag is set after the update and tells the callbacks whether there is an entry of
    // this request to withdraw; in lite mode it stays false.
    bool bookUpdated = false;
    if (streaming) {
        if (OrderListManager *book = session.orderBook()) {
            book->updateOrderList(aOrder);
            bookUpdated = true;
        }
    }

    // The socket call takes no callbacks, so the withdrawal and refresh done for HTTP replies do
    // not follow from this branch.
    if (C::bORDER_VIA_SOCKET_FOR_TAVIX) {
        session.sendInteractiveRequest(request);
    } else {
        // The callbacks may run after this method has returned. They hold the session by plain
        // pointer, so it must outlive the request, while the order pointer and the flag are
        // captured by value.
        TradingSession *target = &session;
        session.sendHTTPRequest(
            request,
            [target, aOrder, bookUpdated](const QString &reply) { handleWebReply(*target, aOrder, bookUpdated, reply); },
            [target, aOrder, bookUpdated] { handleIOFailure(*target, aOrder, bookUpdated); });
    }
    return ORDER_SENT;
}

QString ExchangeManager::createOrderRequest(IOrder &aOrder, const QString &sSessionId, const QString &sUserId,
                                            const QString &sQJProfileCon, const QString &sQJMsmqPath,
                                            const QString &sKeltoFeedCon, const QString &sOMConString)
{
    const Scrip &scrip = OrderReaders::scripOf(aOrder);
    const int segment = scrip.getMarketSegmentId();

    int orderType = getOrderType(aOrder.getOrderType(), aOrder.getPrice());
    if (segment == C::C_V_NSEL_DERIVATIVES)
        orderType = auctionOrderType(scrip.getInstrumentId(), orderType);
    // Read before applyFillType rewrites the order's validity. The GTT time and the days fields
    // below depend on this code, not on the one placed in the validity field.
    const int validity = Utilities::GetValidityValue(aOrder.getValidity());
    const QString product = productCodeOf(aOrder.getProductType());
    const int requestType = aOrder.getOrderRequestType();

    // This must come before the side field is written, since the message carries the reversed
    // side. Any side other than the buy text becomes buy.
    if (requestType == C::C_V_ORDER_REQUEST_MODIFY && product == QStringLiteral("MP"))
        aOrder.setOrderSide(aOrder.getOrderSide() == C::C_S_ORDER_BUY_TEXT ? C::C_S_ORDER_SELL_TEXT : C::C_S_ORDER_BUY_TEXT);

    const bool fillTypeSegment = segment == C::C_V_ADX_CASH || segment == C::C_V_DFM_CASH;
    // The default for the other segments: the validity code as it is, and a fill type that is
    // never written.
    FillTypeFields fill{QString::number(validity), QString()};
    if (fillTypeSegment)
        fill = applyFillType(aOrder, validity);

    QString text = Utilities::GetHeader(C::C_V_MSGCODES_ORDERENTRYMODIFYCANCEL_REQUEST.toInt());
    text += field(C::C_V_TAG_SESSIONID, sSessionId);
    text += field(C::C_V_TAG_MKTSEGID, QString::number(segment));
    text += field(C::C_V_TAG_SCRIPTOKEN, QString::number(scrip.getTokenNo()));
    text += field(C::C_V_TAG_ORDERTYPE, QString::number(orderType));
    text += field(C::C_V_TAG_BUYORSELL, QString::number(sideCode(aOrder.getOrderSide())));
    text += field(C::C_V_TAG_ORIGQTY, QString::number(aOrder.getQuantity()));
    text += field(C::C_V_TAG_DISCLOSEDQTY, QString::number(aOrder.getDisclosedQty()));
    text += field(C::C_V_TAG_ORDPRICE, aOrder.getPrice());
    text += field(C::C_V_TAG_TRIGPRICE, aOrder.getTriggerPrice());
    text += field(C::C_V_TAG_VALIDITY, fill.sValidityField);
    if (fillTypeSegment)
        text += field(C::C_V_TAG_FILLTYPE, fill.sFillTypeField);
    if (validity == C::C_V_ORDER_GTT && !aOrder.getGTTtime().isEmpty())
        text += field(C::C_V_TAG_GTT_TIME, gttWireTime(aOrder.getGTTtime()));
    // ADX gets this field even when it is empty, DFM only when the order has a value for it.
    if (segment == C::C_V_ADX_CASH || (segment == C::C_V_DFM_CASH && !aOrder.getPrivateOrder().isEmpty()))
        text += field(C::C_V_TAG_PRIVATEORDER, aOrder.getPrivateOrder());
    // Validity 2 sends the order's days, or "0" on BSE cash; 9 and 10 send the days on every
    // segment. With any other validity the tag is left out.
    if (validity == 2)
        text += field(C::C_V_TAG_ORDGTD, segment == C::C_V_BSE_CASH ? C::C_S_ZERO : aOrder.getDays());
    else if (validity == 9 || validity == 10)
        text += field(C::C_V_TAG_ORDGTD, aOrder.getDays());
    text += field(C::C_V_TAG_CLIENTID, sUserId);
    // The exchange and gateway order numbers go out for these two request types and are left out
    // of entries and square-offs.
    const bool modifyOrCancel = requestType == C::C_V_ORDER_REQUEST_MODIFY || requestType == C::C_V_ORDER_REQUEST_CANCEL;
    if (modifyOrCancel)
        text += field(C::C_V_TAG_ORDEXCHORDERNO, aOrder.getExchangeOrderId());
    text += field(C::C_V_TAG_PRODUCTTYPE, product);
    // A square-off travels as an ordinary entry. The order itself keeps its request type.
    text += field(C::C_V_TAG_ORDREQUEST_TYPE,
                  QString::number(requestType == C::C_V_ORDER_REQUEST_SQUAREOFF ? C::C_V_ORDER_REQUEST_ENTRY : requestType));
    const QString instrument = scrip.getInstrumentName();
    // For equities the name field is emptied, while the instrument id field below still carries
    // the name, in upper case.
    text += field(C::C_V_TAG_INSTRUMENT_NAME, instrument == C::C_S_INSTRUMENT_EQUITIES_TEXT ? QString() : instrument);
    text += field(C::C_V_TAG_SYMBOL, scrip.getSymbol().toUpper());
    text += field(C::C_V_TAG_INSTRUMENT_ID, instrument.toUpper());
    text += field(C::C_V_TAG_SERIES, scrip.getSeries().toUpper());
    text += field(C::C_V_TAG_EXPIRYDATE, scrip.getExpiryDate().toUpper());
    text += field(C::C_V_TAG_STRIKEPRICE, scrip.getStrikePrice());
    text += field(C::C_V_TAG_OPTIONTYPE, scrip.getOptionType().toUpper());
    text += field(C::C_V_TAG_MARKETLOT, scrip.getMarketLot());
    text += field(C::C_V_TAG_PRICETICK, scrip.getPriceTick());
    text += field(C::C_V_TAG_ORDERTIME, aOrder.getOrderTime());
    // These three segments leave the tag out unless the protection is above 0. All others send the
    // tag with an empty value, even when the order holds a percentage.
    if (isMcxProtectionSegment(segment)) {
        const auto protection = OrderReaders::valueOf(aOrder.getProtPercentage());
        if (protection && *protection > 0)
            text += field(C::C_V_TAG_MARKET_PROTECTION_PERCENTAGE, aOrder.getProtPercentage());
    } else {
        text += field(C::C_V_TAG_MARKET_PROTECTION_PERCENTAGE, QString());
    }
    if (segment == C::C_V_NSE_DERIVATIVES || segment == C::C_V_NSX_DERIVATIVES || segment == C::C_V_BSECDX_DERIVATIVES)
        text += field(C::C_V_TAG_COL, aOrder.getCOL());
    // The same participant id travels under a different tag on the two BSE segments.
    const bool bse = segment == C::C_V_BSE_CASH || segment == C::C_V_BSE_DERIVATIVES;
    text += field(bse ? C::C_V_TAG_BSE_PARTTYPE : C::C_V_TAG_PARTICIPANT_ID, aOrder.getParticipantId());
    if (modifyOrCancel)
        text += field(C::C_V_TAG_GATEWAYORDERNO, aOrder.getGatewayOrderId());
    text += field(C::C_V_TAG_CLIENTORDERNO, QString::number(aOrder.getClientOrderId()));
    // On BSE cash a PCA of 1 takes the place of the SPOS value; any other PCA is ignored.
    const int spos = segment == C::C_V_BSE_CASH && scrip.getPCA() == 1 ? scrip.getPCA() : scrip.getSPOS();
    text += field(C::C_V_TAG_SPOS, QString::number(spos));

    // The length is set on the text as it stands here, so it cannot take in the connection strings
    // appended below. A new message field belongs above this line.
    text = Utilities::setMessageLength(text);
    text += C::C_S_ROW_DELIMITER + C::C_S_FIELD_DELIMITER;
    text += QString::number(C::C_V_TAG_QJ_PROFILE_CON) + u'=' + sQJProfileCon + u'|';
    text += QString::number(C::C_V_TAG_QJ_MSMQ_PATH) + u'=' + sQJMsmqPath + u'|';
    text += QString::number(C::C_V_TAG_KELTO_FEED_CON) + u'=' + sKeltoFeedCon + u'|';
    // The last pair has no closing bar, unlike the three before it.
    text += QString::number(C::C_V_TAG_KELTO_MANAGER_CON) + u'=' + sOMConString;
    return text;
}

int ExchangeManager::getOrderType(const QString &sOrderType, const QString &sPrice)
{
    const auto price = OrderReaders::valueOf(sPrice);
    // The price is compared as a number, so "0" and "0.00" both mean a market price, while a text
    // without a numeric value does not. RL at "0.00" gives the regular lot market code, at "10.50"
    // the plain one.
    const bool marketPrice = price && *price == 0;
    if (sOrderType == QStringLiteral("RL"))
        return marketPrice ? C::C_V_ORDER_REGULARLOT_MARKET : C::C_V_ORDER_REGULARLOT;
    if (sOrderType == QStringLiteral("SL"))
        return marketPrice ? C::C_V_ORDER_STOPLOSS_MARKET : C::C_V_ORDER_STOPLOSS;
    // The two call auction types ignore the price. An unknown type falls through to 0.
    if (sOrderType == QStringLiteral("CA"))
        return C::C_V_ORDER_CALLAUCTION;
    if (sOrderType == QStringLiteral("CB"))
        return C::C_V_ORDER_CALLAUCTION2;
    return 0;
}

void ExchangeManager::handleWebReply(TradingSession &session, const OrderPtr &aOrder, bool bBookUpdated,
                                     const QString &sReply)
{
    const std::optional<int> code = ReplyCode::of(sReply);
    if (!code) {
        // No code at all (an empty reply, a page): neither taken nor refused as far as anyone
        // knows here, so the broker's book says what became of the order.
        session.displayInfoPopup(kOrderStatusUnknown);
        handleIOFailure(session, aOrder, bBookUpdated);
        return;
    }
    // On success the entry made before sending stays in the book.
    if (*code == C::C_V_SUCESS)
        return;
    // An expired session is reported to the session alone: no popup is shown here and the book is
    // not touched.
    if (*code == C::C_V_SESSION_EXPIRE) {
        session.sessionExpired();
        return;
    }
    // Any other code is a refusal. The order is withdrawn only when this request put it in the
    // book, but the popup is shown in either case.
    if (OrderListManager *book = session.orderBook(); book && bBookUpdated)
        book->withdrawSentOrder(*aOrder);
    session.displayInfoPopup(C::MsgFailToSendOrderReq);
}

// Runs when the outcome is unknown, either after a failed transfer or after a reply without a
// code. Without a book there is nothing to correct or refresh.
void ExchangeManager::handleIOFailure(TradingSession &session, const OrderPtr &aOrder, bool bBookUpdated)
{
    OrderListManager *book = session.orderBook();
    if (!book)
        return;
    // The withdrawal comes first, so the unconfirmed entry is gone before the broker's version is
    // asked for.
    if (bBookUpdated)
        book->withdrawSentOrder(*aOrder);
    // The request may have reached the broker all the same: the book is asked for at once.
    book->downloadOrderDetails(session.getUserCode(), session.getQJToken(), session.getQJProfileDBConString(),
                               session.getQJTransactionDBConString());
}
