/*
 * Builds the text requests for reports, alerts, the event scanner, help files, charts, market
 * rankings and position conversion, and sends them. The create functions turn their arguments into
 * a request text and send nothing; the matching get and send functions pass that text to the
 * communicator together with the caller's callbacks. Most requests go over HTTP through send, the
 * rankings go out as broadcast requests, and a position conversion chooses its channel by login
 * mode. Errors while building or sending reach the caller as exceptions, except in the calls that
 * use sendQuietly, which trace them. The class keeps no reply itself.
 */
#include "bl/trading/ReportsBL.h"

#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "bl/trading/TradingSession.h"
#include "bl/user/RequestText.h"
#include "bl/user/SessionLink.h"
#include "bl/user/User.h"
#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/ReplyCode.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"

namespace {

using C = Constants;

// Class name given to the trace calls, so that an entry can be found by class and operation.
const QString kClassName = QStringLiteral("ReportsBL");
// These fields are named by a word, where most others have a numeric tag. The word itself goes
// into the request, so changing the text changes what is sent.
const QString kPeriodicity = QStringLiteral("Periodicity");
const QString kPosition = QStringLiteral("Position");
const QString kFromDate = QStringLiteral("FromDate");
const QString kToDate = QStringLiteral("ToDate");
const QString kHours = QStringLiteral("Hours");
// Sent as a bare word without a tag; it is the one difference between the two help file requests.
const QString kHelpFileMobile = QStringLiteral("TAVIXMOBILE");
const QString kHelpFileTablet = QStringLiteral("TAVIXTABLET");
const QString kImage = QStringLiteral("Image");
const QString kScripDesc = QStringLiteral("ScripDesc");
// Fixed filter for both ranking requests: values from 0 to 9999999 and ten records. Callers have
// no parameter to change it.
const QString kMinValue = QStringLiteral("0");
const QString kMaxValue = QStringLiteral("9999999");
const QString kNoOfRecords = QStringLiteral("10");
const QString kFailedToSend = QStringLiteral("Failed to send request.");

const QString &managerVersion()
{
    return C::strManagerVersion;
}

// Fields after the common report header, separated by "|", the last left unclosed.
QString trailingFields(std::initializer_list<std::pair<QString, QString>> aFields)
{
    // Pairs are written in the order given. For Periodicity and 3 the result is the word, the
    // name-value delimiter and 3.
    QStringList texts;
    for (const auto &[sTag, sValue] : aFields)
        texts.append(sTag + C::C_S_NAMEVALUE_DELIMITER + sValue);
    // The join sets delimiters just between the pairs, so one pair has none. The header in front
    // has to end with its own delimiter for the two parts to connect.
    return texts.join(C::C_S_FIELD_DELIMITER);
}

Communicator &applicationCommunicator()
{
    const ApplicationLink *app = ApplicationLink::installed();
    // No application and an application without a communicator end in the same null, so one test
    // covers both.
    const std::shared_ptr<Communicator> comm = app ? app->communicator() : nullptr;
    if (!comm)
        throw std::logic_error("no communicator");
    // The application holds it.
    return *comm;
}

// A web-server request that ends with a field of its own: the bare word after the code field.
QString withBareWord(const QString &sMessageCode, const QString &sWord)
{
    // The code field is closed with its delimiter, so that the word begins a field of its own
    // instead of running into the code.
    return RequestText::withCodeField(sMessageCode).withLastDelimiter() + sWord;
}

QString joinedSegments(const QList<int> &aSegments)
{
    QStringList texts;
    texts.reserve(aSegments.size());
    for (const int iSegment : aSegments)
        texts.append(QString::number(iSegment));
    // Segments 1, 3 and 5 become the three numbers with the record delimiter between them. An
    // empty list gives an empty text.
    return texts.join(C::C_S_RECORD_DELIMITER);
}

bool allowsAdxOrDfmCash(const QList<int> &aSegments)
{
    for (const int iSegment : aSegments) {
        // One of the two segments is enough, and the search stops at the first hit, so having both
        // makes no difference to the caller.
        if (iSegment == C::C_V_MAPPED_ADX_CASH || iSegment == C::C_V_MAPPED_DFM_CASH)
            return true;
    }
    return false;
}

// The four request-header fields and the broadcast fields shared by 157 and 159.
QString broadcastRankingRequest(const QString &sMessageCode, const QString &sSessionToken, int iRequestType, int iSegment,
                                int iMarketType, const QString &sSeries)
{
    // Both rankings differ just in the message code and in the meaning of the request type, so a
    // change to the field order here changes both.
    const QString sText = RequestText::withHeader(sMessageCode)
                              .field(C::C_V_TAG_SESSIONID, sSessionToken)
                              .field(C::C_V_TAG_BCASTREQTYPE, iRequestType)
                              .field(C::C_V_TAG_MKTSEGID, iSegment)
                              .field(C::C_V_TAG_MARKETTYPE, iMarketType)
                              .field(C::C_V_TAG_SERIES, sSeries)
                              .field(C::C_V_TAG_MINVALUE, kMinValue)
                              .field(C::C_V_TAG_MAXVALUE, kMaxValue)
                              .field(C::C_V_TAG_NOOFRECORDS, kNoOfRecords)
                              .withoutLastDelimiter();
    // Comes last because the text must be complete before its length is set; a field added
    // afterwards would not be counted.
    return Utilities::setMessageLength(sText);
}

// Takes the message code instead of the request, so that a caller has no need to hand over the
// full text.
void traceFailure(const QString &sOperation, const QString &sMessageCode)
{
    // The request carries the session token and connections: only the operation and code go out.
    Utilities::writeTrace(lcBl(), kClassName, sOperation, QStringLiteral("request %1 not sent").arg(sMessageCode));
}

} // namespace

// ---------------------------------------------------------------- common report header

