/*
 * Lets the user pick a segment and a date range, asks the server for the client's trades and shows
 * the reply as rows or as a no-data notice. On completion the segments are worked out from the
 * session user's allowed exchanges and the range is counted back from today. Both date buttons
 * share one picker routine that writes straight into the date it was given. The fetch handler
 * sends the chosen segment and both dates, and the reply enters successCallBack, which sorts out
 * failures before it touches the rows.
 */
#include "ui/orders/TradeHistoryGCB.h"

#include <QSet>
#include <exception>

#include "app/TavixCB.h"
#include "bl/trading/ReportsBL.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/AllowedLists.h"
#include "common/Constants.h"
#include "common/SegmentConversions.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/DatePickerCB.h"
#include "ui/components/GuardedCallbacks.h"
#include "ui/reports/MessagesExchangeMsgGCB.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

const QString kClass = QStringLiteral("TradeHistoryGCB");
const QString kFailed = QStringLiteral("Failed to process request.Please try after some time.");

// The segments whose trades the server keeps a history of; the exchange messages offer more.
bool hasHistory(const QString &sText)
{
    // Built once, on the first call. The match is exact, so "NSE CASH" passes while another case
    // or spacing of it does not.
    static const QSet<QString> texts{
        QStringLiteral("NSE CASH"),         QStringLiteral("NSE DERIVATIVES"), QStringLiteral("BSE CASH"),
        QStringLiteral("BSE DERIVATIVES"),  QStringLiteral("MCX FUTURES"),     QStringLiteral("NCDEX FUTURES"),
        QStringLiteral("MCXSX FUTURES"),    QStringLiteral("MCXSX CASH"),      QStringLiteral("MCXSX DERIVATIVES"),
        QStringLiteral("NSEL FUTURES"),     QStringLiteral("NSECDS FUTURES"),  QStringLiteral("BSECDS FUTURES"),
        QStringLiteral("NMCE DERIVATIVES"),
    };
    return texts.contains(sText);
}

// A reply that is only the channel's no-network code or an HTTP status: a failure, never data.
bool isChannelFailure(const ReportReplyCheck &check)
{
    // A code counts here just when the check has already judged the reply a failure. With that
    // given, 404 lies within 100 to 599 and is a channel failure.
    return check.fault == ReportReplyCheck::Failure &&
           (check.iCode == Constants::C_V_HTTP_CONNECT_EXCEPTION || (check.iCode >= 100 && check.iCode <= 599));
}

const User *sessionUser()
{
    return ApplicationSessionLink::instance().currentUser();
}

} // namespace

// The class declares m_toDate ahead of m_fromDate, so it is set first and can be copied; with the
// declarations swapped, the copy would read a date not yet built.
TradeHistoryGCB::TradeHistoryGCB(QQuickItem *parent)
    : QQuickItem(parent), m_toDate(Clock::now().date()), m_fromDate(m_toDate)
{
    // The default source of pickers; setPickerFactory replaces it later.
    m_pickers.setFactory(&PaneScreens::fromModule);
}

QString TradeHistoryGCB::dateFormatter(const QDate &date)
{
    return date.toString(QStringLiteral("dd MMM yyyy"));
}

QString TradeHistoryGCB::requestDate(const QDate &date)
{
    // Day and month go in as plain numbers, so 5 March 2014 becomes "5/3/2014", while its label
    // reads "05 Mar 2014".
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString TradeHistoryGCB::poppulateExchanges(QStringView sAllowedExchInst)
{
    // The selector texts are those of the exchange messages (each segment once, in the list's
    // order, MCXSX futures first), less the segments without a trade history.
    QString sList;
    for (const QString &text : MessagesExchangeMsgGCB::poppulateExchanges(sAllowedExchInst)) {
        // A dropped segment leaves no delimiter behind, so the list never holds an empty piece
        // between two others.
        if (hasHistory(text))
            sList += text + Constants::C_S_RECORD_DELIMITER;
    }
    return sList;
}

void TradeHistoryGCB::componentComplete()
{
    QQuickItem::componentComplete();
    fillSelector();
    // The start is counted from the end date: with 5 March 2014 as today, 15 days back gives 18
    // February 2014.
    m_fromDate = m_toDate.addDays(-DefaultRangeDays);
    emit datesChanged();
}

void TradeHistoryGCB::fillSelector()
{
    const User *user = sessionUser();
    try {
        // If building the list throws, this assignment does not happen: the earlier list stays,
        // empty on the first fill, and the selector is still rebuilt from it below.
        m_sExchList =
            user ? poppulateExchanges(AllowedLists::getAllowedExchInst(true, true, true, true, user->getExchangeAllowed()))
                 : QString();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("poppulateExchanges"), QString::fromUtf8(e.what()));
    }
    QList<QStringView> pieces = QStringView(m_sExchList).split(Constants::C_S_RECORD_DELIMITER);
    // Every text is closed by the delimiter, so the split ends in an empty piece: "NSE CASH$BSE
    // CASH$" gives three, of which two are kept. An empty list splits into one empty piece, so
    // there is always a last one to remove.
    pieces.removeLast();
    std::vector<SelectorItem> items;
    for (QStringView piece : pieces)
        items.push_back({piece.toString(), piece.toString()});
    m_exchanges.replaceAll(std::move(items));
    // A refill selects the first segment again; -1 means that there is nothing to select.
    m_iSelectedExchange = m_exchanges.count() > 0 ? 0 : -1;
    emit selectionChanged();
}

