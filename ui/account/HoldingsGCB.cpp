/*
 * Loads the holdings of the logged-in user and shows them through an exchange filter. Opening
 * builds the filter and then sends the request; a reply is split into records that are kept whole
 * in m_received. displayResult copies the matching ones into the shown model, both after a reply
 * and after a change of filter. A new choice therefore works on the kept records and needs no
 * request.
 */
#include "ui/account/HoldingsGCB.h"

#include <exception>

#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/AllowedLists.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

const QString kClass = QStringLiteral("HoldingsGCB");
// Both the caption of the first filter entry and the text displayResult compares with to switch
// filtering off.
const QString kAll = QStringLiteral("All");
// The holdings screen asks for every segment.
constexpr int kAllSegments = 0;

} // namespace

HoldingsGCB::HoldingsGCB(QQuickItem *parent) : QQuickItem(parent) {}

void HoldingsGCB::componentComplete()
{
    QQuickItem::componentComplete();
    HoldingsG_creationCompleteHandler();
}

void HoldingsGCB::HoldingsG_creationCompleteHandler()
{
    // The filter comes first because displayResult looks up the selected entry when the reply is
    // shown.
    buildExchangeFilter();
    getHoldings();
}

void HoldingsGCB::buildExchangeFilter()
{
    // "All" is always at position 0, even without a session, so the selection set to 0 below is
    // valid.
    std::vector<SelectorItem> entries{{kAll, 0}};
    if (const User *user = ApplicationSessionLink::instance().currentUser()) {
        const QString sAllowed = AllowedLists::getAllowedExchInst(true, true, true, true, user->getExchangeAllowed());
        for (const QStringView entry : QStringView(sAllowed).split(Constants::C_S_FIELD_DELIMITER, Qt::SkipEmptyParts)) {
            // Keeps the part before the colon: "X:1" gives "X". Without a colon indexOf returns
            // -1, and left then returns the whole entry.
            const QString sExchange = entry.left(entry.indexOf(u':')).toString();
            entries.push_back({sExchange, sExchange});
        }
    }
    m_exchanges.replaceAll(std::move(entries));
    m_iSelectedExchange = 0;
    emit selectionChanged();
}

void HoldingsGCB::getHoldings()
{
    const User *user = ApplicationSessionLink::instance().currentUser();
    if (!user) {
        // Shown outside a session: nothing to ask for.
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("getHoldings"), QStringLiteral("no session"));
        return;
    }
    try {
        const UserInfo &info = user->getUserInfo();
        ReportsBL::SendHoldingsRequest(user->getQJToken(), info.getQJProfileDBConString(), info.getOFConString(),
                                       info.getOMConString(), user->getUserId(), user->getGroupId(), kAllSegments,
                                       reportReplyWhileAlive(this, &HoldingsGCB::successCallBack),
                                       whileAlive(this, &HoldingsGCB::failCallBack));
    } catch (const std::exception &) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("getHoldings"), QStringLiteral("not sent"));
    }
}

void HoldingsGCB::successCallBack(const QString &sReply)
{
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.isFault()) {
        check.report();
        return;
    }
    // Cleared only after the fault check, so a faulty reply leaves the earlier holdings in place.
    // An empty reply passes the check, yields no record and empties the table.
    m_received.clear();
    // The first empty record ends the reading: a closing "$" is harmless.
    for (const QStringView record : QStringView(sReply).split(Constants::C_S_RECORD_DELIMITER)) {
        // "a|b$c|d$" gives two records and an empty piece, which stops the loop. Anything after an
        // empty record in the middle is not read either.
        if (record.isEmpty())
            break;
        Holding holding;
        for (const QStringView field : record.split(Constants::C_S_FIELD_DELIMITER)) {
            // At most 21 fields are kept. A shorter record is not padded, so code that reads a
            // field by position has to check the size first.
            if (holding.size() == FieldCount)
                break;
            holding.append(field.toString());
        }
        m_received.push_back(std::move(holding));
    }
    displayResult(m_received);
}

void HoldingsGCB::failCallBack() {}

void HoldingsGCB::displayResult(const std::vector<Holding> &aHoldings)
{
    const SelectorItem *filter = m_exchanges.at(m_iSelectedExchange);
    if (!filter || filter->label == kAll) {
        m_shown.replaceAll(aHoldings);
        return;
    }
    // Matching records are copied, so m_received stays complete for the next choice.
    std::vector<Holding> shown;
    for (const Holding &holding : aHoldings) {
        // A record without an exchange field matches no exchange.
        if (holding.size() > Exchange && holding[Exchange] == filter->label)
            shown.push_back(holding);
    }
    m_shown.replaceAll(std::move(shown));
}

void HoldingsGCB::ddlExch_changeHandler(int index)
{
    // Choosing the current exchange again or an index outside the list changes nothing.
    if (index < 0 || index >= m_exchanges.count() || index == m_iSelectedExchange)
        return;
    m_iSelectedExchange = index;
    emit selectionChanged();
    displayResult(m_received);
}
