/*
 * Runs one index ticker: it asks for the stream of its index, picks its own records out of the
 * incoming messages and turns them into value, change, colour and arrow. start() or
 * restartBroadcast() sends the request, subscribes to one message code and joins the shared list
 * of running tickers; stopBroadcast() undoes this. processMessage() hands a message to one of two
 * parsers by its code, and both end in publish() and setExchIndexInfo(), whose published signal
 * makes indexInfoChangeHandler() choose colour and picture. isIndexMode() decides between index
 * info and touchline for requests and subscriptions alike.
 */
#include "ui/indices/IndexTickerObjGCB.h"

#include <exception>

#include "app/TavixCB.h"
#include "bl/trading/MWProcess.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/DPITestClass.h"
#include "common/InitFirst.h"

const QString IndexTickerObjGCB::C_S_FOUR_DECIMAL_LOCATOR TAVIX_INIT_FIRST = QStringLiteral("10000");
const QString IndexTickerObjGCB::MsgIndexResponseFailed TAVIX_INIT_FIRST =
    QStringLiteral("Error while processing Index response");

namespace {

using C = Constants;
const QString kClass = QStringLiteral("IndexTickerObjGCB");

QColor themeColour(ThemeSlots::Colour colour)
{
    // fromRgb() ignores alpha, so a theme value given as plain RGB still comes out opaque.
    return QColor::fromRgb(QRgb(colour));
}

// The first value of the tag in one response, 0 when missing or empty.
qint64 wholeValue(const QList<QStringView> &fields, int iTag)
{
    // Text that is not a whole number, such as "12.5", also gives 0.
    return Utilities::FindValue(fields, iTag).toLongLong();
}

// The "#"-separated responses of a message that hold fields.
QList<QStringView> responsesOf(QStringView sMessage)
{
    QList<QStringView> responses;
    for (QStringView response : sMessage.split(C::C_S_MULTIRESP_DELIMITER)) {
        // This drops pieces such as the empty one after a closing "#". The kept views point into
        // the message, which must outlive them.
        if (response.contains(C::C_S_FIELD_DELIMITER))
            responses.append(response);
    }
    return responses;
}

int serialOfNextTicker()
{
    static int iSerial = 0;
    // The first ticker gets 1, the second 2; the constructor puts the number into the sender name,
    // which tells the tickers' touchline requests apart.
    return ++iSerial;
}

} // namespace

QList<IndexTickerObjGCB *> IndexTickerObjGCB::s_running;

IndexTickerObjGCB::IndexTickerObjGCB(QQuickItem *parent)
    : QQuickItem(parent), m_valueColor(themeColour(C::SolidColor_ITOVal)), m_sIndicatorSource(imgNullIndicator),
      m_sSender(MWProcess::SENDER_INDEX_TICKER + u'#' + QString::number(serialOfNextTicker()))
{
}

IndexTickerObjGCB::~IndexTickerObjGCB()
{
    // The shared list holds plain pointers, so a destroyed ticker left in it would be read by the
    // next otherRunningTickerShows(). No stop request goes out here; that is stopBroadcast()'s
    // part.
    s_running.removeAll(this);
    DataManager::unsubscribeAll(this);
}

void IndexTickerObjGCB::setMktSegID(int value)
{
    if (m_iMktSegID == value)
        return;
    m_iMktSegID = value;
    emit indexChanged();
}

void IndexTickerObjGCB::setToken(int value)
{
    if (m_iToken == value)
        return;
    m_iToken = value;
    emit indexChanged();
}

User *IndexTickerObjGCB::currentUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

bool IndexTickerObjGCB::isIndexMode()
{
    const User *user = currentUser();
    // A lite login uses index info whatever the constant says; without a user only the constant
    // decides. The answer is worked out afresh on each call, so start and stop pick the same
    // stream only while the login mode stays the same.
    return C::C_V_INDEXSUBSCRIPTION_MODE == 0 || (user && user->getLoginMode() == C::C_V_MODE_LITE);
}

