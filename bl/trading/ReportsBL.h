/*
 * Declares the requests of the reports, alerts, event scanner and position conversion, mostly as
 * pairs: a create operation returns the request's text, and a get or send operation takes the same
 * values plus callbacks. Report requests start with the header from generateReportsRequest. Three
 * private senders differ in how they treat a communicator that is not there: send lets the
 * exception reach the caller, sendBeforeLogin has one made, and sendQuietly traces and drops the
 * request. Event-scanner and broadcast operations take their session values from loggedInUser
 * instead of from parameters. Position conversion has its own path, with the reply coming either
 * over the message bus or through handleLitePositionConversionReply.
 */
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A forward declaration is enough because User appears here only by reference. Code that reads its
// members, or passes a temporary one, has to include the full definition.
class User;

// What a position conversion (message 250) carries, in the order the request writes it.
struct PositionConversionDetails
{
    // The members have defaults and no constructor, so the struct can be filled by position in
    // braces. Most neighbours are QString, so moving a member or inserting one in the middle would
    // shift such values without a compile error.
    QString sSessionToken;
    QString sClientId;  // the user id
    int iSegmentId = 0; // the instrument's own segment id, not the mapped one
    // Text here, while Scrip keeps its token as an int, so a caller coming from a Scrip converts
    // the number first.
    QString sToken;
    QString sSymbol;
    QString sSeries;
    // Stays 0 unless the caller sets it, and 0 is neither buy nor sell. The default marks an
    // unfilled record and is not a usable side.
    int iSide = 0; // 1 buy, 2 sell
    int iQuantity = 0;
    // The product code the position has now, followed by the one it is to get. Both are plain
    // QString, so swapping them compiles and asks for the opposite conversion.
    QString sSourceProductCode;
    QString sTargetProductCode;
    int iOrderRequestType = 0;
    QString sExpiry;
    QString sOptionType;
    QString sStrike;
    int iClientOrderNo = 0;
    // The default 0 is neither of the two modes, so it has to be filled in along with the side.
    int iLoginMode = 0; // 1 Lite, 2 Streaming
    QString sOrderQueuePath;
};

// The writers and senders of the report, account and utility requests. It keeps no state: each
// caller passes the session values and its own result and failure callbacks, and reads the reply
// itself. The create... operations write a request's text; the others send it on the
// application's communicator (missing: std::logic_error to the caller, unless told otherwise).
class ReportsBL
{
public:
    // Every operation is static, so an instance would have no use. Deleting the constructor turns
    // an attempt to create one into a compile error.
    ReportsBL() = delete;

    using ResultCallback = std::function<void(const QString &sResponse)>;
    using FailureCallback = std::function<void()>;

