/*
 * Runs a two-step report: the periodicities are loaded when the item is complete, and the funds of
 * the chosen one are loaded on submit. Each step raises the busy flag, sends its request through
 * ReportsBL and ends in a success or a fail callback that settles the flags. The periodicity reply
 * fills the selector and turns the controls on, which the submit handler requires. Both steps
 * share the three flags and the no-data message, and setFlags announces them together.
 */
#include "ui/account/FundsViewGCB.h"

#include <exception>

#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/RequestText.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

const QString kClass = QStringLiteral("FundsViewGCB");
const QString kSelectOption = QStringLiteral("Select desired option.");
const QString kNoDataFound = QStringLiteral("No data found.");

// Asked for again at each request instead of being kept, because there may be no user; callers
// test for null.
const User *sessionUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

// Every "|"-closed element of the reply as a caption "$" value entry; the piece after the last
// "|" is none.
std::vector<SelectorItem> periodicityEntries(QStringView sReply)
{
    std::vector<SelectorItem> entries;
    // With "Daily$1|Weekly$2|" the split gives three pieces and the loop stops before the empty
    // last one, leaving two entries. An empty reply gives one piece and so no entry, and an
    // unclosed last element is dropped.
    const QList<QStringView> elements = sReply.split(Constants::C_S_FIELD_DELIMITER);
    for (qsizetype i = 0; i + 1 < elements.size(); ++i) {
        const QStringView element = elements[i];
        // The cut is at the first "$": "Daily$1" becomes caption "Daily" with value "1". An
        // element without "$" is all caption and has an empty value.
        const qsizetype at = element.indexOf(Constants::C_S_RECORD_DELIMITER);
        if (at < 0)
            entries.push_back({element.toString(), QString()});
        else
            entries.push_back({element.first(at).toString(), element.sliced(at + 1).toString()});
    }
    return entries;
}

} // namespace

FundsViewGCB::FundsViewGCB(QQuickItem *parent) : QQuickItem(parent), m_sNoDataMessage(kSelectOption) {}

void FundsViewGCB::componentComplete()
{
    // The base class has to finish its own completion before the screen starts its request.
    QQuickItem::componentComplete();
    FundsView_creationCompleteHandler();
}

// Emits even when no flag changes. The message and the enabled state of the controls share this
// signal, so set them before the call and they are announced with it.
void FundsViewGCB::setFlags(bool bBusy, bool bData, bool bNoData)
{
    m_bBusy = bBusy;
    m_bData = bData;
    m_bNoData = bNoData;
    emit stateChanged();
}

void FundsViewGCB::FundsView_creationCompleteHandler()
{
    m_bControlsEnabled = false;
    const User *oUser = sessionUser();
    if (!oUser) {
        // Shown outside a session: nothing to ask for.
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("getPeriodicites"), QStringLiteral("no session"));
        failBack();
        return;
    }
    // Only the busy flag changes; what the screen showed stays as it was until an answer comes.
    setFlags(true, m_bData, m_bNoData);
    try {
        const User &user = *oUser;
        const UserInfo &info = user.getUserInfo();
        ReportsBL::getPeriodicites(user.getUserId(), user.getGroupId(), user.getQJToken(), info.getQJProfileDBConString(),
                                   info.getOMConString(),
                                   reportReplyWhileAlive(this, &FundsViewGCB::successPeriodicitiesCallBack),
                                   whileAlive(this, &FundsViewGCB::failBack));
    } catch (const std::exception &) {
        // Nothing went out: the busy state must not stay for good.
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("getPeriodicites"), QStringLiteral("not sent"));
        failBack();
    }
}

void FundsViewGCB::successPeriodicitiesCallBack(const QString &sReply)
{
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.isFault()) {
        // The controls stay off, but the screen does not stay busy behind the popup.
        if (check.fault == ReportReplyCheck::Failure)
            setFlags(false, false, true);
        check.report();
        return;
    }
    if (sReply.isEmpty())
        return;
    std::vector<SelectorItem> entries = periodicityEntries(sReply);
    // Taken before the list is moved into the model, since its content cannot be relied on
    // afterwards.
    const bool bAnyEntry = !entries.empty();
    m_periodicities.replaceAll(std::move(entries));
    // The first entry is preselected, and -1 stands for an empty list. The signal follows the
    // replaced model, so a view that reads the index finds the new entries.
    m_iSelectedPeriodicity = bAnyEntry ? 0 : -1;
    emit selectionChanged();
    // Without an entry there is nothing to submit.
    m_bControlsEnabled = bAnyEntry;
    // The no-data flag is kept on purpose of the prompt: on opening it is still true, so "Select
    // desired option." stays up beside the filled selector until the first submit.
    setFlags(false, true, m_bNoData);
}

void FundsViewGCB::failBack()
{
    setFlags(false, false, true);
}

void FundsViewGCB::choosePeriodicity(int index)
{
    // An index outside the list, -1 included, is ignored, and so is the current choice. A new
    // choice only moves the selection; the funds are not requested until submit.
    if (index < 0 || index >= m_periodicities.count() || index == m_iSelectedPeriodicity)
        return;
    m_iSelectedPeriodicity = index;
    emit selectionChanged();
}

void FundsViewGCB::btnSelectFundsView_clickHandler()
{
    // The entry and the user are both checked before any flag changes, so a press that cannot lead
    // to a request leaves the screen untouched.
    const SelectorItem *entry = m_periodicities.at(m_iSelectedPeriodicity);
    if (!m_bControlsEnabled || !entry)
        return;
    const User *oUser = sessionUser();
    if (!oUser)
        return;
    // Replaces the opening prompt before setFlags announces it. From here on an empty result reads
    // "No data found.".
    m_sNoDataMessage = kNoDataFound;
    setFlags(true, false, false);
    try {
        const User &user = *oUser;
        const UserInfo &info = user.getUserInfo();
        ReportsBL::getFundsView(user.getUserId(), user.getGroupId(), user.getUserCode(), user.getGroupCode(),
                                user.getQJToken(), leadingInteger(entry->data.toString()), info.getQJProfileDBConString(),
                                info.getOMConString(), info.getRMSMsmqpath(),
                                reportReplyWhileAlive(this, &FundsViewGCB::successFundsViewCallBack),
                                whileAlive(this, &FundsViewGCB::failFundsViewCallBack));
    } catch (const std::exception &) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("getFundsView"), QStringLiteral("not sent"));
        failFundsViewCallBack();
    }
}

void FundsViewGCB::successFundsViewCallBack(const QString &sReply)
{
    // Lowered here without a signal; each path below announces it, either through setFlags or by
    // emitting stateChanged itself.
    m_bBusy = false;
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.isFault()) {
        if (check.fault == ReportReplyCheck::Failure)
            setFlags(false, false, true);
        else
            emit stateChanged();
        check.report();
        return;
    }
    if (sReply.isEmpty()) {
        setFlags(false, false, true);
        return;
    }
    // appendRecords adds to what is there, so the lines of the previously chosen periodicity have
    // to go first. A faulty or empty reply never gets this far and leaves the old lines in the
    // model with isData false.
    m_fundsLines.replaceAll({});
    m_fundsLines.appendRecords(sReply);
    setFlags(false, true, false);
}

void FundsViewGCB::failFundsViewCallBack()
{
    setFlags(false, false, true);
}
