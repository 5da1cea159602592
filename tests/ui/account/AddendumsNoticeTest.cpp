/*
 * Drives the notice pager inside its popup with a session link that records requests instead of
 * sending them. A test normally calls noticesArrive(), then openPager(), clicks a button and plays
 * the broker's reply with answer(). A successful answer removes the notice, and the popup closes
 * when none is left. Captions and the announced count are static values in Constants, so the
 * helpers set them anew. The last test stands apart and checks how notice text is reduced to
 * simple formatting.
 */
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/LogWatch.h"
#include "support/ScreenFixture.h"
#include "support/TestHelpers.h"
#include "ui/components/PopupManager.h"
#include "ui/components/ViewStack.h"
#include "ui/account/AddendumsNoticeGCB.h"
#include "ui/account/AddendumsNoticePopupCB.h"
#include "common/CustomEvent.h"
#include "ui/components/NoticeMarkup.h"

namespace {

using C = Constants;

const QString kPlain = QStringLiteral("N1~Risk disclosure~<b>Read</b> this.~0~~0~");
const QString kTicked = QStringLiteral("N2~Margin rules~New rules.~0~~1~I agree");
const QString kLogOff = QStringLiteral("N3~Terms~Accept or leave.~1~You will be logged off.~1~I accept");

// The screen on top when the log-off is confirmed, as the market-watch screen offers it.
class ConfirmingView : public QQuickItem
{
    Q_OBJECT
public:
    // Called by name through the meta-object, so the spelling has to match the one the application
    // uses. Q_OBJECT in a .cpp file is also why the moc include closes this file.
    Q_INVOKABLE void confrimSuccessCallback() { ++iConfirmed; }
    int iConfirmed = 0;
};

// The popup is held in a QPointer, so popup.isNull() tells that it has really been destroyed and
// not merely hidden.
class AddendumsNoticeTest : public standin::ScreenTest
{
protected:
    AddendumsNoticeTest()
    {
        // The pager gets the recording link before createCompleteHandler() runs, so its requests
        // go there from the start.
        app.registerPopupForm(QStringLiteral("AddendumsNoticePopup"), [this] {
            auto *popup = new AddendumsNoticePopupCB;
            auto *pager = new AddendumsNoticeGCB(popup);
            pager->setSessionLink(link);
            popup->setPager(pager);
            pager->createCompleteHandler();
            return popup;
        });
        EventTarget::addEventListener(&app, CustomEvent::FOCUS_CHANGE, [this](EventBase &) { ++iFocusChanges; });
    }

    // The notice row of the login reply and the -64 records as the application reads them.
    void noticesArrive(const QStringList &records, int iAnnounced = -1)
    {
        C::C_S_ACCEPT_BUTTON_CAPTION = QStringLiteral("Agree");
        C::C_S_REJECT_BUTTON_CAPTION = QStringLiteral("Decline");
        // A negative iAnnounced means as many as there are records: two records announce 2. Zero
        // or more is taken as given.
        C::C_V_USER_NOTICE_COUNT = iAnnounced < 0 ? int(records.size()) : iAnnounced;
        app.onNoticesReply(records.join(u'|'));
    }
    AddendumsNoticeGCB *openPager()
    {
        // Keeps the announced count from being 0 when the popup is asked for; a larger count stays
        // as it is.
        C::C_V_USER_NOTICE_COUNT = qMax(C::C_V_USER_NOTICE_COUNT, 1);
        app.ShowAddendumsNotice();
        popup = app.popupManager().top<AddendumsNoticePopupCB>();
        // Null when no popup opened, so callers check it before use.
        return popup ? popup->pager() : nullptr;
    }
    void answer(const QString &sReply)
    {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(link.lastResult);
        // The stored callback is emptied before it runs, so one request can be answered only once,
        // and a request made by the callback itself is not wiped out afterwards.
        auto result = std::exchange(link.lastResult, {});
        result(sReply);
        releaseClosedPopups();
    }
    QStringList noticeIds() const
    {
        QStringList ids;
        for (const AddendumsNoticeObject &notice : app.alAddendumsNotice)
            ids.append(notice.sAddendumsNoticeId);
        return ids;
    }
    // Counts from the start of the test; earlier answers are included.
    qsizetype statusRequests() const { return link.sentWithCode(QStringLiteral("-65")).size(); }

