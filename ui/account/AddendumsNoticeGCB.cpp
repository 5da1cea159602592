/*
 * Shows pending notices one page at a time and sends the user's acceptance or rejection of each.
 * The notices live in the application object's list, which this form reads by page index and from
 * which it removes a notice once the success code comes back. An answer marks the form busy until
 * its reply or failure arrives, and after a success the form starts again at the first remaining
 * notice. When the list runs out, or the user confirms a rejection that logs off, it closes
 * through a callback that may release it.
 */
#include "ui/account/AddendumsNoticeGCB.h"

#include <QPointer>
#include <exception>
#include <stdexcept>

#include "app/TavixCB.h"
#include "ui/components/ViewStack.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/ConstantsNotifier.h"
#include "common/ReplyCode.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/NoticeMarkup.h"
#include "ui/components/ReportReplyCheck.h"

namespace {

using C = Constants;

const QString kClass = QStringLiteral("AddendumsNoticeGCB");
const QString kFlagOn = QStringLiteral("1");
const QString kSelectCheckBox = QStringLiteral("Kindly select the check box.");
const QString kStatusFailed = QStringLiteral("Failed to update Addendums Notice status");
const QString kLoadFailed = QStringLiteral("Failed to load screen");
constexpr double kTextHeightShare = 0.6;
// Used when a check box or a rejection confirmation needs room below the text: on a screen 1000
// high the text gets 520 instead of 600.
constexpr double kShortTextHeightShare = 0.52;

} // namespace

AddendumsNoticeGCB::AddendumsNoticeGCB(QQuickItem *parent) : QQuickItem(parent)
{
    // The caption getters read the constants on each call, so these connections just tell bindings
    // to read them again.
    if (ConstantsNotifier *notifier = ConstantsNotifier::instance()) {
        connect(notifier, &ConstantsNotifier::C_S_ACCEPT_BUTTON_CAPTIONChanged, this, &AddendumsNoticeGCB::captionsChanged);
        connect(notifier, &ConstantsNotifier::C_S_REJECT_BUTTON_CAPTIONChanged, this, &AddendumsNoticeGCB::captionsChanged);
    }
}

// A link set on the form takes precedence over the application's own.
SessionLink &AddendumsNoticeGCB::link() const
{
    return m_link ? *m_link : ApplicationSessionLink::instance();
}

void AddendumsNoticeGCB::setCloseCallback(const QJSValue &function)
{
    m_closeCallback.set(function);
    emit closeCallbackChanged();
}

void AddendumsNoticeGCB::componentComplete()
{
    QQuickItem::componentComplete();
    // createCompleteHandler clears this flag, so a form already set up by a direct call is not set
    // up again here.
    if (m_bListeningForCreation)
        createCompleteHandler();
}

// Points into the application's own list, so the result is not owned here and is null without an
// application object.
QList<AddendumsNoticeObject> *AddendumsNoticeGCB::noticeList() const
{
    TavixCB *app = TavixCB::getInstance();
    return app ? &app->alAddendumsNotice : nullptr;
}

// An empty configured caption falls back to a fixed word, so the button is not left blank.
QString AddendumsNoticeGCB::acceptCaption() const
{
    const QString &sCaption = C::C_S_ACCEPT_BUTTON_CAPTION;
    return sCaption.isEmpty() ? QStringLiteral("Accept") : sCaption;
}

QString AddendumsNoticeGCB::rejectCaption() const
{
    const QString &sCaption = C::C_S_REJECT_BUTTON_CAPTION;
    return sCaption.isEmpty() ? QStringLiteral("Reject") : sCaption;
}

QString AddendumsNoticeGCB::checkCaption() const
{
    return m_oNoticeObj ? m_oNoticeObj->sAddendumsNoticeChkCaption : QString();
}

void AddendumsNoticeGCB::setCheckSelected(bool bSelected)
{
    // Setting the same value again emits nothing, which also ends the echo from a two-way binding.
    if (m_bChkSelected == bSelected)
        return;
    m_bChkSelected = bSelected;
    emit stateChanged();
}

void AddendumsNoticeGCB::createCompleteHandler()
{
    m_bListeningForCreation = false;
    try {
        TavixCB *app = TavixCB::getInstance();
        if (!app)
            throw std::logic_error("no application object");
        // A starting height for the time before a notice is known; setNoticeTextHeight works it
        // out again for each notice.
        m_nNoticeTxtHeight = app->iScreenHeight * kTextHeightShare;
        // The records may still be on their way: the first one is shown when they arrive.
        connect(app, &TavixCB::noticesChanged, this, &AddendumsNoticeGCB::onNoticesChanged);
        if (!app->alAddendumsNotice.isEmpty())
            showFirstNotice();
        else
            emit noticeChanged();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("createCompleteHandler"), QString::fromUtf8(e.what()));
        if (TavixCB *app = TavixCB::getInstance())
            app->displayPopup(kLoadFailed, AlertsCB::ALERTYPE_ERROR);
    }
}

