#include "bl/trading/ReportsBL.h"

#include <stdexcept>

#include "bl/user/RequestText.h"
#include "common/Constants.h"
#include "communication/Communicator.h"

QString ReportsBL::createExchangeTimingsRequest()
{
    return RequestText::withCodeField(Constants::C_V_MSGCODES_EXCHANGE_TIMINGS).withoutLastDelimiter();
}

QString ReportsBL::createMemberShipDetailsRequest()
{
    return RequestText::withCodeField(Constants::C_V_MSGCODES_MEMBERSHIP_DETAILS).withoutLastDelimiter();
}

void ReportsBL::getExchangeTimings(ResultCallback onResult, FailureCallback onFailure)
{
    sendBeforeLogin(createExchangeTimingsRequest(), std::move(onResult), std::move(onFailure));
}

void ReportsBL::getMemberShipDetails(ResultCallback onResult, FailureCallback onFailure)
{
    sendBeforeLogin(createMemberShipDetailsRequest(), std::move(onResult), std::move(onFailure));
}

void ReportsBL::sendBeforeLogin(const QString &sRequest, ResultCallback onResult, FailureCallback onFailure)
{
    const std::shared_ptr<Communicator> oComm =
        Communicator::ensureApplicationCommunicator(Constants::C_S_WEBSERVER_URL);
    if (!oComm)
        throw std::logic_error("no application object");
    oComm->sendHTTPRequest(sRequest, std::move(onResult), std::move(onFailure));
}