QString IndexTickerObjGCB::touchLineEntry() const
{
    // With segment or token 0 there is no index to ask for: the touchline requests then return
    // false without a popup.
    if (m_iMktSegID == 0 || m_iToken == 0)
        return QString();
    // The segment is sent in its normal form, and processIndexInfoTouchLineResponse() compares
    // against the same form; the two have to change together, or records would no longer match.
    return QString::number(C::C_V_TAG_MKTSEGID) + C::C_S_NAMEVALUE_DELIMITER +
           QString::number(Utilities::getNormalMarketSegmentId(m_iMktSegID)) + C::C_S_RECORD_DELIMITER +
           QString::number(C::C_V_TAG_SCRIPTOKEN) + C::C_S_NAMEVALUE_DELIMITER + QString::number(m_iToken);
}

// ---------------------------------------------------------------- requests

void IndexTickerObjGCB::requestFailed()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(C::MsgIndexRequestFailed, AlertsCB::ALERTYPE_INFO);
}

bool IndexTickerObjGCB::sendIndexInfoStartRequest()
{
    User *user = currentUser();
    if (!user)
        return false;
    // A standard exception ends here as a trace, a popup and false, so start() still goes on to
    // subscribe.
    try {
        return MWProcess::sendIndexStartRequest(user->getQJToken(), user->getUserInfo().getQJProfileDBConString(),
                                                user->getUserInfo().getOFConString(), QString::number(m_iToken));
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("sendIndexInfoStartRequest"), QString::fromUtf8(e.what()));
        requestFailed();
        return false;
    }
}

bool IndexTickerObjGCB::sendIndexInfoStopRequest()
{
    User *user = currentUser();
    if (!user)
        return false;
    try {
        return MWProcess::sendIndexStopRequest(user->getQJToken(), user->getUserInfo().getQJProfileDBConString(),
                                               user->getUserInfo().getOFConString(), QString::number(m_iToken));
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("sendIndexInfoStopRequest"), QString::fromUtf8(e.what()));
        requestFailed();
        return false;
    }
}

bool IndexTickerObjGCB::sendTouchLineStartRequest()
{
    User *user = currentUser();
    const QString sEntry = touchLineEntry();
    if (!user || sEntry.isEmpty())
        return false;
    const bool bSent =
        MWProcess::sendTouchLineStartRequest(sEntry, user->getQJToken(), user->getUserInfo().getQJProfileDBConString(),
                                             user->getUserInfo().getOFConString(), false, m_sSender);
    // The index request shows its popup on an exception; this one shows it on a false result.
    if (!bSent)
        requestFailed();
    return bSent;
}

bool IndexTickerObjGCB::sendTouchLineStopRequest()
{
    User *user = currentUser();
    const QString sEntry = touchLineEntry();
    if (!user || sEntry.isEmpty())
        return false;
    const bool bSent =
        MWProcess::sendTouchLineStopRequest(sEntry, user->getQJToken(), user->getUserInfo().getQJProfileDBConString(),
                                            user->getUserInfo().getOFConString(), false, m_sSender);
    if (!bSent)
        requestFailed();
    return bSent;
}

// ---------------------------------------------------------------- life cycle

