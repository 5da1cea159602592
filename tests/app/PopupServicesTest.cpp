#include <QPointer>
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "support/LogWatch.h"
#include "ui/components/PopupForms.h"
#include "ui/components/PopupManager.h"
#include "common/CustomEvent.h"
#include "ui/components/AlertsCB.h"
#include "ui/components/ConfirmationAlertsCB.h"
#include "ui/components/ProgessIndicatorCB.h"

using namespace shell_fixture;

namespace {

// A stand-in for a form of another part of the program, with the fields the services set.
class StandInForm : public PopupCB, public ProfileNameForm, public IndexSelectionForm
{
public:
    // The callback is stored and not run, so a test can call it at the moment when a real form
    // would report its result.
    void setCallback(std::function<void(const QString &)> callback) override { nameCallback = std::move(callback); }
    void setCloseCallBackFunction(std::function<void()> callback) override { closeCallback = std::move(callback); }
    std::function<void(const QString &)> nameCallback;
    std::function<void()> closeCallback;
};

struct PopupServices : ShellTest
{
    PopupServices()
    {
        // Done before a popup opens, so that the timers of alerts and indicator run on the fake
        // clock and fire when a test advances it.
        app.setTimerSource(clock);
        app.addEventListener(CustomEvent::FOCUS_CHANGE, [this](EventBase &) { ++focusChanges; });
        // The profile, change-PTN and change-password forms are left out on purpose of the
        // last-but-one test, which needs kinds without a form.
        for (const char *kind : {"SymbolLookupPopup", "SetDefaultProfileNamePopup", "SecondLevelAuthPopup",
                                 "AddendumsNoticePopup", "IndexSelectionPopUp"})
            app.registerPopupForm(QString::fromLatin1(kind), [] { return new StandInForm; });
    }

    // Turns the open popups into texts in the order they were opened. The "busy: " prefix keeps an
    // indicator apart from an alert with the same message.
    QStringList openMessages() const
    {
        QStringList messages;
        for (PopupCB *popup : app.popupManager().openPopups()) {
            if (auto *alert = qobject_cast<AlertsCB *>(popup))
                messages << alert->message();
            else if (auto *question = qobject_cast<ConfirmationAlertsCB *>(popup))
                messages << question->message();
            else if (auto *busy = qobject_cast<ProgessIndicatorCB *>(popup))
                messages << "busy: " + busy->message();
            else
                messages << popup->metaObject()->className();
        }
        return messages;
    }

    TavixCB app{services};
    int focusChanges = 0;
};

} // namespace

TEST_F(PopupServices, MessagePopupsStackAndCloseAllClosesEveryOne)
{
    app.displayPopup(QStringLiteral("first"), AlertsCB::ALERTYPE_INFO);
    app.displayConfirmation(QStringLiteral("second"));
    app.displayPopupScrollable(QStringLiteral("third"), AlertsCB::ALERTYPE_INFO);
    EXPECT_EQ(openMessages(), QStringList({"first", "second", "third"}));
    for (PopupCB *popup : app.popupManager().openPopups())
        EXPECT_TRUE(popup->isCentred());
    app.closeAllOpenPopup();
    EXPECT_EQ(app.openPopupCount(), 0);
    EXPECT_EQ(focusChanges, 0) << "closing all runs no callback";
}