QString ReportsBL::generateReportsRequest(const QString &sMessageCode, const QString &sUserId, const QString &sGroupId,
                                          const QString &sUserCode, const QString &sGroupCode, const QString &sSessionToken,
                                          const QString &sProfileDBCon, const QString &sManagerCon,
                                          const QString &sRMSQueuePath, const QString &sFeedCon,
                                          const std::optional<QList<int>> &aAllowedSegments)
{
    // Fields go out in a fixed order, and reports that don't need one pass an empty text instead
    // of leaving the field out. The order stays the same for each report this way, whatever values
    // it has.
    RequestText request = RequestText::withCodeField(sMessageCode);
    request.field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_USERCODE, sUserCode)
        .field(C::C_S_GROUP_CODE, sGroupCode)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
        .field(C::C_V_TAG_RMSQ_PATH, sRMSQueuePath)
        .field(C::C_V_TAG_KELTO_FEED_CON, sFeedCon)
        .field(C::C_V_MSGCODES_MANAGER_VERSION, managerVersion());
    // No list at all and an empty list are different cases. Without a list the text ends with a
    // delimiter, so more fields can be appended directly; with one, even an empty one, the segment
    // field is written and closes the text.
    if (!aAllowedSegments)
        return request.withLastDelimiter();
    // The text ends without a delimiter here, so a caller that wanted to add fields would first
    // have to write one.
    return request.field(C::C_V_TAG_EXCHG_ALLOWED, joinedSegments(*aAllowedSegments)).withoutLastDelimiter();
}

QString ReportsBL::createPeriodicitesRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                             const QString &sProfileDBCon, const QString &sManagerCon)
{
    // The empty arguments are, in order, the user code, the group code, the queue path and the
    // feed connection. They are texts of one type, so their position alone decides which field
    // stays empty.
    return generateReportsRequest(C::C_V_MSGCODES_PERIODICITY, sUserId, sGroupId, {}, {}, sSessionToken, sProfileDBCon,
                                  sManagerCon, {}, {});
}

QString ReportsBL::createFundsViewRequest(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                                          const QString &sGroupCode, const QString &sSessionToken, int iPeriodicity,
                                          const QString &sProfileDBCon, const QString &sManagerCon,
                                          const QString &sRMSQueuePath)
{
    // No segment list is passed, so the header ends with a delimiter and the periodicity field can
    // follow straight on.
    return generateReportsRequest(C::C_V_MSGCODES_FUNDS, sUserId, sGroupId, sUserCode, sGroupCode, sSessionToken,
                                  sProfileDBCon, sManagerCon, sRMSQueuePath, {}) +
           trailingFields({{kPeriodicity, QString::number(iPeriodicity)}});
}

QString ReportsBL::createNetPositionRequest(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                                            const QString &sGroupCode, const QString &sSessionToken, int iPositionKind,
                                            const QString &sProductCode, const QString &sProfileDBCon,
                                            const QString &sManagerCon, const QString &sRMSQueuePath,
                                            const QString &sFeedCon)
{
    // The feed connection goes last; its header field stays empty.
    return generateReportsRequest(C::C_V_MSGCODES_NETPOSITION, sUserId, sGroupId, sUserCode, sGroupCode, sSessionToken,
                                  sProfileDBCon, sManagerCon, sRMSQueuePath, {}) +
           trailingFields({{QString::number(C::C_V_TAG_PRODUCTTYPE), sProductCode},
                           {kPosition, QString::number(iPositionKind)},
                           {QString::number(C::C_V_TAG_KELTO_FEED_CON), sFeedCon}});
}

QString ReportsBL::createStockViewRequest(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                                          const QString &sGroupCode, const QString &sSessionToken,
                                          const QString &sProfileDBCon, const QString &sManagerCon,
                                          const QString &sRMSQueuePath, const QString &sFeedCon,
                                          const QList<int> &aAllowedSegments)
{
    // The one report that passes a segment list to the header. It goes in even when it is empty,
    // and the request then ends with an empty segment field.
    return generateReportsRequest(C::C_V_MSGCODES_STOCKVIEW, sUserId, sGroupId, sUserCode, sGroupCode, sSessionToken,
                                  sProfileDBCon, sManagerCon, sRMSQueuePath, sFeedCon, aAllowedSegments);
}

QString ReportsBL::createOrderMessageRequest(const QString &sUserId, const QString &sUserCode, const QString &sSessionToken,
                                             const QString &sProfileDBCon, const QString &sManagerCon,
                                             const QList<int> &aAllowedSegments)
{
    // Asks by user id and user code; group id and group code stay empty, as do the queue path and
    // the feed connection.
    QString sText = generateReportsRequest(C::C_V_MSGCODES_ORDER_MSG, sUserId, {}, sUserCode, {}, sSessionToken,
                                           sProfileDBCon, sManagerCon, {}, {});
    // The flag is written after an empty field, at most once.
    if (allowsAdxOrDfmCash(aAllowedSegments))
        sText +=
            C::C_S_FIELD_DELIMITER + QString::number(C::C_V_TAG_BOOL) + C::C_S_NAMEVALUE_DELIMITER + QStringLiteral("1");
    // Without the flag the text still ends with the header's delimiter; with it, the text ends on
    // the 1.
    return sText;
}

QString ReportsBL::createTradeHistoryRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                             int iSegment, const QString &sFromDate, const QString &sToDate,
                                             const QString &sProfileDBCon, const QString &sManagerCon)
{
    // The segment is named by its numeric tag and the two dates by words. The dates are passed on
    // as given: neither their format nor their order is checked here.
    return generateReportsRequest(C::C_V_MSGCODES_TRADE_HISTORY, sUserId, sGroupId, {}, {}, sSessionToken, sProfileDBCon,
                                  sManagerCon, {}, {}) +
           trailingFields({{QString::number(C::C_V_TAG_MKTSEGID), QString::number(iSegment)},
                           {kFromDate, sFromDate},
                           {kToDate, sToDate}});
}