void IndexTickerObjGCB::subscribeUpdates(bool bIndexMode)
{
    DataManager::subscribe(this, bIndexMode ? C::C_V_MSGCODES_INDEXINFO : C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
}

void IndexTickerObjGCB::listenForRefresh()
{
    const User *user = currentUser();
    TavixCB *app = TavixCB::getInstance();
    // The listener is for lite logins, for which isIndexMode() is true; that is why refresh() can
    // send the index info request without asking the mode. The token check keeps a second start
    // from registering twice.
    if (!app || !user || user->getLoginMode() != C::C_V_MODE_LITE || m_refreshListener.isValid())
        return;
    m_refreshListener = app->addEventListener(CustomEvent::REFRESH, this, &IndexTickerObjGCB::refresh);
}

void IndexTickerObjGCB::listenForRender()
{
    // Connecting again on a repeated start would run the handler several times for one published
    // value.
    if (!m_renderConnection)
        m_renderConnection =
            connect(&oIndexInfo, &IndexInfoObject::published, this, &IndexTickerObjGCB::indexInfoChangeHandler);
}

void IndexTickerObjGCB::stopListening()
{
    if (m_refreshListener.isValid())
        EventTarget::removeEventListener(m_refreshListener);
    // Both handles go back to empty, since listenForRefresh() and listenForRender() take a filled
    // one as already registered.
    m_refreshListener = EventListenerToken();
    disconnect(m_renderConnection);
    m_renderConnection = {};
}

void IndexTickerObjGCB::start()
{
    // Old texts and arrow are cleared first, so the value of a former index does not stand beside
    // the new labels until the first update. restartBroadcast() skips this and keeps the last
    // texts.
    m_sIndexExchNameText.clear();
    m_sExchangeNameText.clear();
    m_sIndexDataText.clear();
    m_sIndicatorSource = imgNullIndicator;
    emit appearanceChanged();
    m_sIndexExchNameText = strIndexExchName;
    m_sExchangeNameText = strExchangeName;
    emit labelsChanged();
    listenForRefresh();
    const bool bIndexMode = isIndexMode();
    if (bIndexMode)
        sendIndexInfoStartRequest();
    else
        sendTouchLineStartRequest();
    subscribeUpdates(bIndexMode);
    listenForRender();
    // The ticker counts as running whatever the request returned. Segment and token are noted with
    // it for other tickers to compare against.
    m_bRunning = true;
    m_iRunningSegment = m_iMktSegID;
    m_iRunningToken = m_iToken;
    if (!s_running.contains(this))
        s_running.append(this);
}

void IndexTickerObjGCB::restartBroadcast()
{
    listenForRefresh();
    const bool bIndexMode = isIndexMode();
    subscribeUpdates(bIndexMode);
    listenForRender();
    if (bIndexMode)
        sendIndexInfoStartRequest();
    else
        sendTouchLineStartRequest();
    m_bRunning = true;
    m_iRunningSegment = m_iMktSegID;
    m_iRunningToken = m_iToken;
    if (!s_running.contains(this))
        s_running.append(this);
}

bool IndexTickerObjGCB::otherRunningTickerShows() const
{
    for (const IndexTickerObjGCB *other : s_running) {
        // With two tickers on one index, the first to stop finds the other here and sends no stop
        // request; the second finds none and sends it.
        if (other != this && other->m_iRunningToken == m_iToken && other->m_iRunningSegment == m_iMktSegID)
            return true;
    }
    return false;
}

void IndexTickerObjGCB::stopBroadcast()
{
    stopListening();
    // A ticker that is not running has no stream to stop: no request goes out for it.
    const bool bSendStop = m_bRunning && !otherRunningTickerShows();
    // bSendStop is worked out before the running flag is reset below; taken afterwards, it would
    // come out false.
    s_running.removeAll(this);
    m_bRunning = false;
    if (isIndexMode()) {
        if (bSendStop)
            sendIndexInfoStopRequest();
        DataManager::unsubscribe(this, C::C_V_MSGCODES_INDEXINFO);
    } else {
        if (bSendStop)
            sendTouchLineStopRequest();
        DataManager::unsubscribe(this, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    }
}

void IndexTickerObjGCB::deActivate()
{
    // Only the message subscriptions end. The ticker stays in the running list with its flag as it
    // was, so a later stopBroadcast() can still send the stop request.
    DataManager::unsubscribe(this, C::C_V_MSGCODES_INDEXINFO);
    DataManager::unsubscribe(this, C::C_V_MSGCODES_MARKETWATCH_RESPONSE);
}

void IndexTickerObjGCB::refresh(CustomEvent &)
{
    sendIndexInfoStartRequest();
}

// ---------------------------------------------------------------- updates

void IndexTickerObjGCB::processMessage(const QString &sMessage)
{
    const QString sCode = Utilities::FindValueInString(sMessage, C::C_V_TAG_MSGCODE);
    if (sCode == C::C_V_MSGCODES_INDEXINFO)
        processIndexInfoResponse(sMessage);
    else if (sCode == C::C_V_MSGCODES_MARKETWATCH_RESPONSE)
        processIndexInfoTouchLineResponse(sMessage);
}

int IndexTickerObjGCB::tickDirection(qint64 iLast, qint64 iNew)
{
    if (iLast == iNew)
        return 0;
    // A last value of 100 and a new one of 90 give -1, a fall.
    return iLast > iNew ? -1 : 1;
}

void IndexTickerObjGCB::processIndexInfoResponse(const QString &sMessage)
{
    // Each response is taken only for this ticker's token: a message can carry other indices.
    try {
        for (QStringView response : responsesOf(sMessage)) {
            const QList<QStringView> fields = response.split(C::C_S_FIELD_DELIMITER);
            if (Utilities::FindValue(fields, C::C_V_TAG_SCRIPTOKEN) != QString::number(m_iToken))
                continue;
            const qint64 iValue = wholeValue(fields, C::C_V_TAG_INDEXVALUE);
            const qint64 iClose = wholeValue(fields, C::C_V_TAG_CLOSING_INDEX_VALUE);
            // The direction needs the previous value, so it is taken before iIndexExchValue is
            // overwritten.
            const int iColor = tickDirection(iIndexExchValue, iValue);
            iIndexExchValue = iValue;
            // A close of 0, as a missing tag gives, yields a change of 0; subtracting it would
            // show the whole value as the change.
            publish(iValue, iClose == 0 ? 0 : iValue - iClose, m_iToken == C_V_FOUR_DECIMAL_INDEX_TOKEN, iColor);
        }
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("processIndexInfoResponse"), QString::fromUtf8(e.what()));
        if (TavixCB *app = TavixCB::getInstance())
            app->displayPopup(MsgIndexResponseFailed, AlertsCB::ALERTYPE_INFO);
    }
}

void IndexTickerObjGCB::processIndexInfoTouchLineResponse(const QString &sMessage)
{
    // Every touchline of the session arrives here, the watch list's too: only a record of this
    // token on the index's own segment is the index.
    if (sMessage.isEmpty())
        return;
    try {
        const QString sToken = QString::number(m_iToken);
        const QString sSegment = QString::number(Utilities::getNormalMarketSegmentId(m_iMktSegID));
        for (QStringView response : responsesOf(sMessage)) {
            const QList<QStringView> fields = response.split(C::C_S_FIELD_DELIMITER);
            if (Utilities::FindValue(fields, C::C_V_TAG_SCRIPTOKEN) != sToken ||
                Utilities::FindValue(fields, C::C_V_TAG_MKTSEGID) != sSegment)
                continue;
            IndexDetails(wholeValue(fields, C::C_V_TAG_LTP), wholeValue(fields, C::C_V_TAG_CLOSEPRICE),
                         Utilities::FindValue(fields, C::C_V_TAG_DECIMALLOCATOR));
        }
    } catch (const std::exception &e) {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("processIndexInfoTouchLineResponse"),
                                   QString::fromUtf8(e.what()));
    }
}