    // --- On the common report header (its fields are listed at generateReportsRequest).
    static void getPeriodicites(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                const QString &sProfileDBCon, const QString &sManagerCon, ResultCallback onResult,
                                FailureCallback onFailure = {});
    // The failure callback defaults to an empty std::function, and calling an empty one throws
    // std::bad_function_call, so it has to be tested before use. Both callbacks are taken by
    // value, so the caller's own function objects may end with the call. Anything a lambda
    // captured by reference must still exist when the callback runs.
    static void getFundsView(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                             const QString &sGroupCode, const QString &sSessionToken, int iPeriodicity,
                             const QString &sProfileDBCon, const QString &sManagerCon, const QString &sRMSQueuePath,
                             ResultCallback onResult, FailureCallback onFailure = {});
    // iPositionKind: 0 daily, 1 expiry.
    static void getNetPosition(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                               const QString &sGroupCode, const QString &sSessionToken, int iPositionKind,
                               const QString &sProductCode, const QString &sProfileDBCon, const QString &sManagerCon,
                               const QString &sRMSQueuePath, const QString &sFeedCon, ResultCallback onResult,
                               FailureCallback onFailure = {});
    // Takes the allowed segments from the caller, unlike getOrderMessage, which finds them through
    // the logged-in user. They fill the additional last field of the report header.
    static void getStockView(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                             const QString &sGroupCode, const QString &sSessionToken, const QString &sProfileDBCon,
                             const QString &sManagerCon, const QString &sRMSQueuePath, const QString &sFeedCon,
                             const QList<int> &aAllowedSegments, ResultCallback onResult, FailureCallback onFailure = {});
    // The ADX/DFM flag comes from the logged-in user's allowed segments.
    static void getOrderMessage(const QString &sUserId, const QString &sUserCode, const QString &sSessionToken,
                                const QString &sProfileDBCon, const QString &sManagerCon, ResultCallback onResult,
                                FailureCallback onFailure = {});
    // The two dates are neighbouring texts, start first. The signature checks neither their format
    // nor their order, so a reversed range compiles just as well.
    static void getTradeHistory(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken, int iSegment,
                                const QString &sFromDate, const QString &sToDate, const QString &sProfileDBCon,
                                const QString &sManagerCon, ResultCallback onResult, FailureCallback onFailure = {});
    // Takes the same five texts in the same order as getPeriodicites, so the compiler cannot tell
    // when one is called in place of the other. Only the name separates them.
    static void getBrokerMessage(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                 const QString &sProfileDBCon, const QString &sManagerCon, ResultCallback onResult,
                                 FailureCallback onFailure = {});

