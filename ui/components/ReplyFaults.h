#pragma once

#include <QString>

#include "TavixCB.h"
#include "common/Constants.h"
#include "common/NumberText.h"

// The leading codes a form's reply can carry instead of its own answer: the server failed, or the
// session has ended. True when the reply was one of them and has been dealt with.
inline bool handledReplyFault(TavixCB &app, const QString &sReply)
{
    const qint64 iCode = NumberText::leadingWholeNumber(sReply).value_or(0);
    if (iCode == Constants::C_V_WEBSERVER_EXCEPTION) {
        app.handleHTTPException(Constants::C_V_WEBSERVER_EXCEPTION);
        return true;
    }
    if (iCode == Constants::C_V_SESSION_EXPIRE) {
        app.sessionExpired();
        return true;
    }
    return false;
}