void IndexTickerObjGCB::IndexDetails(qint64 iLTP, qint64 iClosePrice, const QString &sDecimalLocator)
{
    // Colour follows the previous value, the arrow the close: with close 1000, last 1050 and new
    // 1040, the colour is that of a fall, while the change is 40 and the arrow points up.
    const int iColor = tickDirection(iIndexExchValue, iLTP);
    iIndexExchValue = iLTP;
    publish(iLTP, iLTP - iClosePrice, sDecimalLocator == C_S_FOUR_DECIMAL_LOCATOR, iColor);
}

void IndexTickerObjGCB::publish(qint64 iValue, qint64 iChange, bool bFourDecimals, int iColor)
{
    // Digits are formatted without a sign and the sign is added below: -250 is converted as 250
    // and then gets "-". A change of 0 gets neither sign nor arrow.
    const QString sAbsChange = QString::number(std::abs(iChange));
    QString sValue;
    QString sChange;
    // This segment is tested first, so it uses four decimals whatever the flag says.
    if (m_iMktSegID == C::C_V_MAPPED_NCDEX_SPOT) {
        sValue = Utilities::ConvertToDecimal(QString::number(iValue), 4);
        sChange = Utilities::ConvertToDecimal(sAbsChange, 4);
    } else if (bFourDecimals) {
        sValue = Utilities::ConvertToDecimal(QString::number(std::abs(iValue)), 4);
        sChange = Utilities::ConvertToDecimal(sAbsChange, 4);
    } else {
        sValue = Utilities::ConvertIndexToDecimal(QString::number(iValue));
        sChange = Utilities::ConvertIndexToDecimal(sAbsChange);
    }
    int iArrow = 0;
    if (iChange < 0) {
        sChange.prepend(u'-');
        iArrow = -1;
    } else if (iChange > 0) {
        sChange.prepend(u'+');
        iArrow = 1;
    }
    setExchIndexInfo(sValue, sChange, iColor, iArrow);
}