    QPointer<AddendumsNoticePopupCB> popup;
    int iFocusChanges = 0;
};

TEST_F(AddendumsNoticeTest, StatusRequestIsExact)
{
    loggedIn();
    noticesArrive({kPlain});
    AddendumsNoticeGCB *pager = openPager();
    ASSERT_NE(pager, nullptr);
    pager->btnAccept_clickHandler();
    ASSERT_EQ(link.sent.size(), 1);
    EXPECT_EQ(link.sent.first().text,
              QStringLiteral("64=-65|67=U1|396=GRP7|4=TOKEN-1|NoticeId=N1|-137=1|-138=2|-100=PDB=conn"));
}

TEST_F(AddendumsNoticeTest, LastNoticeAcceptedClosesThePopupAndRaisesTheFocusChangeOnce)
{
    loggedIn();
    noticesArrive({kPlain});
    AddendumsNoticeGCB *pager = openPager();
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->noticeTitle(), QStringLiteral("Notice Title: Risk disclosure"));
    EXPECT_EQ(pager->noticeText(), QStringLiteral("<b>Read</b> this."));
    EXPECT_FALSE(pager->previousVisible());
    EXPECT_FALSE(pager->nextVisible());
    EXPECT_FALSE(pager->checkVisible());
    EXPECT_EQ(pager->acceptCaption(), QStringLiteral("Agree"));
    EXPECT_EQ(pager->rejectCaption(), QStringLiteral("Decline"));
    // Taken after the popup has opened, so that only focus changes caused by the answer are
    // counted.
    const int iBefore = iFocusChanges;
    pager->btnAccept_clickHandler();
    // The first answer is still pending, and the pager refuses another until the reply is in.
    pager->btnAccept_clickHandler();
    EXPECT_EQ(statusRequests(), 1) << "a double tap sends one answer";
    EXPECT_TRUE(pager->busy());
    EXPECT_FALSE(pager->answerEnabled());
    EXPECT_FALSE(pager->pagingEnabled());
    answer(QStringLiteral("0"));
    EXPECT_TRUE(app.alAddendumsNotice.isEmpty());
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(iFocusChanges - iBefore, 1);
}

TEST_F(AddendumsNoticeTest, AfterAnAnswerThePagerShowsTheFirstRemainingNotice)
{
    loggedIn();
    noticesArrive({kPlain, kTicked, QStringLiteral("N4~Fees~Fee table.~0~~0~")});
    AddendumsNoticeGCB *pager = openPager();
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->totalPages(), 3);
    EXPECT_FALSE(pager->previousVisible());
    EXPECT_TRUE(pager->nextVisible());
    // Pages count from 0, so two steps lead from page 0 to page 2, the last of 3.
    pager->btnNext_clickHandler();
    pager->btnNext_clickHandler();
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_TRUE(pager->previousVisible());
    EXPECT_FALSE(pager->nextVisible());
    pager->btnAccept_clickHandler();
    // Only the part before the '|' is the code, so a text after the 0 does not spoil the success.
    answer(QStringLiteral("0|Saved"));
    EXPECT_EQ(noticeIds(), QStringList({QStringLiteral("N1"), QStringLiteral("N2")}));
    // The pager goes back to the start and not to the neighbour of the removed notice: N4 was on
    // page 2, and N1 shows next.
    EXPECT_EQ(pager->currentPage(), 0);
    EXPECT_EQ(pager->totalPages(), 2);
    EXPECT_EQ(pager->notice()->sAddendumsNoticeId, QStringLiteral("N1"));
    EXPECT_FALSE(pager->previousVisible());
    EXPECT_TRUE(pager->nextVisible());
    EXPECT_FALSE(popup.isNull());
}

TEST_F(AddendumsNoticeTest, CheckBoxMustBeTickedBeforeAccept)
{
    loggedIn();
    noticesArrive({kTicked});
    AddendumsNoticeGCB *pager = openPager();
    ASSERT_NE(pager, nullptr);
    EXPECT_TRUE(pager->checkVisible());
    EXPECT_EQ(pager->checkCaption(), QStringLiteral("I agree"));
    EXPECT_DOUBLE_EQ(pager->noticeTextHeight(), 600 * 0.52);
    // Without the tick the click only sets the error text; no request leaves.
    pager->btnAccept_clickHandler();
    EXPECT_EQ(pager->errorText(), QStringLiteral("Kindly select the check box."));
    EXPECT_EQ(statusRequests(), 0);
    pager->setCheckSelected(true);
    pager->btnAccept_clickHandler();
    EXPECT_EQ(statusRequests(), 1);
    answer(QStringLiteral("0"));

    // The same notice comes again to try Reject. The pager has to be fetched anew, because
    // answering the only notice closed the popup it belonged to. The link still holds the earlier
    // request, so the rejection is the second.
    noticesArrive({kTicked});
    pager = openPager();
    pager->btnReject_clickHandler();
    const auto rejected = link.sentWithCode(QStringLiteral("-65"));
    ASSERT_EQ(rejected.size(), 2);
    EXPECT_TRUE(rejected.last().text.contains(QStringLiteral("|NoticeId=N2|-137=0|"))) << "no tick needed";
}