QString ReportsBL::createBrokerMessageRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                              const QString &sProfileDBCon, const QString &sManagerCon)
{
    // The same fields as the periodicities request; the message code alone tells the two apart.
    return generateReportsRequest(C::C_V_MSGCODES_BROKER_MSG, sUserId, sGroupId, {}, {}, sSessionToken, sProfileDBCon,
                                  sManagerCon, {}, {});
}

QString ReportsBL::getLimitsSet(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                                const QString &sGroupCode, const QString &sSessionToken, const QString &sProfileDBCon,
                                const QString &sManagerCon, const QString &sRMSQueuePath)
{
    // Fills the same header fields as the funds view but adds nothing after them, so this text
    // ends with a delimiter. It builds the request and sends nothing, despite being named like the
    // sending functions.
    return generateReportsRequest(C::C_V_MSGCODES_LIMITS, sUserId, sGroupId, sUserCode, sGroupCode, sSessionToken,
                                  sProfileDBCon, sManagerCon, sRMSQueuePath, {});
}

void ReportsBL::getPeriodicites(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                const QString &sProfileDBCon, const QString &sManagerCon, ResultCallback onResult,
                                FailureCallback onFailure)
{
    // The request is built before send is entered, so an exception from building it reaches the
    // caller and no callback is called. The same holds for the other functions that hand a
    // finished text to send.
    send(QStringLiteral("getPeriodicites"),
         createPeriodicitesRequest(sUserId, sGroupId, sSessionToken, sProfileDBCon, sManagerCon), std::move(onResult),
         std::move(onFailure));
}

