#include "ui/login/ExchangeTiimingsGCB.h"

#include <QPointer>
#include <exception>

#include "app/TavixCB.h"
#include "ui/components/ViewStack.h"
#include "bl/trading/ReportsBL.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {
const QString kClass = QStringLiteral("ExchangeTiimingsGCB");
}

ExchangeTiimingsGCB::ExchangeTiimingsGCB(QQuickItem *parent) : BaseViewCB(parent) {}

void ExchangeTiimingsGCB::componentComplete()
{
    BaseViewCB::componentComplete();
    ExchangeTimings_creationCompleteHandler();
}

void ExchangeTiimingsGCB::ExchangeTimings_creationCompleteHandler()
{
    // A first reply that will not decipher switches the cipher off for the run.
    Constants::IS_INITIAL_REQ = true;
    sendRequest();
}

void ExchangeTiimingsGCB::sendRequest()
{
    try {
        ReportsBL::getExchangeTimings(whileAlive(this, &ExchangeTiimingsGCB::SuccessCallBack),
                                      whileAlive(this, &ExchangeTiimingsGCB::FailCallBack));
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("getExchangeTimings"), QString::fromUtf8(e.what()));
        FailCallBack();
    }
}

void ExchangeTiimingsGCB::setState(bool bData, bool bNoData)
{
    m_bData = bData;
    m_bNoData = bNoData;
    emit stateChanged();
}

void ExchangeTiimingsGCB::SuccessCallBack(const QString &sReply)
{
    Constants::IS_INITIAL_REQ = false;
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.isServerFailure()) {
        if (attemptCount >= 1) {
            setState(false, true);
            return;
        }
        attemptCount = 1;
        sendRequest();
        return;
    }
    if (check.fault == ReportReplyCheck::SessionExpired) {
        setState(m_bData, false);
        check.report();
        return;
    }
    // A bare reply code or HTTP status holds no rows: no data, not an empty list.
    if (sReply.isEmpty() || check.fault == ReportReplyCheck::Failure) {
        setState(false, true);
        return;
    }
    m_rows.appendRecords(sReply);
    setState(true, false);
}

void ExchangeTiimingsGCB::FailCallBack()
{
    Constants::IS_INITIAL_REQ = false;
    setState(false, true);
}

void ExchangeTiimingsGCB::btnBack_clickHandler()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->viewStack()->popView();
}
