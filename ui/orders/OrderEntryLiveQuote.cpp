// The order entry screen's live quote: the quote subscription and the quote messages.
#include "ui/orders/OrderEntryLiveQuote.h"

#include "bl/trading/MWProcess.h"
#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/orders/OrderEntryGCB.h"
#include "ui/orders/OrderEntryParts.h"

namespace {

const QString kClass = QStringLiteral("OrderEntryLiveQuote");

// May be null when no user is logged in, so callers test it before use.
const User *currentUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

// `equals` is the index of the first "=". For "8= 101.5" it is 1 and the result is "101.5"; a
// further "=" would stay in the value.
QString fieldValue(QStringView field, qsizetype equals)
{
    return field.mid(equals + 1).trimmed().toString();
}

// The record after `marker` up to the next "|": (quantity, price wire text) from tags 12 and 14.
std::optional<std::pair<QString, QString>> depthRecord(const QString &sMessage, QLatin1StringView marker)
{
    // The marker includes both pipes, so "11=1" matches only as a whole field. In
    // "7=22|11=1|12=50$14=101.5|11=2|" the record is "12=50$14=101.5" and the result is ("50",
    // "101.5").
    const qsizetype start = sMessage.indexOf(marker);
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + marker.size();
    const qsizetype end = sMessage.indexOf(QLatin1Char('|'), from);
    // Without a closing pipe the record runs to the end of the message, as a length of -1 means
    // the rest.
    const QStringView record = QStringView(sMessage).mid(from, end < 0 ? -1 : end - from);
    std::pair<QString, QString> values;
    for (QStringView pair : record.split(QLatin1Char('$'))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QStringView tag = pair.left(equals).trimmed();
        if (tag == u"12")
            values.first = fieldValue(pair, equals);
        else if (tag == u"14")
            values.second = fieldValue(pair, equals);
    }
    // A record that lacks a tag still counts as found, with an empty string in that place; only a
    // missing marker gives nullopt.
    return values;
}

} // namespace

OrderEntryLiveQuote::OrderEntryLiveQuote(OrderEntryGCB &screen, OrderEntryParts &parts)
    : m_screen(screen), m_context(parts.context)
{
}

// Names the instrument as two tag and value pairs, market segment first, then token. The order and
// its scrip details have to exist, as nothing is tested here.
QString OrderEntryLiveQuote::touchlineEntry() const
{
    const OrderPtr &oOrder = m_screen.Order();
    const ScripPtr scrip = oOrder->getScripDetails();
    return QString::number(Constants::C_V_TAG_MKTSEGID) + Constants::C_S_NAMEVALUE_DELIMITER +
           QString::number(scrip->getMarketSegmentId()) + Constants::C_S_RECORD_DELIMITER +
           QString::number(Constants::C_V_TAG_SCRIPTOKEN) + Constants::C_S_NAMEVALUE_DELIMITER +
           QString::number(scrip->getTokenNo());
}

bool OrderEntryLiveQuote::sendTouchline(bool bStart)
{
    // A sender that has been set replaces the request entirely, so the user's token and connection
    // strings are not looked up.
    if (m_touchlineSender)
        return m_touchlineSender(bStart, touchlineEntry());
    // Without a user the request still goes out, with empty strings.
    const User *user = currentUser();
    const QString sToken = user ? user->getQJToken() : QString();
    const QString sProfile = user ? user->getUserInfo().getQJProfileDBConString() : QString();
    const QString sFeed = user ? user->getUserInfo().getOFConString() : QString();
    return bStart ? MWProcess::sendTouchLineStartRequest(touchlineEntry(), sToken, sProfile, sFeed, true)
                  : MWProcess::sendTouchLineStopRequest(touchlineEntry(), sToken, sProfile, sFeed, true);
}

// A true result also means that there is a user, which is why the callers use their user pointer
// without a test of their own.
bool OrderEntryLiveQuote::quoteCodesExtra() const
{
    const User *user = currentUser();
    return user && user->getUserInfo().isMultiQJ() && user->getUserInfo().isSBS();
}

void OrderEntryLiveQuote::viewActivate()
{
    const OrderPtr &oOrder = m_screen.Order();
    if (!oOrder || !oOrder->getScripDetails())
        return;
    // Set before the first subscription, so that viewDeactivate still unsubscribes if one of the
    // next steps throws.
    m_bActive = true;
    try {
        DataManager::subscribe(&m_screen, Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE);
        const User *user = currentUser();
        if (quoteCodesExtra()) {
            DataManager::subscribe(&m_screen, Constants::C_V_MSGCODES_BESTFIVE_RESPONSE);
            if (user->getLoginMode() == Constants::VAL_MODE_STREAMING)
                DataManager::subscribe(&m_screen, Constants::C_V_MSGCODES_TER_RESPONSE);
        }
        // Empties the best prices, quantities and last price before the request goes out, so that
        // old figures don't stand until the first message and a quick answer is not wiped.
        for (auto setter : {&MWRObject::setSBuyPrice, &MWRObject::setSBuyQty, &MWRObject::setSSellPrice,
                            &MWRObject::setSSellQty, &MWRObject::setSLTP})
            (oMWR.get()->*setter)(QString());
        bTouchlineRequestSent = sendTouchline(true);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("viewActivate"), QString::fromUtf8(e.what()));
        // No start request counts as sent, so viewDeactivate sends no stop request for it.
        bTouchlineRequestSent = false;
        OrderEntryContext::showPopup(QStringLiteral("Failed to send MarketWatch request"), AlertsCB::ALERTYPE_INFO);
    }
}