    // Takes the arguments of getPeriodicites without the callbacks and returns the text. A writer
    // hands nothing to the communicator, so its output can be examined without a connection.
    static QString createPeriodicitesRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                             const QString &sProfileDBCon, const QString &sManagerCon);
    // The periodicity is the only int here and stands between the session token and the profile
    // connection. It therefore also acts as a marker: shifting the arguments by one place stops
    // the call from compiling.
    static QString createFundsViewRequest(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                                          const QString &sGroupCode, const QString &sSessionToken, int iPeriodicity,
                                          const QString &sProfileDBCon, const QString &sManagerCon,
                                          const QString &sRMSQueuePath);
    // Needs both the queue path and the feed connection, in that order at the end, whereas the
    // funds view ends with the queue path. A call copied from one to the other must be adapted.
    static QString createNetPositionRequest(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                                            const QString &sGroupCode, const QString &sSessionToken, int iPositionKind,
                                            const QString &sProductCode, const QString &sProfileDBCon,
                                            const QString &sManagerCon, const QString &sRMSQueuePath,
                                            const QString &sFeedCon);
    // With segments 1, 2 and 8 the header ends in 1$2$8, with no "|" after the 8. An empty list
    // still differs from no list at all: generateReportsRequest takes an optional, where
    // std::nullopt, its default, stands for a report without that field.
    static QString createStockViewRequest(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                                          const QString &sGroupCode, const QString &sSessionToken,
                                          const QString &sProfileDBCon, const QString &sManagerCon,
                                          const QString &sRMSQueuePath, const QString &sFeedCon,
                                          const QList<int> &aAllowedSegments);
    // The segments are an argument here although getOrderMessage has no such parameter. The sender
    // looks them up and the writer gets them handed in, so the writer's signature does not depend
    // on a login.
    static QString createOrderMessageRequest(const QString &sUserId, const QString &sUserCode, const QString &sSessionToken,
                                             const QString &sProfileDBCon, const QString &sManagerCon,
                                             const QList<int> &aAllowedSegments);
    // The segment is an int placed before the two dates, and the connections close the list. Keep
    // this order equal to getTradeHistory, since the two are meant to be read side by side.
    static QString createTradeHistoryRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                             int iSegment, const QString &sFromDate, const QString &sToDate,
                                             const QString &sProfileDBCon, const QString &sManagerCon);
    static QString createBrokerMessageRequest(const QString &sUserId, const QString &sGroupId, const QString &sSessionToken,
                                              const QString &sProfileDBCon, const QString &sManagerCon);
    // The limits request -18 (nothing sends it): the header with every field but -105.
    static QString getLimitsSet(const QString &sUserId, const QString &sGroupId, const QString &sUserCode,
                                const QString &sGroupCode, const QString &sSessionToken, const QString &sProfileDBCon,
                                const QString &sManagerCon, const QString &sRMSQueuePath);

    // --- Without a header.
    static void getExchangeMessage(const QString &sSessionToken, int iSegment, const QString &sHours,
                                   const QString &sProfileDBCon, ResultCallback onResult, FailureCallback onFailure = {});
    // -34, -37 and -39 are asked before login too: the application's communicator is made on the
    // web-server address when there is none. Without an application object: std::logic_error.
    static void getMemberShipDetails(ResultCallback onResult, FailureCallback onFailure = {});
    // Takes no session values, because it may run before there is a session. The same holds for
    // the membership and links requests around it.
    static void getExchangeTimings(ResultCallback onResult, FailureCallback onFailure = {});
    static void getLinksValues(ResultCallback onResult, FailureCallback onFailure = {});
    // From this group on the session token comes first, while the report operations above begin
    // with the user id. Both are QString, so arguments in the order of the other group compile and
    // end up in the wrong fields.
    static void getAlertSignDetails(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                                    ResultCallback onResult, FailureCallback onFailure = {});
    // Fifteen QString parameters in a row, so the compiler notices no swap among them. Segment,
    // token, alert value and decimal locator are text here as well, although other operations take
    // the segment as an int. The user id and user code come last, after the remark.
    static void sendSetAlertRequest(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                                    const QString &sSegment, const QString &sToken, const QString &sFirstParameter,
                                    const QString &sSecondParameter, const QString &sOperator, const QString &sAlertValue,
                                    const QString &sAlertMode, const QString &sDecimalLocator, const QString &sValidity,
                                    const QString &sRemark, const QString &sUserId, const QString &sUserCode,
                                    ResultCallback onResult, FailureCallback onFailure = {});
    static void getAlertsPendingRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                        const QString &sManagerCon, const QString &sUserCode, ResultCallback onResult,
                                        FailureCallback onFailure = {});
    // The user code stands before the segment here, whereas sendSetAlertRequest has it at the very
    // end. Besides segment and token it needs the alert's own number, which tells apart several
    // alerts on one instrument.
    static void sendDeleteAlertRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                       const QString &sManagerCon, const QString &sUserCode, const QString &sSegment,
                                       const QString &sToken, const QString &sAlertNumber, ResultCallback onResult,
                                       FailureCallback onFailure = {});
    // The order is user code, user id, group id. The funds, position and stock views start with
    // user id and group id and bring the user code third, so arguments cannot be copied across
    // unchanged.
    static void getAlertLogs(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                             const QString &sUserCode, const QString &sUserId, const QString &sGroupId,
                             ResultCallback onResult, FailureCallback onFailure = {});
    // These three send nothing and show nothing when the request cannot be written or sent.
    static void GetBannedScripUserConfig(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sUserId,
                                         const QString &sGroupId, ResultCallback onResult, FailureCallback onFailure = {});
    // sStatus: "1" or "0".
    static void SaveBannedScripUserConfig(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sUserId,
                                          const QString &sGroupId, const QString &sStatus, ResultCallback onResult,
                                          FailureCallback onFailure = {});
    // As one of the quiet requests it raises no std::logic_error when the communicator is missing.
    // A caller that needs to know whether the request went out cannot rely on an exception here.
    static void GetPurchasePowerForUser(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sUserId,
                                        const QString &sManagerCon, ResultCallback onResult, FailureCallback onFailure = {});
    // The event-scanner requests read every value from the logged-in user; without one:
    // std::logic_error.
    static void getEventScannerConditions(ResultCallback onResult, FailureCallback onFailure = {});
    // The conditions are the only value the caller supplies; the rest is read from the user. The
    // call must therefore come after login, even though nothing in the signature shows it.
    static void setEventScannerConditions(const QString &sConditions, ResultCallback onResult,
                                          FailureCallback onFailure = {});
    static void stopEventScannerConditions(ResultCallback onResult, FailureCallback onFailure = {});
    static void getDravoAlertLogs(ResultCallback onResult, FailureCallback onFailure = {});
    static void getHelpFileURLM(ResultCallback onResult, FailureCallback onFailure = {});
    static void getHelpFileURLT(ResultCallback onResult, FailureCallback onFailure = {});

    // Takes the hours as text next to a numeric segment, and no manager connection, which sets it
    // apart from the alert writers below.
    static QString createExchangeMessageRequest(const QString &sSessionToken, int iSegment, const QString &sHours,
                                                const QString &sProfileDBCon);
    // This writer and the next two have no parameters, which is what lets their requests be
    // written before login, when there is no session token to pass.
    static QString createMemberShipDetailsRequest();
    static QString createExchangeTimingsRequest();
    static QString createLinksValuesRequest();
    static QString createAlertSignDetailsRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                                 const QString &sManagerCon);
    // Must keep the same fifteen parameters in the same order as sendSetAlertRequest. A change to
    // one list alone could still compile, because the types are all alike.
    static QString createSetAlertRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                         const QString &sManagerCon, const QString &sSegment, const QString &sToken,
                                         const QString &sFirstParameter, const QString &sSecondParameter,
                                         const QString &sOperator, const QString &sAlertValue, const QString &sAlertMode,
                                         const QString &sDecimalLocator, const QString &sValidity, const QString &sRemark,
                                         const QString &sUserId, const QString &sUserCode);
    static QString createAlertsPendingRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                              const QString &sManagerCon, const QString &sUserCode);
    static QString createDeleteAlertRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                            const QString &sManagerCon, const QString &sUserCode, const QString &sSegment,
                                            const QString &sToken, const QString &sAlertNumber);
    static QString createAlertLogsRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                          const QString &sManagerCon, const QString &sUserCode, const QString &sUserId,
                                          const QString &sGroupId);
    static QString createGetBannedScripUserConfigRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                                         const QString &sUserId, const QString &sGroupId);
    // The status is text, not a bool, and the expected forms are "1" and "0". Another text such as
    // "true" would be accepted by the compiler.
    static QString createSaveBannedScripUserConfigRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                                          const QString &sUserId, const QString &sGroupId,
                                                          const QString &sStatus);
    static QString createPurchasePowerRequest(const QString &sSessionToken, const QString &sProfileDBCon,
                                              const QString &sUserId, const QString &sManagerCon);
    // The user is passed in rather than looked up, so these writers work on whichever User they
    // are given. The reference is constant: writing a request does not change the user through it.
    static QString createGetEventScannerConditionsRequest(const User &oUser);
    static QString createSetEventScannerConditionsRequest(const User &oUser, const QString &sConditions);
    static QString createStopEventScannerConditionsRequest(const User &oUser);
    static QString createDravoAlertLogsRequest(const User &oUser);
    // Unlike the four writers above, the help-file writers take no user, so no session value
    // reaches them through an argument.
    static QString createHelpFileURLMRequest();
    static QString createHelpFileURLTRequest();
    // The chart request -27 and the chart-image removal -28 (nothing sends them).
    static QString getChartURL(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sToken,
                               const QString &sSegment, const QString &sVolume, const QString &sPeriod,
                               const QString &sDataBar, const QString &sWidth, const QString &sHeight, const QString &sSMA,
                               const QString &sSMABar, const QString &sDescription);
    // Returns the text of the removal request. Calling it does not remove an image by itself.
    static QString deleteChartImage(const QString &sImageName);

    // --- On the request header.
    // The holdings request keeps "#" in its length field.
    static void SendHoldingsRequest(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sFeedCon,
                                    const QString &sManagerCon, const QString &sUserId, const QString &sGroupId,
                                    int iSegment, ResultCallback onResult, FailureCallback onFailure = {});
    // Broadcast requests of the logged-in user's session (none: std::logic_error). Kind 1 asks
    // for the gainers (by volume), any other kind for the losers (by value).
    static void SendTopGainerRequest(int iKind, int iSegment, int iMarketType, const QString &sSeries);
    // Only kind 1 is special: 1 asks by volume, while 0, 2 or 7 all ask by value. There are no
    // callbacks and no return value, so the caller learns nothing about the answer from this call.
    static void SendMostActiveSecurities(int iKind, int iSegment, int iMarketType, const QString &sSeries);
    // The feed connection comes before the manager connection here, the reverse of getNetPosition
    // and getStockView. Both are text, so a swap goes unnoticed.
    static QString createHoldingsRequest(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sFeedCon,
                                         const QString &sManagerCon, const QString &sUserId, const QString &sGroupId,
                                         int iSegment);
    // The session token is a parameter here, while SendTopGainerRequest gets it from the logged-in
    // user. Kind, segment and market type are three ints in a row and are easily swapped.
    static QString createTopGainerRequest(const QString &sSessionToken, int iKind, int iSegment, int iMarketType,
                                          const QString &sSeries);
    static QString createMostActiveSecuritiesRequest(const QString &sSessionToken, int iKind, int iSegment, int iMarketType,
                                                     const QString &sSeries);

    // Returns the text only; choosing the channel and sending are left to
    // sentPositionConversionRequest. The field order of the struct is the order on the wire, so
    // the two have to be changed together.
    static QString generatePositionConversionRequest(const PositionConversionDetails &oDetails);
    // Streaming: on the interactive channel, the replies 251 and 252 come on the message bus.
    // Otherwise by the web server, whose answer is handed to handleLitePositionConversionReply.
    static bool sentPositionConversionRequest(const PositionConversionDetails &oDetails);
    // The web server's answer to a Lite position conversion: 0 (or no number) is told to the
    // subscribers of 252 as a result without error text, -100 ends the session, anything else
    // shows "Failed to send request.".
    static void handleLitePositionConversionReply(const QString &sReply);