void AddendumsNoticeGCB::onNoticesChanged()
{
    const QList<AddendumsNoticeObject> *list = noticeList();
    if (!list || m_bClosed)
        return;
    if (list->isEmpty()) {
        // Nothing pending and nothing more to come: the session ended or the download failed.
        if (C::C_V_USER_NOTICE_COUNT <= 0)
            close();
        // A count above zero means notices are still expected, so the form stays open and waits
        // for them.
        return;
    }
    if (!m_oNoticeObj)
        showFirstNotice();
    else if (m_iTotalPages != list->size()) {
        // The list changed size under a notice on display: the page index stays, while the
        // Previous and Next buttons depend on the new total.
        m_iTotalPages = int(list->size());
        updateNoticeDetails();
    }
}

void AddendumsNoticeGCB::showFirstNotice()
{
    const QList<AddendumsNoticeObject> *list = noticeList();
    m_iCurrentPage = 0;
    m_iTotalPages = list ? int(list->size()) : 0;
    updateNoticeDetails();
}

void AddendumsNoticeGCB::updateNoticeDetails()
{
    try {
        const QList<AddendumsNoticeObject> *list = noticeList();
        m_bBusy = false;
        // Covers an empty list as well as an index past its end; the form then holds no notice.
        if (!list || m_iCurrentPage < 0 || m_iCurrentPage >= list->size()) {
            m_oNoticeObj.reset();
            emit noticeChanged();
            emit stateChanged();
            return;
        }
        // Keeps a copy, so the notice on display stays valid when its entry leaves the list.
        m_oNoticeObj = list->at(m_iCurrentPage);
        m_sNoticeTitle = QStringLiteral("Notice Title: ") + m_oNoticeObj->sAddendumsNoticeTitle;
        m_sNoticeText = NoticeMarkup::toStyledText(m_oNoticeObj->sAddendumsNoticeText);
        m_bChkVisible = m_oNoticeObj->sAddendumsNoticeChkBoxVisible == kFlagOn;
        const bool bSeveral = m_iTotalPages > 1;
        // With three notices, page 0 offers Next, page 1 both and page 2 Previous; a single notice
        // offers neither.
        m_bPreviousVisible = bSeveral && m_iCurrentPage != 0;
        m_bNextVisible = bSeveral && m_iCurrentPage != m_iTotalPages - 1;
        setNoticeTextHeight();
        emit noticeChanged();
        emit stateChanged();
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("updateNoticeDetails"), QString::fromUtf8(e.what()));
    }
}

void AddendumsNoticeGCB::setNoticeTextHeight()
{
    const TavixCB *app = TavixCB::getInstance();
    const bool bShort = m_oNoticeObj && (m_oNoticeObj->sAddendumsNoticeChkBoxVisible == kFlagOn ||
                                         m_oNoticeObj->sAddendumsNoticeRejectionAction == kFlagOn);
    m_nNoticeTxtHeight = (app ? app->iScreenHeight : 0) * (bShort ? kShortTextHeightShare : kTextHeightShare);
}

// Leaves the check box's visibility alone, so btnNo_clickHandler has to restore that itself.
void AddendumsNoticeGCB::resetUI()
{
    m_sError.clear();
    m_bConfMsg = false;
    m_bChkSelected = false;
    emit stateChanged();
}

void AddendumsNoticeGCB::btnPrevious_clickHandler()
{
    if (m_bBusy || m_iCurrentPage <= 0)
        return;
    // A tick or error message must not carry over to another notice.
    resetUI();
    --m_iCurrentPage;
    updateNoticeDetails();
}

void AddendumsNoticeGCB::btnNext_clickHandler()
{
    // The index counts from zero: on page 2 of 3, 2 + 1 reaches the total and the click is
    // ignored.
    if (m_bBusy || m_iCurrentPage + 1 >= m_iTotalPages)
        return;
    resetUI();
    ++m_iCurrentPage;
    updateNoticeDetails();
}

void AddendumsNoticeGCB::btnAccept_clickHandler()
{
    if (!answerEnabled())
        return;
    if (m_bChkVisible && !m_bChkSelected) {
        m_sError = kSelectCheckBox;
        emit stateChanged();
        return;
    }
    sendStatus(C::C_V_AN_STATUS_ACCEPT);
}

