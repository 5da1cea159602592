/*
 * Moves a message list through its request cycle: startRequest switches the button off and busy
 * on, then takeReply or failBack ends the wait. takeReply sorts out faults and empty replies
 * before it parses rows. One signal, stateChanged, announces flags, message and button alike.
 */
#include "ui/reports/MessagesListBase.h"

#include "app/ApplicationSessionLink.h"
#include "ui/components/ReportReplyCheck.h"

MessagesListBase::MessagesListBase(bool bNoData, const QString &sNoDataMessage, QQuickItem *parent,
                                   std::unique_ptr<TextRowsModel> rows)
    : QQuickItem(parent), m_bNoData(bNoData), m_sNoDataMessage(sNoDataMessage), m_rows(std::move(rows))
{
}

const User *MessagesListBase::sessionUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

void MessagesListBase::setFlags(bool bBusy, bool bData, bool bNoData)
{
    m_bBusy = bBusy;
    m_bData = bData;
    m_bNoData = bNoData;
    emit stateChanged();
}

void MessagesListBase::setButtonEnabled(bool bEnabled)
{
    m_bButtonEnabled = bEnabled;
    emit stateChanged();
}

void MessagesListBase::startRequest(const QString &sNoDataMessage)
{
    m_sNoDataMessage = sNoDataMessage;
    startRequest();
}

void MessagesListBase::startRequest()
{
    // Set directly, not through setButtonEnabled, so the single stateChanged from setFlags covers
    // button and flags together.
    m_bButtonEnabled = false;
    setFlags(true, false, false);
}

void MessagesListBase::takeReply(const QString &sReply)
{
    m_bButtonEnabled = true;
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    if (check.fault == ReportReplyCheck::SessionExpired) {
        // Only busy is cleared; the other two flags keep their current values.
        setFlags(false, m_bData, m_bNoData);
        check.report();
        return;
    }
    // A server failure, a missing network or an HTTP status is never a list, not even an empty one.
    if (check.fault == ReportReplyCheck::Failure) {
        setFlags(false, false, true);
        check.report();
        return;
    }
    if (sReply.isEmpty()) {
        setFlags(false, false, true);
        return;
    }
    // Rows are parsed and adjusted in a local model and put in by one replaceAll, so the shared
    // model never holds an unadjusted row.
    TextRowsModel parsed;
    parsed.appendRecords(sReply);
    std::vector<QStringList> rows = parsed.rows();
    for (QStringList &row : rows)
        adjustRow(row);
    m_rows->replaceAll(std::move(rows));
    setFlags(false, true, false);
}

void MessagesListBase::failBack()
{
    setFlags(false, false, true);
}