void ReportsBL::getFundsView(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                             const QString &sGroupCode, const QString &sSessionToken, int iPeriodicity,
                             const QString &sProfileDBCon, const QString &sManagerCon, const QString &sRMSQueuePath,
                             ResultCallback onResult, FailureCallback onFailure)
{
    // The operation name is used for the trace alone and has no effect on the request.
    send(QStringLiteral("getFundsView"),
         createFundsViewRequest(sUserId, sGroupId, sUserCode, sGroupCode, sSessionToken, iPeriodicity, sProfileDBCon,
                                sManagerCon, sRMSQueuePath),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::getNetPosition(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                               const QString &sGroupCode, const QString &sSessionToken, int iPositionKind,
                               const QString &sProductCode, const QString &sProfileDBCon, const QString &sManagerCon,
                               const QString &sRMSQueuePath, const QString &sFeedCon, ResultCallback onResult,
                               FailureCallback onFailure)
{
    // The product code and the position kind change places on the way: the parameters take the
    // kind first, while the request writes the product first.
    send(QStringLiteral("getNetPosition"),
         createNetPositionRequest(sUserId, sGroupId, sUserCode, sGroupCode, sSessionToken, iPositionKind, sProductCode,
                                  sProfileDBCon, sManagerCon, sRMSQueuePath, sFeedCon),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::getStockView(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                             const QString &sGroupCode, const QString &sSessionToken, const QString &sProfileDBCon,
                             const QString &sManagerCon, const QString &sRMSQueuePath, const QString &sFeedCon,
                             const QList<int> &aAllowedSegments, ResultCallback onResult, FailureCallback onFailure)
{
    // The allowed segments come from the caller here, whereas getOrderMessage takes them from the
    // logged-in user.
    send(QStringLiteral("getStockView"),
         createStockViewRequest(sUserId, sGroupId, sUserCode, sGroupCode, sSessionToken, sProfileDBCon, sManagerCon,
                                sRMSQueuePath, sFeedCon, aAllowedSegments),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::getOrderMessage(const QString &sUserId, const QString &sUserCode, const QString &sSessionToken,
                                const QString &sProfileDBCon, const QString &sManagerCon, ResultCallback onResult,
                                FailureCallback onFailure)
{
    // Needs a logged-in user, because the allowed segments that decide on the extra flag are read
    // from it. Without one loggedInUser throws and nothing is sent, even though the ids and the
    // token are passed in.
    send(QStringLiteral("getOrderMessage"),
         createOrderMessageRequest(sUserId, sUserCode, sSessionToken, sProfileDBCon, sManagerCon,
                                   loggedInUser().getExchangeAllowed()),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::getTradeHistory(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken, int iSegment,
                                const QString &sFromDate, const QString &sToDate, const QString &sProfileDBCon,
                                const QString &sManagerCon, ResultCallback onResult, FailureCallback onFailure)
{
    // The dates are two neighbouring texts of the same type, so swapping them would compile and
    // ask for a reversed period.
    send(QStringLiteral("getTradeHistory"),
         createTradeHistoryRequest(sUserId, sGroupId, sSessionToken, iSegment, sFromDate, sToDate, sProfileDBCon,
                                   sManagerCon),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::getBrokerMessage(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                 const QString &sProfileDBCon, const QString &sManagerCon, ResultCallback onResult,
                                 FailureCallback onFailure)
{
    send(QStringLiteral("getBrokerMessage"),
         createBrokerMessageRequest(sUserId, sGroupId, sSessionToken, sProfileDBCon, sManagerCon), std::move(onResult),
         std::move(onFailure));
}

// ---------------------------------------------------------------- without a header

QString ReportsBL::createExchangeMessageRequest(const QString &sSessionToken, int iSegment, const QString &sHours,
                                                const QString &sProfileDBCon)
{
    // Starts from the code field alone, without the common report header: no user, group or
    // manager version is sent. The hours are passed as text and not checked.
    return RequestText::withCodeField(C::C_V_MSGCODES_EXCHANGE_MSG)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_MKTSEGID, iSegment)
        .field(kHours, sHours)
        .withoutLastDelimiter();
}

QString ReportsBL::createMemberShipDetailsRequest()
{
    // Consists of the message code alone. It carries no session token, which is what allows
    // getMemberShipDetails to send it before a login.
    return RequestText::withCodeField(C::C_V_MSGCODES_MEMBERSHIP_DETAILS).withoutLastDelimiter();
}

QString ReportsBL::createExchangeTimingsRequest()
{
    // Like the membership request, just a code without a session token, as it too is sent before
    // login.
    return RequestText::withCodeField(C::C_V_MSGCODES_EXCHANGE_TIMINGS).withoutLastDelimiter();
}

QString ReportsBL::createLinksValuesRequest()
{
    // Also a code on its own; a field that depends on the session could not be filled at the time
    // this is sent.
    return RequestText::withCodeField(C::C_V_MSGCODES_LINKS).withoutLastDelimiter();
}

QString ReportsBL::createAlertSignDetailsRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                                 const QString &sManagerCon)
{
    // Identifies the session and the two connections but not the user, unlike the other alert
    // requests, which add at least the user code.
    return RequestText::withCodeField(C::C_V_MSGCODES_GET_ALERT_SIGN_REQUEST)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
        .withoutLastDelimiter();
}

QString ReportsBL::createSetAlertRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                         const QString &sManagerCon, const QString &sSegment, const QString &sToken,
                                         const QString &sFirstParameter, const QString &sSecondParameter,
                                         const QString &sOperator, const QString &sAlertValue, const QString &sAlertMode,
                                         const QString &sDecimalLocator, const QString &sValidity, const QString &sRemark,
                                         const QString &sUserId, const QString &sUserCode)
{
    // The alert's numbers arrive as texts and go out unchanged: value, decimal locator and
    // validity are neither converted nor checked here. An empty argument doesn't stop the request.
    return RequestText::withCodeField(C::C_V_MSGCODES_SET_ALERTS_DATA_REQUEST)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
        .field(C::C_V_TAG_MKTSEGID, sSegment)
        .field(C::C_V_TAG_SCRIPTOKEN, sToken)
        .field(C::C_V_TAG_PARAM1, sFirstParameter)
        .field(C::C_V_TAG_PARAM2, sSecondParameter)
        .field(C::C_V_TAG_OPERATOR, sOperator)
        .field(C::C_V_TAG_ALERT_VALUE, sAlertValue)
        .field(C::C_V_TAG_ALERT_MODE, sAlertMode)
        .field(C::C_V_TAG_DECIMALLOCATOR, sDecimalLocator)
        .field(C::C_V_TAG_VALIDITY, sValidity)
        .field(C::C_V_TAG_ALERTREMARK, sRemark)
        .field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_USERCODE, sUserCode)
        .field(C::C_V_MSGCODES_MANAGER_VERSION, managerVersion())
        .withoutLastDelimiter();
}

QString ReportsBL::createAlertsPendingRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                              const QString &sManagerCon, const QString &sUserCode)
{
    // Selects by user code alone. createAlertLogsRequest starts with the same fields and then adds
    // user id and group id.
    return RequestText::withCodeField(C::C_V_MSGCODES_GET_ALERTS_DATA_REQUEST)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
        .field(C::C_V_TAG_USERCODE, sUserCode)
        .withoutLastDelimiter();
}

QString ReportsBL::createDeleteAlertRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                            const QString &sManagerCon, const QString &sUserCode, const QString &sSegment,
                                            const QString &sToken, const QString &sAlertNumber)
{
    // The alert is named by segment, token and alert number together, in addition to the user
    // code; all of them are texts taken over as given.
    return RequestText::withCodeField(C::C_V_MSGCODES_DELETE_ALERTS_DATA_REQUEST)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
        .field(C::C_V_TAG_USERCODE, sUserCode)
        .field(C::C_V_TAG_MKTSEGID, sSegment)
        .field(C::C_V_TAG_SCRIPTOKEN, sToken)
        .field(C::C_V_TAG_ALERT_NUMBER, sAlertNumber)
        .withoutLastDelimiter();
}

QString ReportsBL::createAlertLogsRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                          const QString &sManagerCon, const QString &sUserCode, const QString &sUserId,
                                          const QString &sGroupId)
{
    // User code, user id and group id follow each other as texts of the same type, and this order
    // differs from the common report header, which begins with user id and group id.
    return RequestText::withCodeField(C::C_V_MSGCODES_GET_ALERTS_LOGS_DATA_REQUEST)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
        .field(C::C_V_TAG_USERCODE, sUserCode)
        .field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .withoutLastDelimiter();
}

QString ReportsBL::createGetBannedScripUserConfigRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                                         const QString &sUserId, const QString &sGroupId)
{
    // The user and group stand before the session fields here, the reverse of the alert requests.
    // The save request keeps the same order, with the status in between.
    return RequestText::withCodeField(C::C_V_MSGCODES_GET_BANNED_SCRIP_USERCONFIG_STATUS)
        .field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .withoutLastDelimiter();
}

QString ReportsBL::createSaveBannedScripUserConfigRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                                          const QString &sUserId, const QString &sGroupId,
                                                          const QString &sStatus)
{
    // The status goes out as the caller wrote it, under the boolean tag; this function doesn't
    // test whether it is a valid value.
    return RequestText::withCodeField(C::C_V_MSGCODES_SAVE_BANNED_SCRIP_USERCONFIG_STATUS)
        .field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_BOOL, sStatus)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .withoutLastDelimiter();
}

QString ReportsBL::createPurchasePowerRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                              const QString &sUserId, const QString &sManagerCon)
{
    // The manager connection is written before the profile connection, the other way round from
    // the alert requests. The parameters have yet another order, so check each name when changing
    // this list.
    return RequestText::withCodeField(C::C_V_MSGCODES_GET_PURCHASE_POWER)
        .field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .withoutLastDelimiter();
}

QString ReportsBL::createGetEventScannerConditionsRequest(const User &oUser)
{
    // The identity, token and connections are taken from the user object, so they belong to one
    // user and can't be mixed by a caller. No group id is sent, in contrast to the set and stop
    // requests.
    return RequestText::withCodeField(C::C_V_MSGCODES_GET_EVENT_SCANNER_CONDITIONS)
        .field(C::C_V_MSGCODES_MANAGER_VERSION, managerVersion())
        .field(C::C_V_TAG_USERCODE, oUser.getUserCode())
        .field(C::C_V_TAG_USERID, oUser.getUserId())
        .field(C::C_V_TAG_SESSIONID, oUser.getQJToken())
        .field(C::C_V_TAG_QJ_PROFILE_CON, oUser.getUserInfo().getQJProfileDBConString())
        .field(C::C_V_TAG_KELTO_MANAGER_CON, oUser.getUserInfo().getOMConString())
        .withoutLastDelimiter();
}

