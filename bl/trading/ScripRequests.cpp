// The requests that ask the web server about instruments: the paged symbol lookup (125) with the
// parser of its reply, and the five single-instrument requests.

#include <stdexcept>

#include "bl/trading/Scrip.h"
#include "bl/user/RequestText.h"
#include "bl/user/SessionLink.h"
#include "bl/user/User.h"
#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "common/NumberText.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/Communicator.h"

namespace {

using C = Constants;

// Asks the installed application link afresh on each call, so a communicator created later is
// picked up. Throws when there is no link or the link has no communicator. Use the reference at
// once and do not store it, since the local share ends with this call.
Communicator &applicationCommunicator()
{
    const ApplicationLink *app = ApplicationLink::installed();
    const std::shared_ptr<Communicator> comm = app ? app->communicator() : nullptr;
    if (!comm)
        throw std::runtime_error("no communicator");
    // The application holds it.
    return *comm;
}

// Common exit of the requests in this file. With no communicator it throws and neither callback
// runs, so callers that use it directly must expect an exception as well as the failure callback.
void send(const QString &sRequest, Scrip::ResultCallback onResult, Scrip::FailureCallback onFailure)
{
    applicationCommunicator().sendHTTPRequest(sRequest, std::move(onResult), std::move(onFailure));
}

// The two status requests: a caller waits for their answer, so a request that cannot go out
// reports as a failed one.
void sendOrReportFailure(const std::function<QString()> &build, Scrip::ResultCallback onResult,
                         Scrip::FailureCallback onFailure, const QString &sMethod)
{
    // The text is built inside the try block, so an exception while composing it is reported in
    // the same way as one while sending.
    try {
        // The failure callback is copied here, not moved like the other one, because the handler
        // below may still have to call it. After a move it could be empty and the caller would
        // hear nothing.
        send(build(), std::move(onResult), onFailure);
    } catch (...) {
        Utilities::writeTrace(lcBl(), QStringLiteral("Scrip"), sMethod, QStringLiteral("not sent"));
        // The callback is optional and empty by default; calling an empty std::function would
        // throw out of this handler.
        if (onFailure)
            onFailure();
    }
}

// A request about one instrument by its segment and token, with the session and its two
// connections in the order most of these requests send them.
QString tokenRequest(const QString &sMessageCode, int iMapMarketSegmentId, int iTokenNo, const QString &sSessionToken,
                     const QString &sProfileDBCon, const QString &sManagerCon)
{
    // The fields go out in the order they are chained. getScripBannedStatus() needs the two
    // connections the other way round and therefore builds its own text instead of using this
    // helper.
    return RequestText::withCodeField(sMessageCode)
        .field(C::C_V_TAG_MKTSEGID, iMapMarketSegmentId)
        .field(C::C_V_TAG_SCRIPTOKEN, iTokenNo)
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
        .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
        .withoutLastDelimiter();
}

} // namespace

// Series, token, expiry and strike narrow the search and are left out when not set. Symbol,
// security description and option type are handed to the request even when empty. The input record
// serves as a search form here and need not be a complete instrument.
QString Scrip::createLookupRequest(const QString &sProfileDBCon, const QString &sManagerCon, const Scrip &oInputScrip,
                                   const QString &sSessionToken, int iPageNo)
{
    RequestText request = RequestText::withHeader(C::C_V_MSGCODES_LOOKUP_REQUEST);
    request.field(C::C_V_TAG_MKTSEGID, oInputScrip.getMarketSegmentId())
        .field(C::C_V_TAG_INSTRUMENT_ID, oInputScrip.getInstrumentId())
        .field(C::C_V_TAG_SESSIONID, sSessionToken)
        .field(C::C_V_TAG_LOOKUP_SYMBOL, oInputScrip.getSymbol());
    if (!oInputScrip.getSeries().isEmpty())
        request.field(C::C_V_TAG_SERIES, oInputScrip.getSeries());
    // A new record starts with token -1, which means none was chosen; a token of 0 would be sent.
    if (oInputScrip.getTokenNo() != -1)
        request.field(C::C_V_TAG_SCRIPTOKEN, oInputScrip.getTokenNo());
    request.field(C::C_V_TAG_SECURITY_DESC_LOOKUP, oInputScrip.getSecurityDesc());
    if (!oInputScrip.getExpiryDate().isEmpty())
        request.field(C::C_V_TAG_EXPIRYDATE, oInputScrip.getExpiryDate());
    // The strike is compared as text with a single spelling of zero, so a zero written in another
    // way goes out as a search value.
    const QString sStrike = oInputScrip.getStrikePrice();
    if (!sStrike.isEmpty() && sStrike != C::C_S_ZERO_DOT_2ZERO)
        request.field(C::C_V_TAG_STRIKEPRICE, sStrike);
    request.field(C::C_V_TAG_OPTIONTYPE, oInputScrip.getOptionType()).field(C::C_V_TAG_LOOKUP_PAGENO, iPageNo);

    // Only the first row is counted; the connections follow "^^".
    QString sText = Utilities::setMessageLength(request.withoutLastDelimiter());
    sText += C::C_S_ROW_DELIMITER;
    // Written out by hand because append() below starts with a field delimiter, and the first
    // field of this part has to follow the row delimiter directly.
    sText += QString::number(C::C_V_TAG_QJ_PROFILE_CON) + C::C_S_NAMEVALUE_DELIMITER + sProfileDBCon;
    const auto append = [&sText](int iTag, const QString &sValue) {
        sText += C::C_S_FIELD_DELIMITER + QString::number(iTag) + C::C_S_NAMEVALUE_DELIMITER + sValue;
    };
    append(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon);
    append(C::C_V_TAG_INSTRUMENT_NAME, oInputScrip.getInstrumentName());
    append(C::C_V_TAG_EXCHANGE_NAME, oInputScrip.getExchangeName());
    return sText;
}

