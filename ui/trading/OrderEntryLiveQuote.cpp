// The order entry screen from creation to a ready screen: the two preliminary queries, the
// quote subscription and the live quote.
#include <QPointer>

#include "TavixCB.h"
#include "bl/trading/MWProcess.h"
#include "bl/trading/Scrip.h"
#include "bl/user/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/EventTarget.h"
#include "common/NumberText.h"
#include "common/ReplyCode.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/DPITestClass.h"
#include "ui/trading/OrderEntryGCB.h"
#include "ui/trading/ReportReplyCheck.h"

namespace {

const QString kClass = QStringLiteral("OrderEntryGCB");

// A null result means there is no user; sendQuery and sendTouchline then pass empty strings
// instead of a token and connection strings.
const User *currentUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

// A status number the web-server channel passes on for a failed exchange ("404", "500").
bool isHttpStatus(const QString &sReply)
{
    if (!Utilities::IsNumeric(sReply))
        return false;
    // Text too long for an int converts to 0, which is out of range, so "99999999999" is not taken
    // for a status.
    const int iStatus = sReply.toInt();
    return iStatus >= 100 && iStatus <= 599;
}

QString fieldValue(QStringView field, qsizetype equals)
{
    // Everything after the given "=" is kept, later equals signs included: "7=5=9" gives "5=9".
    // The result is a copy, so it does not depend on the message buffer.
    return field.mid(equals + 1).trimmed().toString();
}

// The record after `marker` up to the next "|": (quantity, price wire text) from tags 12 and 14.
std::optional<std::pair<QString, QString>> depthRecord(const QString &sMessage, QLatin1StringView marker)
{
    const qsizetype start = sMessage.indexOf(marker);
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + marker.size();
    const qsizetype end = sMessage.indexOf(QLatin1Char('|'), from);
    // The marker carries its own closing bar, so the record starts right behind it. In
    // "|11=1|12=50$14=10025|11=2|" the first marker gives "12=50$14=10025", and so the pair ("50",
    // "10025"). With no further bar the length -1 takes the rest of the message.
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
    // A marker without tag 12 or 14 still gives a pair, with empty text for what is absent.
    // Nullopt is kept for a message without the marker, so the caller can tell the two apart.
    return values;
}

} // namespace

void OrderEntryGCB::setDDHeight(int dpi)
{
    // Three steps by screen density: 160 dpi gives 35, 240 gives 55, and 320 or more gives 75.
    const int iHeight = dpi < 240 ? 35 : dpi < 320 ? 55 : 75;
    if (m_ddHeight == iHeight)
        return;
    m_ddHeight = iHeight;
    emit ddHeightChanged();
}

// Sends one preliminary query, through m_querySender when one is set and otherwise through Scrip.
// A failure to send runs onFailure before this method returns, so the caller must be ready for its
// callback within the same call.
void OrderEntryGCB::sendQuery(const QString &sMessageCode, std::function<void(const QString &)> onResult,
                              std::function<void()> onFailure)
{
    // A query that cannot be sent (no communicator) has failed like one that was not answered.
    try {
        if (m_querySender) {
            m_querySender(sMessageCode, onResult, onFailure);
            return;
        }
        // The order and its scrip must be set by now; createCompleteHandler checks both before it
        // sends.
        const ScripPtr scrip = oOrder->getScripDetails();
        const User *user = currentUser();
        const QString sToken = user ? user->getQJToken() : QString();
        const QString sProfile = user ? user->getUserInfo().getQJProfileDBConString() : QString();
        const QString sManager = user ? user->getUserInfo().getOMConString() : QString();
        // Every code but the banned scrip one ends in the pre-open query, so a third kind of query
        // needs its own branch here.
        if (sMessageCode == Constants::C_V_MSGCODES_BANNED_SCRIP)
            Scrip::getScripBannedStatus(sToken, sProfile, sManager, scrip->getMapMarketSegmentId(),
                                        scrip->getTokenNo(), onResult, onFailure);
        else
            Scrip::getScripSPPreopenStatus(sToken, sProfile, sManager, scrip->getMapMarketSegmentId(),
                                           scrip->getTokenNo(), onResult, onFailure);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("sendQuery"), QString::fromUtf8(e.what()));
        if (onFailure)
            onFailure();
    }
}