namespace {

// The fields that the set and stop requests of the event scanner share.
RequestText eventScannerRequest(const QString &sMessageCode, const User &oUser)
{
    // Returns the builder and not a finished text, because the callers need different endings:
    // setting appends the conditions after a delimiter, stopping ends right here.
    RequestText request = RequestText::withCodeField(sMessageCode);
    request.field(C::C_V_MSGCODES_MANAGER_VERSION, managerVersion())
        .field(C::C_V_TAG_USERCODE, oUser.getUserCode())
        .field(C::C_V_TAG_USERID, oUser.getUserId())
        .field(C::C_V_TAG_GROUPID, oUser.getGroupId())
        .field(C::C_V_TAG_SESSIONID, oUser.getQJToken())
        .field(C::C_V_TAG_QJ_PROFILE_CON, oUser.getUserInfo().getQJProfileDBConString())
        .field(C::C_V_TAG_KELTO_MANAGER_CON, oUser.getUserInfo().getOMConString());
    return request;
}

} // namespace

// Keeps the closing delimiter so that the conditions can follow as further fields. They are
// appended unread, so the caller has to supply them with tags and delimiters already in place; an
// empty text leaves the request ending with the delimiter.
QString ReportsBL::createSetEventScannerConditionsRequest(const User &oUser, const QString &sConditions)
{
    // The conditions carry their own fields.
    return eventScannerRequest(C::C_V_MSGCODES_SET_EVENT_SCANNER_CONDITIONS, oUser).withLastDelimiter() + sConditions;
}

QString ReportsBL::createStopEventScannerConditionsRequest(const User &oUser)
{
    // Sends the shared fields and nothing else: no single condition is named.
    return eventScannerRequest(C::C_V_MSGCODES_STOP_EVENT_SCANNER_CONDITIONS, oUser).withoutLastDelimiter();
}

QString ReportsBL::createDravoAlertLogsRequest(const User &oUser)
{
    // The same fields as the request for the scanner conditions, but without the manager version.
    return RequestText::withCodeField(C::C_V_MSGCODES_GET_EVENT_SCANNER_LOGS)
        .field(C::C_V_TAG_USERCODE, oUser.getUserCode())
        .field(C::C_V_TAG_USERID, oUser.getUserId())
        .field(C::C_V_TAG_SESSIONID, oUser.getQJToken())
        .field(C::C_V_TAG_QJ_PROFILE_CON, oUser.getUserInfo().getQJProfileDBConString())
        .field(C::C_V_TAG_KELTO_MANAGER_CON, oUser.getUserInfo().getOMConString())
        .withoutLastDelimiter();
}

QString ReportsBL::createHelpFileURLMRequest()
{
    // Differs from the tablet request just in the word after the code.
    return withBareWord(C::C_V_MSGCODES_GET_HELP_FILE, kHelpFileMobile);
}

QString ReportsBL::createHelpFileURLTRequest()
{
    return withBareWord(C::C_V_MSGCODES_GET_HELP_FILE, kHelpFileTablet);
}

QString ReportsBL::getChartURL(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sToken,
                               const QString &sSegment, const QString &sVolume, const QString &sPeriod,
                               const QString &sDataBar, const QString &sWidth, const QString &sHeight, const QString &sSMA,
                               const QString &sSMABar, const QString &sDescription)
{
    // The first fields have numeric tags, the chart settings are named by words. The numbers
    // arrive as texts and are not checked. The delimiter after the last field is kept, so that the
    // description begins a new field; it must stay at the end because it is added outside the
    // builder.
    return RequestText::withCodeField(C::C_V_MSGCODES_CHARTS)
               .field(C::C_V_TAG_SESSIONID, sSessionToken)
               .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
               .field(C::C_V_TAG_SCRIPTOKEN, sToken)
               .field(C::C_V_TAG_MKTSEGID, sSegment)
               .field(C::C_V_TAG_VOLUME, sVolume)
               .field(u"Period", sPeriod)
               .field(u"DataBar", sDataBar)
               .field(u"Width", sWidth)
               .field(u"Height", sHeight)
               .field(u"SMA", sSMA)
               .field(u"SMABar", sSMABar)
               .withLastDelimiter() +
           kScripDesc + sDescription;
}

QString ReportsBL::deleteChartImage(const QString &sImageName)
{
    // Only the image name is sent; no session token goes with it. As with getChartURL, the text is
    // returned and the sending is left to the caller.
    return RequestText::withCodeField(C::C_V_MSGCODES_DELETE_CHARTS).field(kImage, sImageName).withoutLastDelimiter();
}

