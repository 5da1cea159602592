/*
 * Requests the membership details once the item is complete and turns the reply into rows. The
 * busy flag goes up before the request, and the success or the fail callback takes it down again.
 * The three flags are announced by one signal, and the rows are filled before the data flag is
 * raised.
 */
#include "ui/account/MembershipDetailsGCB.h"

#include <QPointer>
#include <exception>

#include "app/TavixCB.h"
#include "bl/trading/ReportsBL.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {
const QString kClass = QStringLiteral("MembershipDetailsGCB");
}

MembershipDetailsGCB::MembershipDetailsGCB(QQuickItem *parent) : QQuickItem(parent) {}

void MembershipDetailsGCB::componentComplete()
{
    QQuickItem::componentComplete();
    creationCompleteHandler();
}

void MembershipDetailsGCB::setState(bool bBusy, bool bData, bool bNoData)
{
    m_bBusy = bBusy;
    m_bData = bData;
    m_bNoData = bNoData;
    emit stateChanged();
}

void MembershipDetailsGCB::creationCompleteHandler()
{
    // Raised before the call, so that a callback or the catch below has the last word on the busy
    // state.
    setState(true, m_bData, m_bNoData);
    try {
        ReportsBL::getMemberShipDetails(whileAlive(this, &MembershipDetailsGCB::SuccessCallBack),
                                        whileAlive(this, &MembershipDetailsGCB::FailCallBack));
    } catch (const std::exception &e) {
        // Nothing went out: the busy state must not stay for good.
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("getMemberShipDetails"), QString::fromUtf8(e.what()));
        FailCallBack();
    }
}

void MembershipDetailsGCB::SuccessCallBack(const QString &sReply)
{
    m_bBusy = false;
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    // An expired session only ends the busy state; the data flags keep their values, unlike after
    // a failure. The signal is needed because m_bBusy was set directly.
    if (check.fault == ReportReplyCheck::SessionExpired) {
        emit stateChanged();
        check.report();
        return;
    }
    // A server failure, a missing network or an HTTP status: its popup and no data.
    if (check.fault == ReportReplyCheck::Failure) {
        check.report();
        setState(false, false, true);
        return;
    }
    if (sReply.isEmpty()) {
        setState(false, false, true);
        return;
    }
    // Rows are added, not replaced, which fits a single request per item; a second reply would add
    // its rows below the first.
    m_rows.appendRecords(sReply);
    setState(false, true, false);
}

void MembershipDetailsGCB::FailCallBack()
{
    setState(false, false, true);
}