void Scrip::sendLookupRequest(const QString &sProfileDBCon, const QString &sManagerCon, const Scrip &oInputScrip,
                              const QString &sSessionToken, int iPageNo, ResultCallback onResult, FailureCallback onFailure)
{
    send(createLookupRequest(sProfileDBCon, sManagerCon, oInputScrip, sSessionToken, iPageNo), std::move(onResult),
         std::move(onFailure));
}

// Checks the two whole-reply codes first, then cuts the text into fields once. Page number, page
// total and record count are looked up by tag in that list, and the records are taken from its
// end. Any exception leaves the function without a partial page.
Scrip::LookupReply Scrip::processLookUpResponse(const QString &sResponse, int iSegmentId)
{
    LookupReply reply;
    // The complete text has to equal the code, so a page that merely begins with the same digit is
    // still parsed.
    if (sResponse == QString::number(C::C_V_FAIL)) {
        reply.kind = LookupReply::Kind::Failed;
        return reply;
    }
    if (sResponse == QString::number(C::C_V_SESSION_EXPIRE)) {
        reply.kind = LookupReply::Kind::SessionExpired;
        // Without an installed application there is nobody to tell, and the returned kind is the
        // caller's only sign of the expiry.
        if (ApplicationLink *app = ApplicationLink::installed())
            app->reportSessionExpiry();
        return reply;
    }
    const QStringList fields = sResponse.split(C::C_S_FIELD_DELIMITER);
    reply.sPageNo = Utilities::FindValue(fields, C::C_V_TAG_LOOKUP_PAGENO);
    reply.sTotalPages = Utilities::FindValue(fields, C::C_V_TAG_LOOKUP_TOTAL_PAGES);
    // A count text that starts with no digit becomes 0, which yields a page without records and
    // not an error.
    const int iCount = integerValue(Utilities::FindValue(fields, C::C_V_TAG_NO_OF_RECORDS));
    // Keeps the start index below from going negative: 5 counted records in a reply of 3 fields
    // would start at -2.
    if (iCount > fields.size())
        throw std::out_of_range("lookup reply holds fewer records than it counts");
    // The records are the last fields of the reply: with 10 fields and a count of 4 they are
    // fields 6 to 9, kept in that order. A negative count is treated as 0 and reads nothing. Each
    // record is split again by its own delimiter.
    for (qsizetype i = fields.size() - qMax(iCount, 0); i < fields.size(); ++i)
        reply.aRecords.append(createScripFromString(fields.at(i), C::C_S_RECORD_DELIMITER, iSegmentId));
    return reply;
}

// Names the contract by its terms and not by a token. All the terms are passed on as given,
// without the omissions the lookup makes for unset values. An exception from building or sending
// reaches the caller.
void Scrip::getContractInfo(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                            int iMarketSegmentId, const QString &sSymbol, const QString &sExpiryDate,
                            const QString &sInstrumentName, const QString &sStrikePrice, const QString &sOptionType,
                            ResultCallback onResult, FailureCallback onFailure)
{
    const QString sRequest = RequestText::withCodeField(C::C_V_MSGCODES_CONTRACT_INFO)
                                 .field(C::C_V_TAG_MKTSEGID, iMarketSegmentId)
                                 .field(C::C_V_TAG_SYMBOL, sSymbol)
                                 .field(C::C_V_TAG_EXPIRYDATE, sExpiryDate)
                                 .field(C::C_V_TAG_INSTRUMENT_NAME, sInstrumentName)
                                 .field(C::C_V_TAG_STRIKEPRICE, sStrikePrice)
                                 .field(C::C_V_TAG_OPTIONTYPE, sOptionType)
                                 .field(C::C_V_TAG_SESSIONID, sSessionToken)
                                 .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
                                 .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
                                 .withoutLastDelimiter();
    send(sRequest, std::move(onResult), std::move(onFailure));
}