// The last step of every path through createCompleteHandler that has a scrip. A std::exception
// from loadSteps ends here as a popup and does not reach the query callbacks that call this
// method.
void OrderEntryGCB::loadScreen()
{
    try {
        loadSteps();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("loadScreen"), QString::fromUtf8(e.what()));
        showPopup(QStringLiteral("Failed to load screen"), AlertsCB::ALERTYPE_ERROR);
    }
}

void OrderEntryGCB::createCompleteHandler()
{
    const ScripPtr scrip = oOrder ? oOrder->getScripDetails() : nullptr;
    // The layout is complete before its host hands it the order; the loading waits for it.
    m_bCreationPending = !scrip;
    if (!scrip)
        return;
    setDDHeight(DPITestClass::runtimeDPI());
    // A blank locator gets the normal one before loadScreen runs, so the loading steps find a
    // value in the scrip.
    if (scrip->getDecimalLocator().trimmed().isEmpty())
        scrip->setDecimalLocator(QString::number(Constants::C_V_NORMAL_DECIMALlOCATOR));

    // Answers can arrive after the screen is gone. The QPointer turns null when the screen is
    // destroyed, and each callback tests it before touching a member.
    QPointer<OrderEntryGCB> self(this);
    const QString sKind = scrip->getInstrumentName().left(3);
    // This query does not hold up the loading: its answer sets bIsBanned or raises a popup, and
    // the screen may be ready before or after it. The kind is the first three letters, so "FUTSTK"
    // counts as "FUT".
    if ((sKind == QLatin1String("FUT") || sKind == QLatin1String("OPT")) && m_session.bBannedScripWarning)
        sendQuery(
            Constants::C_V_MSGCODES_BANNED_SCRIP,
            [self](const QString &sReply) {
                if (self)
                    self->sBannedScripSuccessCallback(sReply);
            },
            [self] {
                if (self)
                    self->sBannedScripFailCallback();
            });

    // specialPreOpenStatus may be unset, and calling an empty std::function throws, so it is
    // tested first.
    const bool bSpecialOpen = m_session.specialPreOpenStatus
                              && m_session.specialPreOpenStatus(scrip->getMarketSegmentId()) == Constants::C_S_OPEN_TEXT;
    // Here the loading waits for the answer, because the reply sets the scrip's pre-open flags
    // first. Both callbacks must therefore end in loadScreen, or the screen would stay unloaded;
    // in all other cases it is called at once.
    if (scrip->getMarketSegmentId() == Constants::C_V_MSX_CASH && bSpecialOpen)
        sendQuery(
            Constants::C_V_MSGCODES_SCRIP_SPPREOPEN_REQUEST,
            [self](const QString &sReply) {
                if (self)
                    self->sPPreOpenSuccessCallback(sReply);
            },
            [self] {
                if (self)
                    self->sPPreOpenFailCallback();
            });
    else
        loadScreen();
}

void OrderEntryGCB::sBannedScripSuccessCallback(const QString &sReply)
{
    const QString sText = sReply.trimmed();
    const ReportReplyCheck check = ReportReplyCheck::of(sText);
    if (check.reportedSessionOrServerFault())
        return;
    // An empty reply says nothing about the ban, so bIsBanned keeps its value.
    if (sText.isEmpty())
        return;
    // No network and a failed HTTP exchange are failed queries, not answers: the user asked to be warned.
    if (ReplyCode::is(sText, Constants::C_V_HTTP_CONNECT_EXCEPTION) || isHttpStatus(sText)) {
        sBannedScripFailCallback();
        return;
    }
    // Just "1" means banned; any other text that gets this far clears the flag. The range test
    // above starts at 100, so it lets "1" through.
    bIsBanned = sText == QLatin1String("1");
}

void OrderEntryGCB::sBannedScripFailCallback()
{
    showPopup(QStringLiteral("Failed to retrieve Banned Scrip Status"), AlertsCB::ALERTYPE_INFO);
    // An unknown status counts as not banned, so the popup is what tells the user that the check
    // did not work.
    bIsBanned = false;
}

