/*
 * Builds the subscription requests for touchlines, indices and best-five depth and sends them on
 * the communicator's broadcast channel. The three builders share subscriptionRequest, which fixes
 * the two-row layout. Touchline calls also keep s_scripLists, the record per sender that lets an
 * incremental start skip an entry already subscribed; index and depth calls leave it alone. Starts
 * go out in any login mode, stops only while streaming. Touchline calls turn an exception into
 * false, whereas the others let it through.
 */
#include "bl/trading/MWProcess.h"

#include <stdexcept>

#include "bl/trading/TradingSession.h"
#include "bl/user/RequestText.h"
#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "common/GlobalRegistry.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"
#include "common/InitFirst.h"

const QString MWProcess::C_S_INDEX TAVIX_INIT_FIRST = QStringLiteral("Index");
const QString MWProcess::SENDER_MARKET_WATCH TAVIX_INIT_FIRST = QStringLiteral("MarketWatch");
const QString MWProcess::SENDER_INDEX_TICKER TAVIX_INIT_FIRST = QStringLiteral("IndexTicker");

namespace {

using C = Constants;

// Throws when there is no application link or communicator, so a normal return means the request
// was handed over. The local shared pointer keeps the communicator alive during the call.
void sendOnBroadcastChannel(const QString &sRequest)
{
    const ApplicationLink *app = ApplicationLink::installed();
    const std::shared_ptr<Communicator> comm = app ? app->communicator() : nullptr;
    if (!comm)
        throw std::runtime_error("no communicator");
    comm->sendBroadcastRequest(sRequest);
}

// Throws when nobody is logged in rather than answering false, since false would make the stop
// calls report success without sending.
bool isStreaming()
{
    const TradingSession &session = TradingSession::application();
    if (!session.isLoggedIn())
        throw std::runtime_error("no user logged in");
    return session.getLoginMode() == C::VAL_MODE_STREAMING;
}

// With tag 7 and value "22" this gives "7=22". The value is written as it stands, so it must not
// contain a delimiter.
QString field(int iTag, const QString &sValue)
{
    return QString::number(iTag) + C::C_S_NAMEVALUE_DELIMITER + sValue;
}

// A subscription request: the first row (the header, then `sFields`) with its length set, then
// "^^", an empty field and the two connections. The second row is not counted.
QString subscriptionRequest(const QString &sMessageCode, const QString &sFields, const QString &sQJProfileCon,
                            const QString &sKeltoFeedCon)
{
    const QString sFirstRow = RequestText::withHeader(sMessageCode).withLastDelimiter() + sFields;
    return Utilities::setMessageLength(sFirstRow) + C::C_S_ROW_DELIMITER + C::C_S_FIELD_DELIMITER +
           field(C::C_V_TAG_QJ_PROFILE_CON, sQJProfileCon) + C::C_S_FIELD_DELIMITER +
           field(C::C_V_TAG_KELTO_FEED_CON, sKeltoFeedCon);
}

// Ends with a field delimiter, so a caller can append the next field, or end the row here, without
// adding one.
QString sessionFields(int iOperation, const QString &sSessionToken)
{
    return field(C::C_V_TAG_OPERATIONTYPE, QString::number(iOperation)) + C::C_S_FIELD_DELIMITER +
           field(C::C_V_TAG_SESSIONID, sSessionToken) + C::C_S_FIELD_DELIMITER;
}

} // namespace

QList<std::pair<QString, QStringList>> MWProcess::s_scripLists;
// Defined after the list it is given, because the static members of one source file are
// initialised in the order of their definitions.
const bool MWProcess::bJoinedGlobalRegistry = TAVIX_JOIN(MWProcess::s_scripLists);

QString MWProcess::createTouchLineRequest(const QString &sTokenList, int iOperation, const QString &sSessionToken,
                                          const QString &sQJProfileCon, const QString &sKeltoFeedCon)
{
    return subscriptionRequest(C::C_V_MSGCODES_MULTIPLE_TOUCHLINE_REQUEST,
                               sTokenList + C::C_S_FIELD_DELIMITER + sessionFields(iOperation, sSessionToken), sQJProfileCon,
                               sKeltoFeedCon);
}

QString MWProcess::createIndexRequest(int iOperation, const QString &sSessionToken, const QString &sQJProfileCon,
                                      const QString &sKeltoFeedCon, const QString &sIndexToken)
{
    const QString sFields = field(C::C_V_TAG_MKTSEGID, QStringLiteral("-1")) + C::C_S_FIELD_DELIMITER +
                            sessionFields(iOperation, sSessionToken) + C_S_INDEX + C::C_S_NAMEVALUE_DELIMITER + sIndexToken +
                            C::C_S_FIELD_DELIMITER;
    // The index request alone ends with "|".
    return subscriptionRequest(C::C_V_MSGCODES_INDEXSUBSCRIPTION, sFields, sQJProfileCon, sKeltoFeedCon) +
           C::C_S_FIELD_DELIMITER;
}