QString TradeHistoryGCB::selectedExchangeText() const
{
    const SelectorItem *item = m_exchanges.at(m_iSelectedExchange);
    return item ? item->label : QString();
}

void TradeHistoryGCB::chooseExchange(int index)
{
    if (index < 0 || index >= m_exchanges.count() || index == m_iSelectedExchange)
        return;
    m_iSelectedExchange = index;
    emit selectionChanged();
}

void TradeHistoryGCB::setFromDate()
{
    pickDate(&TradeHistoryGCB::m_fromDate);
}

void TradeHistoryGCB::setToDate()
{
    pickDate(&TradeHistoryGCB::m_toDate);
}

// The argument points to a member, m_fromDate or m_toDate, so the same code reads the starting
// date and writes the picked one back for either button.
void TradeHistoryGCB::pickDate(QDate TradeHistoryGCB::*date)
{
    // One picker at a time: a second button press while one is open starts over.
    if (m_picker)
        m_picker->deleteLater();
    auto *picker = qobject_cast<DatePickerCB *>(
        m_pickers.create(QStringLiteral("DatePicker"), this, {{QStringLiteral("currentDate"), this->*date}}));
    m_picker = picker;
    if (!picker) {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("pickDate"), QStringLiteral("no date picker"));
        return;
    }
    picker->setCurrentDate(this->*date);
    // The picker hides itself after Set or Cancel; the screen then drops it and stops listening.
    // The picked date itself goes out, not the picker's text, whose month counts from 0.
    connect(picker, &DatePickerCB::datePickerSet, this, [this, picker, date](const DatePickerEvent &event) {
        this->*date = event.date;
        emit datesChanged();
        picker->disconnect(this);
        // The handler runs inside the picker's own signal, so the picker is deleted later from the
        // event loop and not on the spot.
        picker->deleteLater();
    });
    connect(picker, &DatePickerCB::datePickerCancel, this, [this, picker](const DatePickerEvent &) {
        picker->disconnect(this);
        picker->deleteLater();
    });
    picker->show();
}

void TradeHistoryGCB::btnGetTradeHistory_clickHandler()
{
    const User *user = sessionUser();
    const QString sText = selectedExchangeText();
    // Without an offered segment there is nothing the server could answer for.
    if (!user || sText.isEmpty())
        return;
    // Two steps: the selector text gives a market segment id, and that id gives the mapped one the
    // request carries.
    const int iMapped =
        SegmentConversions::getMappedMarketSegmentId(SegmentConversions::getMarketSegmentIDfromExchangeName(sText));
    const UserInfo &info = user->getUserInfo();
    try {
        // The reply goes to successCallBack; failCallBack has an empty body, so a failed call
        // changes nothing on the screen.
        ReportsBL::getTradeHistory(user->getUserId(), user->getGroupId(), user->getQJToken(), iMapped, formattedFromDate(),
                                   formattedToDate(), info.getQJProfileDBConString(), info.getOMConString(),
                                   reportReplyWhileAlive(this, &TradeHistoryGCB::successCallBack),
                                   whileAlive(this, &TradeHistoryGCB::failCallBack));
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("btnGetTradeHistory_clickHandler"),
                              QString::fromUtf8(e.what()));
    }
}

void TradeHistoryGCB::successCallBack(const QString &sReply)
{
    TavixCB *app = TavixCB::getInstance();
    const ReportReplyCheck check = ReportReplyCheck::of(sReply);
    // An expired session is handled first and leaves both the rows and the no-data notice as they
    // were.
    if (check.fault == ReportReplyCheck::SessionExpired) {
        check.report();
        return;
    }
    if (check.isServerFailure()) {
        if (app)
            app->displayPopup(kFailed, AlertsCB::ALERTYPE_INFO);
        setNoData(true);
        return;
    }
    // No network or an HTTP status is no list either: said as such, the rows kept.
    if (isChannelFailure(check)) {
        check.report();
        setNoData(true);
        return;
    }
    if (sReply.isEmpty()) {
        setNoData(true);
        return;
    }
    setNoData(false);
    // The old rows go just before the new ones are added, so a second fetch replaces the first
    // instead of extending it. The earlier returns keep the old rows in the model.
    aTradeHistory.replaceAll({});
    aTradeHistory.appendRecords(sReply);
}

void TradeHistoryGCB::setNoData(bool bShown)
{
    if (bVGrpNoData == bShown)
        return;
    bVGrpNoData = bShown;
    emit noDataChanged();
}