void ReportsBL::getExchangeMessage(const QString &sSessionToken, int iSegment, const QString &sHours,
                                   const QString &sProfileDBCon, ResultCallback onResult, FailureCallback onFailure)
{
    // Passes the segment as a number and the hours as text, the forms in which the request builder
    // takes them.
    send(QStringLiteral("getExchangeMessage"), createExchangeMessageRequest(sSessionToken, iSegment, sHours, sProfileDBCon),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::getMemberShipDetails(ResultCallback onResult, FailureCallback onFailure)
{
    // Goes through sendBeforeLogin and not send, since send throws when the application has no
    // communicator yet.
    sendBeforeLogin(createMemberShipDetailsRequest(), std::move(onResult), std::move(onFailure));
}

void ReportsBL::getExchangeTimings(ResultCallback onResult, FailureCallback onFailure)
{
    // Uses the same path as the membership details, so it too works without a logged-in user.
    sendBeforeLogin(createExchangeTimingsRequest(), std::move(onResult), std::move(onFailure));
}

void ReportsBL::getLinksValues(ResultCallback onResult, FailureCallback onFailure)
{
    // The third request on the path before login. It reads nothing from the session, so it may be
    // called at the same early stage as the other two.
    sendBeforeLogin(createLinksValuesRequest(), std::move(onResult), std::move(onFailure));
}

void ReportsBL::getAlertSignDetails(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                                    ResultCallback onResult, FailureCallback onFailure)
{
    // Session token, profile connection and manager connection keep this order through the alert
    // functions, both in the parameters and in the request.
    send(QStringLiteral("getAlertSignDetails"), createAlertSignDetailsRequest(sSessionToken, sProfileDBCon, sManagerCon),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::sendSetAlertRequest(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                                    const QString &sSegment, const QString &sToken, const QString &sFirstParameter,
                                    const QString &sSecondParameter, const QString &sOperator, const QString &sAlertValue,
                                    const QString &sAlertMode, const QString &sDecimalLocator, const QString &sValidity,
                                    const QString &sRemark, const QString &sUserId, const QString &sUserCode,
                                    ResultCallback onResult, FailureCallback onFailure)
{
    // The arguments are texts of the same type in a long row, so the compiler can't notice two
    // that are swapped. They must keep the order of createSetAlertRequest, where user id and user
    // code come last.
    send(QStringLiteral("sendSetAlertRequest"),
         createSetAlertRequest(sSessionToken, sProfileDBCon, sManagerCon, sSegment, sToken, sFirstParameter,
                               sSecondParameter, sOperator, sAlertValue, sAlertMode, sDecimalLocator, sValidity, sRemark,
                               sUserId, sUserCode),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::getAlertsPendingRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                        const QString &sManagerCon, const QString &sUserCode, ResultCallback onResult,
                                        FailureCallback onFailure)
{
    // Exceptions pass through to the caller; the failure callback is not called for an error
    // raised before the communicator takes the request.
    send(QStringLiteral("getAlertsPendingRequest"),
         createAlertsPendingRequest(sSessionToken, sProfileDBCon, sManagerCon, sUserCode), std::move(onResult),
         std::move(onFailure));
}

void ReportsBL::sendDeleteAlertRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                       const QString &sManagerCon, const QString &sUserCode, const QString &sSegment,
                                       const QString &sToken, const QString &sAlertNumber, ResultCallback onResult,
                                       FailureCallback onFailure)
{
    // Takes the user code before segment, token and alert number, whereas sendSetAlertRequest has
    // the user code at the very end.
    send(QStringLiteral("sendDeleteAlertRequest"),
         createDeleteAlertRequest(sSessionToken, sProfileDBCon, sManagerCon, sUserCode, sSegment, sToken, sAlertNumber),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::getAlertLogs(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                             const QString &sUserCode, const QString &sUserId, const QString &sGroupId,
                             ResultCallback onResult, FailureCallback onFailure)
{
    // The user code precedes the user id here; in sendSetAlertRequest the id comes first.
    send(QStringLiteral("getAlertLogs"),
         createAlertLogsRequest(sSessionToken, sProfileDBCon, sManagerCon, sUserCode, sUserId, sGroupId),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::GetBannedScripUserConfig(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sUserId,
                                         const QString &sGroupId, ResultCallback onResult, FailureCallback onFailure)
{
    // Hands over a function that writes the request, not the text itself, so that an error in
    // writing it is also caught by sendQuietly. Capturing by reference is possible because the
    // function is called before sendQuietly returns.
    sendQuietly(
        QStringLiteral("GetBannedScripUserConfig"), C::C_V_MSGCODES_GET_BANNED_SCRIP_USERCONFIG_STATUS,
        [&] { return createGetBannedScripUserConfigRequest(sSessionToken, sProfileDBCon, sUserId, sGroupId); },
        std::move(onResult), std::move(onFailure));
}

void ReportsBL::SaveBannedScripUserConfig(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sUserId,
                                          const QString &sGroupId, const QString &sStatus, ResultCallback onResult,
                                          FailureCallback onFailure)
{
    // On an exception this returns normally after a trace, so the caller can't conclude from the
    // return that the status was saved; only the result callback brings an answer.
    sendQuietly(
        QStringLiteral("SaveBannedScripUserConfig"), C::C_V_MSGCODES_SAVE_BANNED_SCRIP_USERCONFIG_STATUS,
        [&] { return createSaveBannedScripUserConfigRequest(sSessionToken, sProfileDBCon, sUserId, sGroupId, sStatus); },
        std::move(onResult), std::move(onFailure));
}

void ReportsBL::GetPurchasePowerForUser(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sUserId,
                                        const QString &sManagerCon, ResultCallback onResult, FailureCallback onFailure)
{
    // The message code is given in addition to the builder because the trace of a failure needs it
    // even when no request text was made.
    sendQuietly(
        QStringLiteral("GetPurchasePowerForUser"), C::C_V_MSGCODES_GET_PURCHASE_POWER,
        [&] { return createPurchasePowerRequest(sSessionToken, sProfileDBCon, sUserId, sManagerCon); }, std::move(onResult),
        std::move(onFailure));
}

void ReportsBL::getEventScannerConditions(ResultCallback onResult, FailureCallback onFailure)
{
    // Throws when nobody is logged in, before a request exists. The other event scanner functions
    // behave the same way, as they take their user from loggedInUser too.
    send(QStringLiteral("getEventScannerConditions"), createGetEventScannerConditionsRequest(loggedInUser()),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::setEventScannerConditions(const QString &sConditions, ResultCallback onResult, FailureCallback onFailure)
{
    // The conditions have to be a finished piece of request text, since they are attached without
    // being looked at.
    send(QStringLiteral("setEventScannerConditions"), createSetEventScannerConditionsRequest(loggedInUser(), sConditions),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::stopEventScannerConditions(ResultCallback onResult, FailureCallback onFailure)
{
    // Takes no argument that names a condition, so a caller can't stop just some of them through
    // this call.
    send(QStringLiteral("stopEventScannerConditions"), createStopEventScannerConditionsRequest(loggedInUser()),
         std::move(onResult), std::move(onFailure));
}

void ReportsBL::getDravoAlertLogs(ResultCallback onResult, FailureCallback onFailure)
{
    // Uses the logged-in user, whereas getAlertLogs is told the user, the group and the
    // connections by its caller.
    send(QStringLiteral("getDravoAlertLogs"), createDravoAlertLogsRequest(loggedInUser()), std::move(onResult),
         std::move(onFailure));
}

void ReportsBL::getHelpFileURLM(ResultCallback onResult, FailureCallback onFailure)
{
    // Needs no user, but it goes through send, so the application must already have a
    // communicator.
    send(QStringLiteral("getHelpFileURLM"), createHelpFileURLMRequest(), std::move(onResult), std::move(onFailure));
}

void ReportsBL::getHelpFileURLT(ResultCallback onResult, FailureCallback onFailure)
{
    send(QStringLiteral("getHelpFileURLT"), createHelpFileURLTRequest(), std::move(onResult), std::move(onFailure));
}

// ---------------------------------------------------------------- on the request header

QString ReportsBL::createHoldingsRequest(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sFeedCon,
                                         const QString &sManagerCon, const QString &sUserId, const QString &sGroupId,
                                         int iSegment)
{
    // Sent as the server has always received it: its length field keeps "#".
    return RequestText::withHeader(C::C_V_MSGCODES_HOLDINGS_REQUEST)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
        .field(C::C_V_TAG_KELTO_FEED_CON, sFeedCon)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_USERID, sUserId)
        .field(C::C_V_TAG_GROUPID, sGroupId)
        .field(C::C_V_TAG_MKTSEGID, iSegment)
        .withoutLastDelimiter();
}

void ReportsBL::SendHoldingsRequest(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sFeedCon,
                                    const QString &sManagerCon, const QString &sUserId, const QString &sGroupId,
                                    int iSegment, ResultCallback onResult, FailureCallback onFailure)
{
    // Sent over HTTP like the reports, even though its text begins with the request header that
    // the broadcast requests use.
    send(QStringLiteral("SendHoldingsRequest"),
         createHoldingsRequest(sSessionToken, sProfileDBCon, sFeedCon, sManagerCon, sUserId, sGroupId, iSegment),
         std::move(onResult), std::move(onFailure));
}

QString ReportsBL::createTopGainerRequest(const QString &sSessionToken, int iKind, int iSegment, int iMarketType,
                                          const QString &sSeries)
{
    // Kind 1 asks for gainers; any other number, 0 and negative ones included, asks for losers. No
    // value is refused.
    return broadcastRankingRequest(C::C_V_MSGCODES_TOPGAINERSLOSERSREQUEST, sSessionToken,
                                   iKind == 1 ? C::C_V_GAINERS : C::C_V_LOSERS, iSegment, iMarketType, sSeries);
}

QString ReportsBL::createMostActiveSecuritiesRequest(const QString &sSessionToken, int iKind, int iSegment, int iMarketType,
                                                     const QString &sSeries)
{
    // Kind 1 ranks by volume and any other number by value, the same rule as for gainers and
    // losers.
    return broadcastRankingRequest(C::C_V_MSGCODES_MOSTACTIVESECURITIESREQUEST, sSessionToken,
                                   iKind == 1 ? C::C_V_BYVOLUME : C::C_V_BYVALUE, iSegment, iMarketType, sSeries);
}

void ReportsBL::SendTopGainerRequest(int iKind, int iSegment, int iMarketType, const QString &sSeries)
{
    // Takes no callbacks: the request goes out on the broadcast channel, and this call gives the
    // caller no answer. It throws when there is no communicator or no logged-in user.
    applicationCommunicator().sendBroadcastRequest(
        createTopGainerRequest(loggedInUser().getQJToken(), iKind, iSegment, iMarketType, sSeries));
}

void ReportsBL::SendMostActiveSecurities(int iKind, int iSegment, int iMarketType, const QString &sSeries)
{
    // Uses the same channel as the gainers request, with the token of the logged-in user and not
    // one from the caller.
    applicationCommunicator().sendBroadcastRequest(
        createMostActiveSecuritiesRequest(loggedInUser().getQJToken(), iKind, iSegment, iMarketType, sSeries));
}

QString ReportsBL::generatePositionConversionRequest(const PositionConversionDetails &oDetails)
{
    // The handler is there for the trace alone and swallows nothing: a caller sees the same
    // exception as without it.
    try {
        RequestText request = RequestText::withHeader(C::C_V_MSGCODES_POSITION_CONVERSION_REQUEST);
        request.field(C::C_V_TAG_SESSIONID, oDetails.sSessionToken)
            .field(C::C_V_TAG_MKTSEGID, oDetails.iSegmentId)
            .field(C::C_V_TAG_SCRIPTOKEN, oDetails.sToken)
            .field(C::C_V_TAG_SYMBOL, oDetails.sSymbol)
            .field(C::C_V_TAG_SERIES, oDetails.sSeries)
            .field(C::C_V_TAG_CLIENTORDERNO, oDetails.iClientOrderNo)
            .field(C::C_V_TAG_GATEWAYORDERNO, oDetails.iClientOrderNo)
            .field(C::C_V_TAG_BUYORSELL, oDetails.iSide)
            .field(C::C_V_TAG_ORIGQTY, oDetails.iQuantity)
            .field(C::C_V_TAG_CLIENTID, oDetails.sClientId)
            .field(C::C_V_TAG_USER_REMARKS, oDetails.sToken)
            .field(C::C_V_TAG_ORDREQUEST_TYPE, oDetails.iOrderRequestType)
            .field(C::C_V_TAG_PRODUCTTYPE, oDetails.sTargetProductCode)
            .field(C::C_V_TAG_SOURCEPRODUCTTYPE, oDetails.sSourceProductCode)
            .field(C::C_V_TAG_SERIES, QString())
            .field(C::C_V_TAG_EXPIRYDATE, oDetails.sExpiry)
            .field(C::C_V_TAG_STRIKEPRICE, oDetails.sStrike)
            .field(C::C_V_TAG_OPTIONTYPE, oDetails.sOptionType)
            .field(C::C_V_TAG_INSTRUMENT_NAME, QString());
        // The sockets know the order queue of the session; the web server is told it.
        if (oDetails.iLoginMode != C::VAL_MODE_STREAMING)
            request.field(C::C_V_TAG_QJ_MSMQ_PATH, oDetails.sOrderQueuePath);
        // The length is set after the optional queue path, so it covers that field too. Unlike the
        // ranking requests, this text keeps its closing delimiter.
        return Utilities::setMessageLength(request.withLastDelimiter());
    } catch (const std::exception &) {
        traceFailure(QStringLiteral("generatePositionConversionRequest"), C::C_V_MSGCODES_POSITION_CONVERSION_REQUEST);
        // A bare throw passes on the original exception with its own type; throwing a caught copy
        // could cut it down to the base class.
        throw;
    }
}

// Returns true once the request has been handed over and throws otherwise, so false is never
// returned. True says nothing of whether the position was converted; that depends on the reply.
bool ReportsBL::sentPositionConversionRequest(const PositionConversionDetails &oDetails)
{
    try {
        // Written before the communicator is fetched, so an error in the text shows up first and
        // nothing has been sent by then.
        const QString sRequest = generatePositionConversionRequest(oDetails);
        Communicator &communicator = applicationCommunicator();
        // The same test as in generatePositionConversionRequest, and the two must agree: a
        // streaming login uses the socket and a text without the queue path, any other mode uses
        // HTTP and a text with it. Over HTTP the reply goes to handleLitePositionConversionReply,
        // while the empty failure callback does nothing.
        if (oDetails.iLoginMode == C::VAL_MODE_STREAMING)
            communicator.sendInteractiveRequest(sRequest);
        else
            communicator.sendHTTPRequest(sRequest, &ReportsBL::handleLitePositionConversionReply, [] {});
        return true;
    } catch (const std::exception &) {
        // When building the request fails, the trace holds two entries, one from
        // generatePositionConversionRequest and this one. An error in sending leaves just this
        // one.
        traceFailure(QStringLiteral("sentPositionConversionRequest"), C::C_V_MSGCODES_POSITION_CONVERSION_REQUEST);
        throw;
    }
}

void ReportsBL::handleLitePositionConversionReply(const QString &sReply)
{
    // Only the success code is a success: a reply without a code (an empty one, a page) says
    // nothing of the conversion.
    const std::optional<int> iCode = ReplyCode::of(sReply);
    // A missing code equals no number, so such a reply passes this test and the next one and ends
    // in the popup.
    if (iCode == C::C_V_SUCESS) {
        // A result without error text, as the socket would deliver it.
        DataManager::addResponse(QString::number(C::C_V_TAG_MSGCODE) + C::C_S_NAMEVALUE_DELIMITER +
                                 C::C_V_MSGCODES_POSITION_CONVERSION_RESPONSE);
        // Has to follow addResponse, which supplies the response to be handled. The result then
        // takes the same way as one from the socket.
        DataManager::handleResponse();
        // Leaves here so that a success doesn't run on into the branches below, which would show
        // the failure popup.
        return;
    }
    // An expired session gets its own handling instead of the general message; all remaining
    // codes, and replies without one, lead to the popup.
    if (iCode == C::C_V_SESSION_EXPIRE)
        TradingSession::application().sessionExpired();
    else
        TradingSession::application().displayInfoPopup(kFailedToSend);
}

// ---------------------------------------------------------------- sending

const User &ReportsBL::loggedInUser()
{
    // The session owns the user and this is just a borrowed pointer. Use the returned reference
    // for the call at hand and don't store it, since it is no longer valid once the user object is
    // gone.
    const User *oUser = SessionLink::application().currentUser();
    if (!oUser)
        throw std::logic_error("no logged-in user");
    return *oUser;
}

void ReportsBL::send(const QString &sOperation, const QString &sRequest, ResultCallback onResult, FailureCallback onFailure)
{
    // Written before the communicator is looked up, so the entry shows an attempt and not a
    // completed sending. The request text is left out of it.
    Utilities::writeDebugTrace(lcBl(), kClassName, sOperation, QStringLiteral("sending"));
    // The callbacks are moved on and are empty in this function afterwards. If no communicator
    // exists, the exception comes from applicationCommunicator and neither callback is called.
    applicationCommunicator().sendHTTPRequest(sRequest, std::move(onResult), std::move(onFailure));
}

void ReportsBL::sendBeforeLogin(const QString &sRequest, ResultCallback onResult, FailureCallback onFailure)
{
    // Before login a communicator can't be taken for granted, so it is requested here with the web
    // server's address; applicationCommunicator would throw if there were none.
    const std::shared_ptr<Communicator> oComm = Communicator::ensureApplicationCommunicator(C::C_S_WEBSERVER_URL);
    if (!oComm)
        throw std::logic_error("no application object");
    // The local shared pointer keeps the communicator alive during this call, whatever happens to
    // the application's own pointer.
    oComm->sendHTTPRequest(sRequest, std::move(onResult), std::move(onFailure));
}

void ReportsBL::sendQuietly(const QString &sOperation, const QString &sMessageCode,
                            const std::function<QString()> &writeRequest, ResultCallback onResult, FailureCallback onFailure)
{
    // Writing the request and sending it both stand inside the try block, which is the reason for
    // passing in a function instead of a text.
    try {
        send(sOperation, writeRequest(), std::move(onResult), std::move(onFailure));
    } catch (const std::exception &) {
        // The exception ends here. This handler calls neither callback, so a caller waiting for
        // one gets no sign of the failure beyond the trace. An exception not derived from
        // std::exception would still pass through.
        traceFailure(sOperation, sMessageCode);
    }
}