TEST_F(AddendumsNoticeTest, LogOffRejectionAsksThenNoRestoresThenYesLogsOut)
{
    QStringList log;
    loggedIn();
    // The application's own logout: no screen on top offers a logout confirmation.
    app.user = std::make_shared<shell_fixture::FakeUser>(C::C_V_MODE_STREAMING, &log);
    noticesArrive({kLogOff});
    AddendumsNoticeGCB *pager = openPager();
    ASSERT_NE(pager, nullptr);
    EXPECT_DOUBLE_EQ(pager->noticeTextHeight(), 600 * 0.52);
    // The missing tick leaves an error text behind, which No has to clear further down.
    pager->btnAccept_clickHandler();
    EXPECT_FALSE(pager->errorText().isEmpty());

    pager->btnReject_clickHandler();
    EXPECT_TRUE(pager->confirmationShown());
    EXPECT_EQ(pager->logOffMessage(), QStringLiteral("You will be logged off."));
    EXPECT_FALSE(pager->checkVisible());
    EXPECT_FALSE(pager->answerEnabled()) << "no answer while the log-off question shows";

    // No returns to the notice as it first appeared: check box visible but not ticked, error gone.
    pager->btnNo_clickHandler();
    EXPECT_FALSE(pager->confirmationShown());
    EXPECT_TRUE(pager->checkVisible());
    EXPECT_FALSE(pager->checkSelected());
    EXPECT_TRUE(pager->errorText().isEmpty());

    pager->btnReject_clickHandler();
    pager->btnYes_clickHandler();
    releaseClosedPopups();
    EXPECT_TRUE(popup.isNull());
    // Logging off replaces the answer: the rejection itself is never reported with a -65 request.
    EXPECT_EQ(statusRequests(), 0);
    EXPECT_EQ(log, QStringList{QStringLiteral("logout 108")});
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("Login")});
}

TEST_F(AddendumsNoticeTest, YesGoesToTheLogoutConfirmationOfTheScreenOnTop)
{
    loggedIn();
    noticesArrive({kLogOff});
    ConfirmingView marketWatch;
    // Put on top before the pager opens, because Yes looks for a screen that offers the
    // confirmation and the application's own logout serves only when there is none.
    app.viewStack()->setActiveView(&marketWatch);
    AddendumsNoticeGCB *pager = openPager();
    ASSERT_NE(pager, nullptr);
    pager->btnReject_clickHandler();
    pager->btnYes_clickHandler();
    releaseClosedPopups();
    EXPECT_EQ(marketWatch.iConfirmed, 1);
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(statusRequests(), 0);
}

TEST_F(AddendumsNoticeTest, FailedAnswersKeepTheNotice)
{
    loggedIn();
    noticesArrive({kPlain});
    AddendumsNoticeGCB *pager = openPager();
    ASSERT_NE(pager, nullptr);
    struct Case
    {
        QString sReply;
        QString sShown;
    };
    // Success needs the part before the '|' to be exactly "0". A leading space fails, and so does
    // "0.5", which would become 0 if it were cut to a whole number. Only the known code -101
    // brings up a message; the others just leave the notice in place.
    const Case cases[] = {
        {"-101", C::MsgFailedAtServer},
        {"1|Not saved", "(none)"},
        {"", "(none)"},
        // Text that is no code is no success, though it reads as no number at all.
        {"ERROR", "(none)"},
        {"Not saved|x", "(none)"},
        {"<html><body>Server Error</body></html>", "(none)"},
        {" 0", "(none)"},
        {"0.5|x", "(none)"},
    };
    for (const Case &c : cases) {
        // Each pass needs a new request, because answer() empties the stored callback. The loop
        // thus also shows that every failure lets the user answer again.
        pager->btnAccept_clickHandler();
        answer(c.sReply);
        EXPECT_EQ(shownMessage(), c.sShown) << c.sReply.toStdString();
        pressOk();
        EXPECT_EQ(noticeIds(), QStringList{QStringLiteral("N1")});
        EXPECT_TRUE(pager->answerEnabled());
    }
    pager->btnReject_clickHandler();
    ASSERT_TRUE(link.lastFailure);
    // The transport failure has its own callback and its own message, apart from replies that
    // carry a code.
    link.lastFailure();
    EXPECT_EQ(shownMessage(), QStringLiteral("Failed to update Addendums Notice status"));
    EXPECT_TRUE(pager->answerEnabled());
    EXPECT_EQ(noticeIds(), QStringList{QStringLiteral("N1")});
}