bool MWProcess::sendTouchLineStartRequest(const QString &sTokenList, const QString &sSessionToken,
                                          const QString &sQJProfileCon, const QString &sKeltoFeedCon, bool bIncremental,
                                          const QString &sSender)
{
    try {
        if (bIncremental) {
            // The whole token list is compared with single recorded entries, so a list of several
            // entries joined by "|" never matches and is sent. The record is consulted only while
            // streaming, and an incremental start does not add to it.
            if (isStreaming() && isRecorded(sTokenList))
                return false;
        } else {
            // The list "1=1$7=22|1=1$7=34" is recorded as two entries, which is what lets a later
            // incremental call find either one. The record is written before the send and stays
            // written if the send throws.
            const QStringList entries = sTokenList.split(C::C_S_FIELD_DELIMITER);
            bool bReplaced = false;
            // A known sender's entries are replaced in place, so it keeps its position in the
            // record; the reference binding makes the assignment reach the stored list.
            for (auto &[sender, list] : s_scripLists) {
                if (sender == sSender) {
                    list = entries;
                    bReplaced = true;
                }
            }
            if (!bReplaced)
                s_scripLists.append({sSender, entries});
        }
        sendOnBroadcastChannel(
            createTouchLineRequest(sTokenList, C::VAL_START_BROADCAST, sSessionToken, sQJProfileCon, sKeltoFeedCon));
        return true;
    } catch (...) {
        Utilities::writeTrace(lcBl(), QStringLiteral("MWProcess"), QStringLiteral("sendTouchLineStartRequest"),
                              QStringLiteral("not sent"));
        return false;
    }
}

bool MWProcess::sendTouchLineStopRequest(const QString &sTokenList, const QString &sSessionToken,
                                         const QString &sQJProfileCon, const QString &sKeltoFeedCon, bool bIncremental,
                                         const QString &sSender)
{
    try {
        // Leaves before the record is touched, so outside streaming mode the recorded entries stay
        // as they are.
        if (!isStreaming())
            return true;
        if (bIncremental) {
            for (auto &[sender, list] : s_scripLists) {
                // removeOne tells whether it removed something, so the search ends at the first
                // sender that holds the entry.
                if (list.removeOne(sTokenList))
                    break;
            }
        } else {
            // Removes the sender's whole pair rather than emptying its list, so that ScripList
            // answers nullopt afterwards and not an empty list.
            s_scripLists.removeIf([&sSender](const auto &record) { return record.first == sSender; });
        }
        sendOnBroadcastChannel(
            createTouchLineRequest(sTokenList, C::VAL_STOP_BROADCAST, sSessionToken, sQJProfileCon, sKeltoFeedCon));
        return true;
    } catch (...) {
        Utilities::writeTrace(lcBl(), QStringLiteral("MWProcess"), QStringLiteral("sendTouchLineStopRequest"),
                              QStringLiteral("not sent"));
        return false;
    }
}

// Does not ask for the login mode, unlike the stop. The result is true whenever the call returns,
// as a failure leaves as an exception.
bool MWProcess::sendIndexStartRequest(const QString &sSessionToken, const QString &sQJProfileCon,
                                      const QString &sKeltoFeedCon, const QString &sIndexToken)
{
    sendOnBroadcastChannel(
        createIndexRequest(C::VAL_START_BROADCAST, sSessionToken, sQJProfileCon, sKeltoFeedCon, sIndexToken));
    return true;
}

bool MWProcess::sendIndexStopRequest(const QString &sSessionToken, const QString &sQJProfileCon,
                                     const QString &sKeltoFeedCon, const QString &sIndexToken)
{
    // Outside streaming mode the answer is true with nothing sent, but without a logged-in user
    // the mode test itself throws.
    if (isStreaming())
        sendOnBroadcastChannel(
            createIndexRequest(C::VAL_STOP_BROADCAST, sSessionToken, sQJProfileCon, sKeltoFeedCon, sIndexToken));
    return true;
}

// Returns a copy, so the caller can keep it while later starts and stops change the record.
std::optional<QStringList> MWProcess::ScripList(const QString &sSender)
{
    for (const auto &[sender, list] : s_scripLists) {
        if (sender == sSender)
            return list;
    }
    return std::nullopt;
}

bool MWProcess::isRecorded(const QString &sEntry)
{
    for (const auto &[sender, list] : s_scripLists) {
        if (list.contains(sEntry))
            return true;
    }
    return false;
}

// Only the record is emptied; no stop request goes out for the entries it held.
void MWProcess::clearScripList()
{
    s_scripLists.clear();
}

// Segment and token go in as separate fields, so one request covers exactly one instrument, unlike
// the token list of a touchline request.
QString BestFiveBL::createBest5Request(int iMarketSegmentId, int iTokenNo, int iOperation, const QString &sSessionToken,
                                       const QString &sQJProfileCon, const QString &sKeltoFeedCon)
{
    const QString sFields = field(C::C_V_TAG_MKTSEGID, QString::number(iMarketSegmentId)) + C::C_S_FIELD_DELIMITER +
                            field(C::C_V_TAG_SCRIPTOKEN, QString::number(iTokenNo)) + C::C_S_FIELD_DELIMITER +
                            sessionFields(iOperation, sSessionToken);
    return subscriptionRequest(C::C_V_MSGCODES_BESTFIVE_REQUEST, sFields, sQJProfileCon, sKeltoFeedCon);
}

bool BestFiveBL::startBest5Broadcast(int iMarketSegmentId, int iTokenNo, const QString &sSessionToken,
                                     const QString &sQJProfileCon, const QString &sKeltoFeedCon)
{
    sendOnBroadcastChannel(
        createBest5Request(iMarketSegmentId, iTokenNo, C::VAL_START_BROADCAST, sSessionToken, sQJProfileCon, sKeltoFeedCon));
    return true;
}

bool BestFiveBL::stopBest5Broadcast(int iMarketSegmentId, int iTokenNo, const QString &sSessionToken,
                                    const QString &sQJProfileCon, const QString &sKeltoFeedCon)
{
    // As with the index stop, the mode test comes first and throws when nobody is logged in.
    if (isStreaming())
        sendOnBroadcastChannel(createBest5Request(iMarketSegmentId, iTokenNo, C::VAL_STOP_BROADCAST, sSessionToken,
                                                  sQJProfileCon, sKeltoFeedCon));
    return true;
}