TEST_F(PopupServices, DefaultCallbackRaisesFocusChangeAfterTheMessageClosed)
{
    app.displayPopup(QStringLiteral("Order placed"), AlertsCB::ALERTYPE_INFO);
    // No callback was given, so OK runs the default one, which raises the event counted here.
    app.lastAlert()->okClicked();
    EXPECT_EQ(focusChanges, 1);
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(PopupServices, SetFocusToUICompRemovesOnlyTheLastMessageIfStillOpen)
{
    QQuickItem field;
    app.displayPopup(QStringLiteral("one"), AlertsCB::ALERTYPE_ERROR);
    // The last argument is handed to the callback as its component, so OK on this message leads to
    // setFocusToUIComp(&field).
    app.displayPopup(
        QStringLiteral("Enter price"), AlertsCB::ALERTYPE_ERROR,
        [this](QObject *component) { app.setFocusToUIComp(component); }, &field);
    app.lastAlert()->okClicked();
    EXPECT_EQ(openMessages(), QStringList({"one"}));
    // Called once more when its message is already gone; it must not take the next one on the
    // stack, "one", in its place.
    app.setFocusToUIComp();
    EXPECT_EQ(openMessages(), QStringList({"one"})) << "the last one is closed already";
}

TEST_F(PopupServices, ConfirmCallbacksRemoveTheLastConfirmationAndRaiseFocusChange)
{
    // The two empty callbacks select the defaults. Below, the default for a refusal is called
    // directly instead of through the button.
    app.displayConfirmation(QStringLiteral("Delete the profile?"), {}, {}, QStringLiteral("Delete"), QStringLiteral("Keep"));
    EXPECT_EQ(app.lastConfirmation()->yesCaption(), QStringLiteral("Delete"));
    app.confirmFailCallback();
    EXPECT_EQ(app.openPopupCount(), 0);
    EXPECT_EQ(focusChanges, 1);
}

TEST_F(PopupServices, TriggeredAlertsCloseFiveSecondsAfterEachOpened)
{
    app.ShowTriggeredAlert(QStringLiteral("NIFTY crossed 22000"));
    clock.advance(2000);
    app.ShowTriggeredAlert(QStringLiteral("Order executed"));
    EXPECT_EQ(openMessages(), QStringList({"NIFTY crossed 22000", "Order executed"}));
    // The first alert is now 2000 + 2999 = 4999 ms old and the second 2999 ms. One more
    // millisecond closes the first, and another 2000 bring the second to its own 5000.
    clock.advance(2999);
    EXPECT_EQ(app.openPopupCount(), 2);
    clock.advance(1);
    EXPECT_EQ(openMessages(), QStringList({"Order executed"}));
    clock.advance(2000);
    EXPECT_EQ(app.openPopupCount(), 0);

    // OK on one stops its own timer only.
    app.ShowTriggeredAlert(QStringLiteral("a"));
    app.ShowTriggeredAlert(QStringLiteral("b"));
    qobject_cast<AlertsCB *>(app.popupManager().openPopups().first())->okClicked();
    // Two alerts started two timers; the one left belongs to "b", which still closes by itself
    // below.
    EXPECT_EQ(clock.activeTimers(), 1);
    clock.advance(5000);
    EXPECT_EQ(app.openPopupCount(), 0);
}

TEST_F(PopupServices, BusyIndicatorClosesItselfAfterThirtySecondsAndOneIsOpenAtATime)
{
    app.displayIndicator(QStringLiteral("Please wait..."));
    clock.advance(29999);
    EXPECT_EQ(openMessages(), QStringList({"busy: Please wait..."}));
    clock.advance(1);
    EXPECT_EQ(app.openPopupCount(), 0);

    app.displayIndicator(QStringLiteral("first"));
    clock.advance(10000);
    app.displayIndicator(QStringLiteral("second"));
    EXPECT_EQ(openMessages(), QStringList({"busy: second"}));
    app.updateIndicator(QStringLiteral("third"));
    // The first indicator's 30 seconds run out 20000 ms into this step. That "third" is still open
    // shows that the old timer went with the indicator it was started for.
    clock.advance(29999);
    EXPECT_EQ(openMessages(), QStringList({"busy: third"})) << "the update started a new time-out";
    app.closeIndicator();
    EXPECT_EQ(app.openPopupCount(), 0);
    // With no indicator open the call has to do nothing; the test passes if it returns.
    app.closeIndicator();
}

TEST_F(PopupServices, FailedRequestsShowTheirTextsAndOtherCodesOnlyCloseTheIndicator)
{
    const std::pair<int, QString> shown[] = {
        {-102, QStringLiteral("Network connection is not available.")},
        {-103, QStringLiteral("Failed to connect to Streaming mode.")},
        {-101, QStringLiteral("Failed to process request at the server")},
        {404, QStringLiteral("Server Not Found.")},
    };
    for (const auto &[code, text] : shown) {
        // Opened first so that the handler has something to close: the expected list holds the
        // error text and no "busy: " entry.
        app.displayIndicator(QStringLiteral("Sending..."));
        app.handleHTTPException(code);
        EXPECT_EQ(openMessages(), QStringList({text})) << code;
        EXPECT_EQ(app.lastAlert()->messageType(), AlertsCB::ALERTYPE_ERROR);
        app.closeAllOpenPopup();
    }
    // Codes without a text of their own, among them -100 right beside -101 from the table above,
    // end with nothing open at all.
    for (int code : {500, -100, 0, 200}) {
        app.displayIndicator(QStringLiteral("Sending..."));
        app.handleHTTPException(code);
        EXPECT_EQ(app.openPopupCount(), 0) << code;
    }
}

TEST_F(PopupServices, FormsThatCanBeOpenOnceReplaceTheEarlierOne)
{
    PopupCB *first = app.displaySymbolLookupPopup(Constants::ScripLookup_Activity_AddScripInMarketWatch,
                                                  Constants::ScripLookup_Mode_Multi_Select);
    ASSERT_TRUE(first);
    // Becomes null if the replaced form is deleted, so the check below works whether the form is
    // deleted at once or merely closed.
    QPointer<PopupCB> firstGuard = first;
    PopupCB *second = app.displaySymbolLookupPopup(1, 1, 2, 42, true);
    EXPECT_FALSE(firstGuard && firstGuard->isOpen());
    EXPECT_EQ(app.popupManager().openPopups(), QList<PopupCB *>({second}));
    EXPECT_FALSE(second->isCentred());
    // The arguments reach the form as properties, so a form has to use these names to receive
    // them.
    EXPECT_EQ(second->property("iActivity").toInt(), 1);
    EXPECT_EQ(second->property("iSide").toInt(), 2);
    EXPECT_EQ(second->property("iProfileId").toInt(), 42);
    EXPECT_TRUE(second->property("bOrderEntryVisible").toBool());
    // Two lookups were opened, one event for each.
    EXPECT_EQ(focusChanges, 2) << "opening the lookup raises the focus change";

    PopupCB *cipher = app.displaySecondLevelAuthPopup("U1", "G1", 1, Constants::C_V_VENDOR_CIPHER, true, 30, "msg");
    EXPECT_FALSE(cipher->property("bSecondLevelAuthVisible").toBool());
    PopupCB *token = app.displaySecondLevelAuthPopup("U1", "G1", 1, Constants::C_V_VENDOR_PTN, false, 0, "");
    EXPECT_TRUE(token->property("bSecondLevelAuthVisible").toBool());
    EXPECT_EQ(token->property("iVenderId").toInt(), Constants::C_V_VENDOR_PTN);
    // The lookup is still open beside the token form, which has replaced the cipher form: one
    // popup of each kind.
    EXPECT_EQ(app.openPopupCount(), 2);
}

TEST_F(PopupServices, ProfileNamePromptsStackAndHandTheirCallbackToTheForm)
{
    QString entered;
    app.displayProfileNameSelectorPopup([&](const QString &name) { entered = name; });
    app.displayProfileNameSelectorPopup([](const QString &) {});
    ASSERT_EQ(app.openPopupCount(), 2);
    // The cast relies on the fixture's registration, which creates a StandInForm for this kind.
    // The first popup is the earlier prompt, so this also shows that the second did not take over
    // its callback.
    auto *form = static_cast<StandInForm *>(app.popupManager().openPopups().first());
    form->nameCallback(QStringLiteral("Banks"));
    EXPECT_EQ(entered, QStringLiteral("Banks"));

    bool saved = false;
    app.displayIndexSelectionList([&] { saved = true; });
    // The index list opened on top of the two prompts and is therefore the last popup.
    static_cast<StandInForm *>(app.popupManager().openPopups().last())->closeCallback();
    EXPECT_TRUE(saved);
}

TEST_F(PopupServices, NoticesOpenOnlyWithACountAndMissingFormsOpenNothing)
{
    // A static that outlives the fixture, so the test sets it instead of relying on a starting
    // value.
    Constants::C_V_USER_NOTICE_COUNT = 0;
    app.ShowAddendumsNotice();
    EXPECT_EQ(app.openPopupCount(), 0);
    Constants::C_V_USER_NOTICE_COUNT = 1;
    app.ShowAddendumsNotice();
    EXPECT_EQ(app.openPopupCount(), 1);
    app.closeAllOpenPopup();

    // Forms that no part of the program provides yet: traced, nothing opened, nothing broken.
    standin::ExpectWarning traced(QStringLiteral("no form for popup"));
    EXPECT_EQ(app.displayProfilePopup(), nullptr);
    EXPECT_EQ(app.displayChangePTNPopup(), nullptr);
    EXPECT_EQ(app.displayChangePWDPopup(), nullptr);
    EXPECT_EQ(app.openPopupCount(), 0);
    EXPECT_EQ(traced.count(), 3);
}

TEST_F(PopupServices, PopupsTakeTheirSizesFromTheScreenDensity)
{
    // Changed after the application object was built, so the size checked below shows that the
    // density is read when a popup opens.
    services.iDpi = 241;
    app.displayPopup(QStringLiteral("x"), AlertsCB::ALERTYPE_INFO);
    EXPECT_EQ(app.lastAlert()->okButtonHeight(), 55);
    services.iDpi = 400;
    app.displayIndicator(QStringLiteral("y"));
    EXPECT_EQ(app.currentIndicator()->busyIndicatorSize(), 80);
}
