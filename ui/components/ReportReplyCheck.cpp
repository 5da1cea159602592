#include "ui/components/ReportReplyCheck.h"

#include "common/ApplicationLink.h"
#include "common/Constants.h"
#include "common/ReplyCode.h"

ReportReplyCheck ReportReplyCheck::of(QStringView sReply)
{
    const std::optional<int> code = ReplyCode::of(sReply);
    if (!code)
        return {};
    if (*code == Constants::C_V_SESSION_EXPIRE)
        return {SessionExpired, *code};
    const bool bAlone = !sReply.contains(Constants::C_S_FIELD_DELIMITER);
    if (*code == Constants::C_V_WEBSERVER_EXCEPTION || bAlone)
        return {Failure, *code};
    return {};
}

bool ReportReplyCheck::isServerFailure() const
{
    return fault == Failure && iCode == Constants::C_V_WEBSERVER_EXCEPTION;
}

void ReportReplyCheck::report() const
{
    ApplicationLink *app = ApplicationLink::installed();
    if (!app)
        return;
    if (fault == SessionExpired)
        app->reportSessionExpiry();
    else if (fault == Failure)
        app->reportHTTPException(iCode);
}

bool ReportReplyCheck::reportedSessionOrServerFault() const
{
    if (fault != SessionExpired && !isServerFailure())
        return false;
    report();
    return true;
}