void IndexTickerObjGCB::setExchIndexInfo(const QString &sValue, const QString &sChange, int iColor, int iArrow)
{
    strIndexExchValue = sValue;
    strIndexExchChange = sChange;
    iIndexExchColor = iColor;
    iIndexExchArrow = iArrow;
    // The object is filled completely before published goes out, because indexInfoChangeHandler()
    // reads colour and arrow back from it. A value of "104" and a change of "+4" give the text
    // "104(+4)".
    oIndexInfo.setStrIndexExchName(strIndexExchName);
    oIndexInfo.setStrExchangeName(strExchangeName);
    oIndexInfo.setStrIndexExchValue(sValue);
    oIndexInfo.setStrIndexExchChange(sChange);
    oIndexInfo.setStrIndexDataString(sValue + u'(' + sChange + u')');
    oIndexInfo.setIIndexExchColor(iColor);
    oIndexInfo.setIIndexExchArrow(iArrow);
    oIndexInfo.setBIndexExchDisplay(!sValue.isEmpty());
    m_sIndexDataText = oIndexInfo.strIndexDataString();
    emit labelsChanged();
    emit oIndexInfo.published();
    // Raised with the first value; later ones skip the signal while the flag stays set.
    if (!m_bIndexDataVisible) {
        m_bIndexDataVisible = true;
        emit indexDataVisibleChanged();
    }
}

void IndexTickerObjGCB::indexInfoChangeHandler()
{
    const int iColor = oIndexInfo.iIndexExchColor();
    // An unchanged value returns to the neutral colour, which is a different one when bIsChart is
    // set.
    if (iColor < 0)
        m_valueColor = C_COLOR_DOWN;
    else if (iColor > 0)
        m_valueColor = themeColour(C::SolidColor_ITOGreen);
    else
        m_valueColor = themeColour(bIsChart ? C::SolidColor_ITOValAlt : C::SolidColor_ITOVal);
    const int iArrow = oIndexInfo.iIndexExchArrow();
    const int iBucket = Constants::iconDensityForDpi(DPITestClass::screenDPI());
    const auto picture = [iBucket](const QString &s32, const QString &s48, const QString &s72, const QString &s114) {
        // A density other than 32, 48 or 72 takes the 114 picture.
        return iBucket == 32 ? s32 : iBucket == 48 ? s48 : iBucket == 72 ? s72 : s114;
    };
    if (iArrow < 0)
        m_sIndicatorSource = picture(C::Img_ArrowDown32, C::Img_ArrowDown48, C::Img_ArrowDown72, C::Img_ArrowDown114);
    else if (iArrow > 0)
        m_sIndicatorSource = picture(C::Img_ArrowUp32, C::Img_ArrowUp48, C::Img_ArrowUp72, C::Img_ArrowUp114);
    else
        m_sIndicatorSource = imgNullIndicator;
    emit appearanceChanged();
}