void OrderEntryGCB::sPPreOpenSuccessCallback(const QString &sReply)
{
    if (!ReportReplyCheck::of(sReply).reportedSessionOrServerFault() && !sReply.isEmpty()) {
        const QStringList fields = sReply.split(Constants::C_S_FIELD_DELIMITER);
        const ScripPtr scrip = oOrder->getScripDetails();
        // The first field is SPOS and the second POS. QStringList::value gives empty text for an
        // absent field, which converts to 0, so a reply with the single field "1" sets SPOS to 1
        // and POS to 0.
        scrip->setSPOS(fields.value(0).trimmed().toInt() == 1 ? 1 : 0);
        scrip->setPOS(fields.value(1).trimmed().toInt() == 1 ? 1 : 0);
    }
    // Runs after a fault or an empty reply too; the scrip then keeps the flags it had.
    loadScreen();
}

void OrderEntryGCB::sPPreOpenFailCallback()
{
    loadScreen();
}

// Start and stop requests both take their entry from here, from the scrip the order holds at that
// moment. The stop names the same scrip as the start as long as the order's scrip is not replaced
// in between.
QString OrderEntryGCB::touchlineEntry() const
{
    const ScripPtr scrip = oOrder->getScripDetails();
    return QString::number(Constants::C_V_TAG_MKTSEGID) + Constants::C_S_NAMEVALUE_DELIMITER
           + QString::number(scrip->getMarketSegmentId()) + Constants::C_S_RECORD_DELIMITER
           + QString::number(Constants::C_V_TAG_SCRIPTOKEN) + Constants::C_S_NAMEVALUE_DELIMITER
           + QString::number(scrip->getTokenNo());
}

bool OrderEntryGCB::sendTouchline(bool bStart)
{
    if (m_touchlineSender)
        return m_touchlineSender(bStart, touchlineEntry());
    const User *user = currentUser();
    const QString sToken = user ? user->getQJToken() : QString();
    const QString sProfile = user ? user->getUserInfo().getQJProfileDBConString() : QString();
    const QString sFeed = user ? user->getUserInfo().getOFConString() : QString();
    return bStart ? MWProcess::sendTouchLineStartRequest(touchlineEntry(), sToken, sProfile, sFeed, true)
                  : MWProcess::sendTouchLineStopRequest(touchlineEntry(), sToken, sProfile, sFeed, true);
}

// A true result also proves that there is a user, which is why viewActivate and viewDeactivate use
// the user pointer inside this condition without a test of their own.
bool OrderEntryGCB::quoteCodesExtra() const
{
    const User *user = currentUser();
    return user && user->getUserInfo().isMultiQJ() && user->getUserInfo().isSBS();
}

void OrderEntryGCB::viewActivate()
{
    if (!oOrder || !oOrder->getScripDetails())
        return;
    // Set before anything that can throw, so that viewDeactivate also undoes the subscriptions of
    // an activation that failed halfway.
    m_bActive = true;
    try {
        // Subscribing comes before the start request, so a quote that follows the request at once
        // finds the screen listening.
        DataManager::subscribe(this, Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE);
        const User *user = currentUser();
        if (quoteCodesExtra()) {
            DataManager::subscribe(this, Constants::C_V_MSGCODES_BESTFIVE_RESPONSE);
            if (user->getLoginMode() == Constants::VAL_MODE_STREAMING)
                DataManager::subscribe(this, Constants::C_V_MSGCODES_TER_RESPONSE);
        }
        // Blanks the best prices, their quantities and the last price, so that figures from an
        // earlier activation do not pass for live ones while the first quote is awaited.
        for (auto setter : {&MWRObject::setSBuyPrice, &MWRObject::setSBuyQty, &MWRObject::setSSellPrice,
                            &MWRObject::setSSellQty, &MWRObject::setSLTP})
            (oMWR.get()->*setter)(QString());
        // Remembers whether there is a feed to stop; viewDeactivate sends the stop request when
        // this is true.
        bTouchlineRequestSent = sendTouchline(true);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("viewActivate"), QString::fromUtf8(e.what()));
        bTouchlineRequestSent = false;
        showPopup(QStringLiteral("Failed to send MarketWatch request"), AlertsCB::ALERTYPE_INFO);
    }
}

