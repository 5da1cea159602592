#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "support/FakeClock.h"
#include "app/ApplicationServices.h"
#include "support/QmlHarness.h"
#include "support/QuietServices.h"
#include "ui/components/PopupManager.h"
#include "ui/login/SecondLevelAuthGCB.h"
#include "ui/login/SecondLevelAuthPopupCB.h"
#include "ui/login/VarnisGCB.h"
#include "ui/account/ChangePWDGCB.h"

namespace {

using C = Constants;

// The application object on a popup layer made by QML, so that it opens the module's real popups.
class SecondLevelAuthPopupQml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(layer.item());
        app.setTimerSource(clock);
        app.notifyCreationComplete(layer.item());
    }
    void TearDown() override
    {
        app.closeAllOpenPopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    PopupCB *open(int iMode, int iVendor)
    {
        return app.displaySecondLevelAuthPopup(QStringLiteral("U1"), QStringLiteral("G1"), iMode, iVendor, true, 0,
                                               QStringLiteral("9|Locked for now"));
    }

    standin::PopupLayer layer;
    standin::QuietServices services;
    FakeClock clock;
    TavixCB app{services};
};

TEST_F(SecondLevelAuthPopupQml, TheCipherVendorGetsTheCipherFormAndEveryOtherTheTokenForm)
{
    struct Case
    {
        int iVendor;
        bool bCipher;
    };
    for (const Case &c : {Case{C::C_V_VENDOR_CIPHER, true}, Case{C::C_V_VENDOR_PTN, false}, Case{0, false}}) {
        SCOPED_TRACE(c.iVendor);
        PopupCB *popup = open(C::SecondLevelAuth_Login, c.iVendor);
        ASSERT_TRUE(qobject_cast<SecondLevelAuthPopupCB *>(popup)) << app.popupManager().lastError().toStdString();
        EXPECT_EQ(popup->findChild<VarnisGCB *>() != nullptr, c.bCipher);
        EXPECT_EQ(popup->findChild<SecondLevelAuthGCB *>() != nullptr, !c.bCipher);
        EXPECT_EQ(app.popupManager().openPopups(), QList<PopupCB *>{popup}) << "the earlier one was replaced";
        if (auto *cipher = popup->findChild<VarnisGCB *>()) {
            EXPECT_EQ(cipher->UserId(), QStringLiteral("U1"));
            EXPECT_EQ(cipher->errorText(), QStringLiteral("Locked for now")) << "read when the form was made";
            EXPECT_FALSE(cipher->bRegenerateBtnEnabled());
        }
    }
}

TEST_F(SecondLevelAuthPopupQml, APassedCheckReachesThePopupsListenerBeforeItCloses)
{
    QPointer<PopupCB> popup = open(C::SecondLevelAuth_ChangePwd, C::C_V_VENDOR_PTN);
    ASSERT_TRUE(popup);
    QStringList heard;
    EventTarget::addEventListener(popup, CustomEvent::SECONDLEVELAUTH_CHANGE_PWD, [&](EventBase &) {
        heard.append(popup && popup->isOpen() ? QStringLiteral("open") : QStringLiteral("closed"));
    });
    auto *form = popup->findChild<SecondLevelAuthGCB *>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Mode(), C::SecondLevelAuth_ChangePwd);
    form->successCallbackAuthStatus(QStringLiteral("X|0|"));
    EXPECT_EQ(heard, QStringList{QStringLiteral("open")});
    EXPECT_FALSE(popup && popup->isOpen());
}

TEST_F(SecondLevelAuthPopupQml, TheChangePasswordPopupClosesFromItsFormsCancel)
{
    QPointer<PopupCB> popup = app.displayChangePWDPopup();
    ASSERT_TRUE(popup) << app.popupManager().lastError().toStdString();
    auto *form = popup->findChild<ChangePWDGCB *>();
    ASSERT_TRUE(form);
    form->btnCancel_clickHandler();
    EXPECT_FALSE(popup && popup->isOpen());
}

} // namespace