// Takes the mapped segment id, unlike getContractInfo(), and leaves exceptions from building or
// sending to the caller.
void Scrip::getSecurityInfo(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                            int iMapMarketSegmentId, int iTokenNo, ResultCallback onResult, FailureCallback onFailure)
{
    send(tokenRequest(C::C_V_MSGCODES_SECURITY_INFO, iMapMarketSegmentId, iTokenNo, sSessionToken, sProfileDBCon,
                      sManagerCon),
         std::move(onResult), std::move(onFailure));
}

void Scrip::getScripMarginPlusData(int iMarketSegmentId, int iTokenNo, const QString &sSymbol, const QString &sSeries,
                                   const QString &sInstrumentName, const QString &sExpiryDate, const QString &sStrikePrice,
                                   const QString &sOptionType, const QString &sDecimalLocator, int iSide,
                                   int iOrderRequestType, double nPrice, double nTriggerPrice, const QString &sSessionToken,
                                   ResultCallback onResult, FailureCallback onFailure)
{
    User *user = SessionLink::application().currentUser();
    // The connections below come from the logged-in user, so without one the call ends here with
    // an exception and neither callback runs.
    if (!user)
        throw std::runtime_error("no user logged in");
    const UserInfo &info = user->getUserInfo();
    const QString sRequest = RequestText::withCodeField(C::C_V_MSGCODES_MPPRICE_RANGE_REQUEST)
                                 .field(C::C_V_TAG_MKTSEGID, iMarketSegmentId)
                                 .field(C::C_V_TAG_SCRIPTOKEN, iTokenNo)
                                 .field(C::C_V_TAG_SYMBOL, sSymbol)
                                 .field(C::C_V_TAG_SERIES, sSeries)
                                 .field(C::C_V_TAG_INSTRUMENT_ID, sInstrumentName)
                                 .field(C::C_V_TAG_EXPIRYDATE, sExpiryDate)
                                 .field(C::C_V_TAG_STRIKEPRICE, sStrikePrice)
                                 .field(C::C_V_TAG_OPTIONTYPE, sOptionType)
                                 .field(C::C_V_TAG_DECIMALLOCATOR, sDecimalLocator)
                                 .field(C::C_V_TAG_BUYORSELL, iSide)
                                 .field(C::C_V_TAG_ORDREQUEST_TYPE, iOrderRequestType)
                                 .field(C::C_V_TAG_ORDPRICE, NumberText::shortest(nPrice))
                                 .field(C::C_V_TAG_TRIGPRICE, NumberText::shortest(nTriggerPrice))
                                 .field(C::C_V_TAG_SESSIONID, sSessionToken)
                                 .field(C::C_V_TAG_QJ_PROFILE_CON, info.getQJProfileDBConString())
                                 .field(C::C_V_TAG_KELTO_MANAGER_CON, info.getOMConString())
                                 .field(C::C_V_TAG_KELTO_FEED_CON, info.getOFConString())
                                 .withoutLastDelimiter();
    // Has to come before send(), which throws when the application has no communicator. Standing
    // after the text is built, it creates none for a request that could not be composed.
    Communicator::ensureApplicationCommunicator(C::C_S_WEBSERVER_URL);
    send(sRequest, std::move(onResult), std::move(onFailure));
}

void Scrip::getScripSPPreopenStatus(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                                    int iMapMarketSegmentId, int iTokenNo, ResultCallback onResult,
                                    FailureCallback onFailure)
{
    // Captures by reference, which holds only because sendOrReportFailure() calls it before
    // returning; it must not be stored for later use.
    const auto build = [&] {
        return tokenRequest(C::C_V_MSGCODES_SCRIP_SPPREOPEN_REQUEST, iMapMarketSegmentId, iTokenNo, sSessionToken,
                            sProfileDBCon, sManagerCon);
    };
    sendOrReportFailure(build, std::move(onResult), std::move(onFailure), QStringLiteral("getScripSPPreopenStatus"));
}

void Scrip::getScripBannedStatus(const QString &sSessionToken, const QString &sProfileDBCon, const QString &sManagerCon,
                                 int iMapMarketSegmentId, int iTokenNo, ResultCallback onResult, FailureCallback onFailure)
{
    const auto build = [&] {
        // The manager connection stands before the profile connection here.
        return RequestText::withCodeField(C::C_V_MSGCODES_BANNED_SCRIP)
            .field(C::C_V_TAG_MKTSEGID, iMapMarketSegmentId)
            .field(C::C_V_TAG_SCRIPTOKEN, iTokenNo)
            .field(C::C_V_TAG_SESSIONID, sSessionToken)
            .field(C::C_V_TAG_KELTO_MANAGER_CON, sManagerCon)
            .field(C::C_V_TAG_QJ_PROFILE_CON, sProfileDBCon)
            .withoutLastDelimiter();
    };
    // The method name serves only the trace entry written when the request cannot go out.
    sendOrReportFailure(build, std::move(onResult), std::move(onFailure), QStringLiteral("getScripBannedStatus"));
}
