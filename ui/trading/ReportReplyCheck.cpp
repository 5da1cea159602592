/*
 * Sorts a reply by the number it starts with and passes a fault on to the application.
 */
#include "ui/trading/ReportReplyCheck.h"

#include "TavixCB.h"
#include "bl/user/RequestText.h"
#include "common/Constants.h"
#include "common/NumberText.h"

ReportReplyCheck ReportReplyCheck::of(const QString &sReply)
{
    const int iCode = leadingInteger(sReply);
    // Tested first, because a bare "-100" would also pass as a bare code and be reported as a
    // plain failure.
    if (iCode == Constants::C_V_SESSION_EXPIRE)
        return {SessionExpired, iCode};
    if (iCode == Constants::C_V_WEBSERVER_EXCEPTION || NumberText::isBareCode(sReply))
        return {Failure, iCode};
    return {};
}

void ReportReplyCheck::report() const
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    if (fault == SessionExpired)
        app->sessionExpired();
    else if (fault == Failure)
        app->handleHTTPException(iCode);
}