void OrderEntryLiveQuote::viewDeactivate()
{
    // Makes a second call, or a call without an earlier viewActivate, do nothing.
    if (!m_bActive)
        return;
    m_bActive = false;
    DataManager::unsubscribe(&m_screen, Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    const User *user = currentUser();
    // Mirrors the conditions in viewActivate: a code added to one has to be added to the other.
    if (quoteCodesExtra()) {
        DataManager::unsubscribe(&m_screen, Constants::C_V_MSGCODES_BESTFIVE_RESPONSE);
        if (user->getLoginMode() == Constants::VAL_MODE_STREAMING)
            DataManager::unsubscribe(&m_screen, Constants::C_V_MSGCODES_TER_RESPONSE);
    }
    if (bTouchlineRequestSent) {
        // Cleared before the attempt, so a stop request that throws is traced and not repeated.
        bTouchlineRequestSent = false;
        try {
            sendTouchline(false);
        } catch (const std::exception &e) {
            Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("viewDeactivate"), QString::fromUtf8(e.what()));
        }
    }
}

void OrderEntryLiveQuote::processMessage(const QString &sMessage)
{
    const OrderPtr &oOrder = m_screen.Order();
    if (sMessage.isEmpty() || !oOrder || !oOrder->getScripDetails())
        return;
    const ScripPtr scrip = oOrder->getScripDetails();
    const QList<QStringView> fields = QStringView(sMessage).split(QLatin1Char('|'));
    // Optional, so that an absent tag differs from an empty value. The first occurrence of each
    // tag counts.
    std::optional<QString> segment;
    std::optional<QString> token;
    for (QStringView field : fields) {
        const qsizetype equals = field.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QStringView tag = field.left(equals).trimmed();
        if (!segment && tag == u"1")
            segment = fieldValue(field, equals);
        else if (!token && tag == u"7")
            token = fieldValue(field, equals);
    }
    // An empty optional is unequal to any string, so a message without a segment or token is
    // dropped along with those for other instruments. For segment 1 and token 22, both "1=1" and
    // "7=22" must be present.
    if (segment != QString::number(scrip->getMarketSegmentId()) || token != QString::number(scrip->getTokenNo()))
        return;

    // Negative open, high, low, close, best and average prices show as zero.
    auto display = [this](const QString &sValue, bool bKeepSign) {
        // With bKeepSign false, "-5" is passed on as an empty string; with true, as used for the
        // last price, it stays "-5".
        const bool bNegative = sValue.startsWith(QLatin1Char('-'));
        return m_context.displayPrice(bNegative && !bKeepSign ? QString() : sValue);
    };
    // Modify and square-off requests never take their price from the quote.
    const bool bFillable = oOrder->getOrderRequestType() == Constants::C_V_ORDER_REQUEST_ENTRY;
    const QString sSide = m_screen.ddlBuySell()->text();
    MWRObject &q = *oMWR;
    // A second pass, because the segment and token may stand anywhere in the message and nothing
    // may be stored before they match.
    for (QStringView field : fields) {
        const qsizetype equals = field.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        bool bOk = false;
        const int iTag = field.left(equals).trimmed().toInt(&bOk);
        // Fields whose tag is not a whole number are skipped, not treated as an error.
        if (!bOk)
            continue;
        const QString sValue = fieldValue(field, equals);
        switch (iTag) {
        case 8:
            q.setSLTP(display(sValue, true));
            break;
        case 393:
            q.setSNetChg(sValue);
            break;
        case 75:
            q.setSOpen(display(sValue, false));
            break;
        case 77:
            q.setSHigh(display(sValue, false));
            break;
        case 78:
            q.setSLow(display(sValue, false));
            break;
        case 76:
            q.setSClose(display(sValue, false));
            break;
        case 2:
            q.setSBuyQty(sValue);
            break;
        case 3:
            q.setSBuyPrice(display(sValue, false));
            // A sell order takes the best buy price, a buy order the best sell price under tag 6.
            // The shared flag lets just one of them fill the field, so later ticks don't overwrite
            // the user's price.
            if (bFillable && !bPriceFilled && sSide == Constants::C_S_ORDER_SELL_TEXT) {
                m_screen.setNLTP(q.sBuyPrice());
                bPriceFilled = true;
            }
            break;
        case 5:
            q.setSSellQty(sValue);
            break;
        case 6:
            q.setSSellPrice(display(sValue, false));
            if (bFillable && !bPriceFilled && sSide == Constants::C_S_ORDER_BUY_TEXT) {
                m_screen.setNLTP(q.sSellPrice());
                bPriceFilled = true;
            }
            break;
        case 80:
            q.setSATP(display(sValue, false));
            break;
        case 79:
            q.setSVolume(sValue);
            break;
        default:
            break;
        }
    }
    // Depth records give the best prices but never fill the price field.
    if (const auto buy = depthRecord(sMessage, QLatin1StringView("|11=1|"))) {
        q.setSBuyQty(buy->first);
        q.setSBuyPrice(display(buy->second, false));
    }
    // Runs after the field loop, so where a message has both, the depth figures replace those from
    // tags 5 and 6, as the buy record does for 2 and 3.
    if (const auto sell = depthRecord(sMessage, QLatin1StringView("|11=2|"))) {
        q.setSSellQty(sell->first);
        q.setSSellPrice(display(sell->second, false));
    }
}