private:
    // The common report header: eleven fields each closed by "|", and for the stock view a
    // twelfth, the allowed segments joined by "$", left unclosed.
    static QString generateReportsRequest(const QString &sMessageCode, const QString &sUserId, const QString &sGroupId,
                                          const QString &sUserCode, const QString &sGroupCode, const QString &sSessionToken,
                                          const QString &sProfileDBCon, const QString &sManagerCon,
                                          const QString &sRMSQueuePath, const QString &sFeedCon,
                                          const std::optional<QList<int>> &aAllowedSegments = std::nullopt);
    // Receives finished text, so an exception raised while writing it occurs in the calling
    // operation, before this is entered. sendQuietly takes a function that writes the text
    // instead, which puts the writing inside the part it guards.
    static void send(const QString &sOperation, const QString &sRequest, ResultCallback onResult, FailureCallback onFailure);
    // Has no operation name, unlike the other two senders. It belongs to the requests allowed
    // before login, so it must not depend on loggedInUser.
    static void sendBeforeLogin(const QString &sRequest, ResultCallback onResult, FailureCallback onFailure);
    // Sends, or traces the operation and drops the request when it cannot be written or sent.
    static void sendQuietly(const QString &sOperation, const QString &sMessageCode,
                            const std::function<QString()> &writeRequest, ResultCallback onResult,
                            FailureCallback onFailure);
    // A reference cannot express that nobody is logged in, which is why that case is an exception
    // and not a null result. Use the reference within the operation and do not store it, since
    // this class does not control how long the user exists.
    static const User &loggedInUser();
};