void AddendumsNoticeGCB::btnReject_clickHandler()
{
    if (!answerEnabled())
        return;
    // Such a rejection is not sent to the server. It shows the notice's log-off message and waits
    // for btnYes_clickHandler or btnNo_clickHandler, with the notice still in the list.
    if (m_oNoticeObj->sAddendumsNoticeRejectionAction == kFlagOn) {
        m_sLogOffMsg = m_oNoticeObj->sAddendumsNoticeLogOfMsg;
        m_bConfMsg = true;
        m_bChkVisible = false;
        emit stateChanged();
        return;
    }
    sendStatus(C::C_V_AN_STATUS_REJECT);
}

// Needs a notice on display, since m_oNoticeObj is read without a test here; the click handlers
// ask answerEnabled() first.
void AddendumsNoticeGCB::sendStatus(int iStatus)
{
    // Set before the request because both reply handlers clear it; set afterwards, it could undo a
    // reply that came during the call and leave the form busy.
    m_bBusy = true;
    emit stateChanged();
    // The reply carries this id back, so it finds its notice even if the list has shifted by then.
    const QString sNoticeId = m_oNoticeObj->sAddendumsNoticeId;
    // Turns null when the form is destroyed, so a late reply does not reach a dead object.
    const QPointer<AddendumsNoticeGCB> self(this);
    try {
        User::saveNoticeStatus(
            sNoticeId, iStatus, C::TAVIX_HALVO_MOBILE,
            [self, sNoticeId](const QString &sReply) {
                if (self)
                    self->onStatusReply(sNoticeId, sReply);
            },
            [self] {
                if (self)
                    self->onStatusFailure();
            },
            link());
    } catch (const std::exception &e) {
        // No session to answer in: as a request that failed.
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("saveNoticeStatus"), QString::fromUtf8(e.what()));
        onStatusFailure();
    }
}

void AddendumsNoticeGCB::onStatusReply(const QString &sNoticeId, const QString &sReply)
{
    m_bBusy = false;
    emit stateChanged();
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    if (ReportReplyCheck::of(sReply).reportedSessionOrServerFault())
        return;
    // Only the success code answers the notice: a word, a page or an empty reply is none.
    if (!ReplyCode::is(sReply, C::C_V_SUCESS))
        return;
    // The notice this reply answered, wherever it is now; one already gone changes nothing.
    QList<AddendumsNoticeObject> &list = app->alAddendumsNotice;
    // Removal shifts the later indexes, so the loop stops at the first match.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).sAddendumsNoticeId == sNoticeId) {
            list.removeAt(i);
            break;
        }
    }
    if (list.isEmpty()) {
        close();
        return;
    }
    // Positions have moved, so paging restarts: after answering the second of three, the user sees
    // the first of the two left.
    resetUI();
    showFirstNotice();
}

// The notice stays in the list and the form is no longer busy, so the user can answer again.
void AddendumsNoticeGCB::onStatusFailure()
{
    m_bBusy = false;
    emit stateChanged();
    if (TavixCB *app = TavixCB::getInstance())
        app->displayPopup(kStatusFailed, AlertsCB::ALERTYPE_INFO);
}

void AddendumsNoticeGCB::btnYes_clickHandler()
{
    TavixCB *app = TavixCB::getInstance();
    // Copied before close(), because the member may be gone afterwards; from there on the function
    // uses locals alone.
    const std::function<void()> fallback = m_logoutConfirmation;
    close(); // may release this form
    if (!app)
        return;
    QQuickItem *top = app->viewStack()->activeView();
    // The view is looked up after close(), so it is whichever is on top by then. The lookup needs
    // the full signature with parentheses, while invokeMethod takes the bare name. Without that
    // method the fallback runs, and without a fallback the application logs out itself.
    if (top && top->metaObject()->indexOfMethod("confrimSuccessCallback()") >= 0) {
        QMetaObject::invokeMethod(top, "confrimSuccessCallback");
    } else if (fallback) {
        fallback();
    } else {
        app->confirmSuccessCallback();
        app->sendLogoutRequest();
    }
}

void AddendumsNoticeGCB::btnNo_clickHandler()
{
    // The rejection step hid the check box, so its visibility is read from the notice again.
    m_bChkVisible = m_oNoticeObj && m_oNoticeObj->sAddendumsNoticeChkBoxVisible == kFlagOn;
    resetUI();
}

void AddendumsNoticeGCB::close()
{
    if (m_bClosed)
        return;
    // Set before the callback so that a nested close() returns at once. The callback comes last
    // because the form may not exist after it.
    m_bClosed = true;
    m_closeCallback();
}