void OrderEntryGCB::viewDeactivate()
{
    // Makes a second call harmless: btnChangeScrip_clickHandler deactivates the view itself, and a
    // later deactivation then sends no second stop.
    if (!m_bActive)
        return;
    m_bActive = false;
    DataManager::unsubscribe(this, Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    const User *user = currentUser();
    // Mirrors the conditions in viewActivate; a code subscribed there needs its unsubscribe here.
    if (quoteCodesExtra()) {
        DataManager::unsubscribe(this, Constants::C_V_MSGCODES_BESTFIVE_RESPONSE);
        if (user->getLoginMode() == Constants::VAL_MODE_STREAMING)
            DataManager::unsubscribe(this, Constants::C_V_MSGCODES_TER_RESPONSE);
    }
    if (bTouchlineRequestSent) {
        // Cleared before sending, so a stop request that throws is not tried again. The error goes
        // to the trace without a popup, as the user is already leaving the view.
        bTouchlineRequestSent = false;
        try {
            sendTouchline(false);
        } catch (const std::exception &e) {
            Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("viewDeactivate"), QString::fromUtf8(e.what()));
        }
    }
}

void OrderEntryGCB::btnChangeScrip_clickHandler()
{
    CustomEvent change(CustomEvent::CHANGE_SCRIP_ORDERENTRY);
    change.oData = Constants::ScripLookup_Activity_OrderEntryChangeScrip;
    change.oSource = iSide;
    // Must come before the event: the stop request is built from the order's present scrip, and
    // the handler of the event may replace it.
    viewDeactivate();
    EventTarget::dispatchEvent(this, change);
}

// Applies one quote message to oMWR. The first pass over the fields finds out whose quote it is,
// the second stores the values, and the depth records come last.
void OrderEntryGCB::processMessage(const QString &sMessage)
{
    if (sMessage.isEmpty() || !oOrder || !oOrder->getScripDetails())
        return;
    const ScripPtr scrip = oOrder->getScripDetails();
    const QList<QStringView> fields = QStringView(sMessage).split(QLatin1Char('|'));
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
    // The first tag 1 and the first tag 7 must equal the scrip's segment and token as text. An
    // absent tag leaves its optional empty, which never equals a string, so such a message is
    // dropped before it can change the quote.
    if (segment != QString::number(scrip->getMarketSegmentId()) || token != QString::number(scrip->getTokenNo()))
        return;

    // Negative open, high, low, close, best and average prices show as zero.
    auto display = [this](const QString &sValue, bool bKeepSign) {
        const bool bNegative = sValue.startsWith(QLatin1Char('-'));
        return displayPrice(bNegative && !bKeepSign ? QString() : sValue);
    };
    // The price field is prefilled for a new order; for other request types a quote leaves it
    // alone.
    const bool bFillable = oOrder->getOrderRequestType() == Constants::C_V_ORDER_REQUEST_ENTRY;
    const QString sSide = m_ddlBuySell->text();
    MWRObject &q = *oMWR;
    for (QStringView field : fields) {
        const qsizetype equals = field.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        bool bOk = false;
        const int iTag = field.left(equals).trimmed().toInt(&bOk);
        if (!bOk)
            continue;
        const QString sValue = fieldValue(field, equals);
        switch (iTag) {
        case 8:
            // The last price is the one price here that keeps a minus sign.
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
            // A seller meets the best buy price, so that one is proposed; case 6 does the opposite
            // for a buyer. bPriceFilled lets this happen once, so later quotes do not overwrite
            // what the user has typed.
            if (bFillable && !bPriceFilled && sSide == Constants::C_S_ORDER_SELL_TEXT) {
                setNLTP(q.sBuyPrice());
                bPriceFilled = true;
            }
            break;
        case 5:
            q.setSSellQty(sValue);
            break;
        case 6:
            q.setSSellPrice(display(sValue, false));
            if (bFillable && !bPriceFilled && sSide == Constants::C_S_ORDER_BUY_TEXT) {
                setNLTP(q.sSellPrice());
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
    if (const auto sell = depthRecord(sMessage, QLatin1StringView("|11=2|"))) {
        q.setSSellQty(sell->first);
        q.setSSellPrice(display(sell->second, false));
    }
}
