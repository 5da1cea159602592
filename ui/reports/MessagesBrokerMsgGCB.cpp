#include "ui/reports/MessagesBrokerMsgGCB.h"

#include "bl/trading/ReportsBL.h"
#include "bl/user/User.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

MessagesBrokerMsgGCB::MessagesBrokerMsgGCB(QQuickItem *parent)
    : MessagesListBase(true, QStringLiteral("Kindly use refresh button."), parent)
{
}

void MessagesBrokerMsgGCB::componentComplete()
{
    MessagesListBase::componentComplete();
    sendRequest();
}

void MessagesBrokerMsgGCB::sendRequest()
{
    const User *user = sessionUser();
    startRequest(QStringLiteral("No data found."));
    if (!user) {
        // Shown outside a session: nothing to ask for.
        failBack();
        return;
    }
    try {
        const UserInfo &info = user->getUserInfo();
        ReportsBL::getBrokerMessage(user->getUserId(), user->getGroupId(), user->getQJToken(),
                                    info.getQJProfileDBConString(), info.getOMConString(),
                                    reportReplyWhileAlive(this, &MessagesBrokerMsgGCB::successBrokerMsgCallBack),
                                    whileAlive(static_cast<MessagesListBase *>(this), &MessagesListBase::failBack));
    } catch (const std::exception &) {
        // A request that could not be built goes nowhere; the list stays busy.
    }
}