TEST_F(AddendumsNoticeTest, ExpiredSessionOnAnAnswer)
{
    loggedIn();
    noticesArrive({kPlain});
    AddendumsNoticeGCB *pager = openPager();
    QSignalSpy expiry(&app, &TavixCB::sessionExpiryRaised);
    pager->btnAccept_clickHandler();
    // -100 means the session has expired, and it must be raised once, not once per handler.
    answer(QStringLiteral("-100"));
    EXPECT_EQ(expiry.count(), 1);
}

TEST_F(AddendumsNoticeTest, PagerWaitsForTheRecordsAndClosesWhenNoneWillCome)
{
    loggedIn();
    // Announced but not yet fetched: the popup opens with no notice, and both buttons do nothing
    // until the records come.
    C::C_V_USER_NOTICE_COUNT = 2;
    AddendumsNoticeGCB *pager = openPager();
    ASSERT_NE(pager, nullptr);
    EXPECT_FALSE(pager->hasNotice());
    EXPECT_FALSE(pager->answerEnabled());
    pager->btnAccept_clickHandler();
    pager->btnReject_clickHandler();
    EXPECT_EQ(statusRequests(), 0);

    // The open pager picks up the records by itself; it is not opened again.
    app.onNoticesReply(kPlain + QLatin1Char('|') + kTicked);
    ASSERT_TRUE(pager->hasNotice());
    EXPECT_EQ(pager->notice()->sAddendumsNoticeId, QStringLiteral("N1"));
    EXPECT_EQ(pager->totalPages(), 2);

    // Back to the waiting state, this time to let the fetch fail: a pager with nothing to show
    // must not stay open.
    app.alAddendumsNotice.clear();
    C::C_V_USER_NOTICE_COUNT = 2;
    pager = openPager();
    ASSERT_NE(pager, nullptr);
    app.onNoticesFailure();
    releaseClosedPopups();
    EXPECT_TRUE(popup.isNull());
}

TEST_F(AddendumsNoticeTest, EmptyCaptionsShowTheStandardOnes)
{
    noticesArrive({kPlain});
    // Cleared after noticesArrive(), which sets both captions.
    C::C_S_ACCEPT_BUTTON_CAPTION = QString();
    C::C_S_REJECT_BUTTON_CAPTION = QString();
    AddendumsNoticeGCB pager;
    EXPECT_EQ(pager.acceptCaption(), QStringLiteral("Accept"));
    EXPECT_EQ(pager.rejectCaption(), QStringLiteral("Reject"));
    // The standard caption is only shown; it is not written back into the constant.
    EXPECT_TRUE(QString(C::C_S_ACCEPT_BUTTON_CAPTION).isEmpty());
}

TEST_F(AddendumsNoticeTest, WithoutSessionAnAnswerFailsLikeATransportFailure)
{
    // There is no loggedIn() here, so no request can be made. The failure is reported during the
    // click itself, which is why no answer is played.
    noticesArrive({kPlain});
    AddendumsNoticeGCB *pager = openPager();
    ASSERT_NE(pager, nullptr);
    {
        standin::ExpectWarning noSession(QStringLiteral("no user in session"));
        pager->btnAccept_clickHandler();
        EXPECT_EQ(shownMessage(), QStringLiteral("Failed to update Addendums Notice status"));
    }
    EXPECT_FALSE(pager->busy());
}

TEST(NoticeMarkupTest, KeepsTextFormattingOnly)
{
    struct Case
    {
        const char *sIn;
        const char *sOut;
    };
    // Formatting tags stay and come out in lower case, with <br/> written as <br>. Other tags go
    // but leave their text, as the link does, while script and style go together with their
    // content. On font, colour and size are kept and put in double quotes; onclick and a face that
    // holds a url are dropped. A '<' that opens no tag is escaped.
    const Case cases[] = {
        {"<b>Bold</b> <i>it</i> <u>u</u><br/>x<p>para</p>", "<b>Bold</b> <i>it</i> <u>u</u><br>x<p>para</p>"},
        {"<ul><li>one</li></ul><ol><li>two</li></ol>", "<ul><li>one</li></ul><ol><li>two</li></ol>"},
        {"<font color=\"#FF0000\" size='4' onclick=\"x()\">red</font>", "<font color=\"#FF0000\" size=\"4\">red</font>"},
        {"<font face=\"url(http://evil)\">f</font>", "<font>f</font>"},
        {"see <img src=\"http://tracker.example/p.png\"> this", "see  this"},
        {"<a href=\"http://x.example\">link</a>", "link"},
        {"<script>alert(1)</script>safe", "safe"},
        {"<STYLE>b{}</STYLE><B>up</B>", "<b>up</b>"},
        {"1 < 2 and <!-- note --> 3", "1 &lt; 2 and  3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NoticeMarkup::toStyledText(QString::fromUtf8(c.sIn)), QString::fromUtf8(c.sOut)) << c.sIn;
}

} // namespace

#include "AddendumsNoticeTest.moc"
