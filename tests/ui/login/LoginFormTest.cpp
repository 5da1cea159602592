#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "common/ConfigGlobals.h"
#include "common/Constants.h"
#include "support/QmlHarness.h"
#include "support/ScreenFixture.h"
#include "ui/components/AlertsCB.h"
#include "ui/login/LoginCB.h"

namespace {

using C = Constants;

// The login view of the module in a window, as the view stack shows it. Its optional parts (the
// member id, the password's Show box, the terms row, the forgot-password link) exist only while
// the edition or the broker's settings show them.
class LoginForm : public standin::ScreenTest
{
protected:
    void TearDown() override
    {
        view.reset();
        C::B_ZORBEL_ENABLED = false;
        ConfigGlobals::SHOWPASSWORD = false;
        ConfigGlobals::TERMS_AND_CONDITION_CHECK = false;
    }

    LoginCB *show()
    {
        view = standin::createQmlFile<LoginCB>(engine, QUrl(QStringLiteral("qrc:/Tavix/ui/login/Login.qml")));
        if (!view)
            return nullptr;
        window.resize(360, 640);
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(360, 640));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return view.get();
    }
    // By the item tree: a repeater's items are children of the positioner they sit in.
    QQuickItem *named(const char *name) const { return standin::itemNamed(view.get(), QLatin1String(name)); }
    qreal sceneTop(const char *name) const { return named(name)->mapToScene(QPointF(0, 0)).y(); }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<LoginCB> view;
};

TEST_F(LoginForm, TheOptionalPartsAreMadeOnlyWhenShown)
{
    ASSERT_TRUE(show());
    for (const char *name : {"txtMemberId", "chkPwdPolicy", "chkTC", "lblTC"})
        EXPECT_EQ(named(name), nullptr) << name;
    EXPECT_EQ(view->property("txtMemberId").value<QQuickItem *>(), nullptr);
    ASSERT_TRUE(named("txtLogin"));
    ASSERT_TRUE(named("chkRememberMyId"));
    ASSERT_TRUE(named("imgLogin"));
    const qreal dLoginTop = sceneTop("imgLogin");

    // The broker's settings may switch a part on after the view is made: it comes in its place.
    ConfigGlobals::TERMS_AND_CONDITION_CHECK = true;
    ASSERT_TRUE(named("chkTC"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sceneTop("imgLogin") > dLoginTop; }));
    EXPECT_GT(sceneTop("chkTC"), sceneTop("chkRememberMyId"));
    EXPECT_LT(sceneTop("chkTC"), sceneTop("imgLogin"));
    ConfigGlobals::TERMS_AND_CONDITION_CHECK = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return named("chkTC") == nullptr; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sceneTop("imgLogin") == dLoginTop; }));
}

TEST_F(LoginForm, AnEditionWithMemberIdsGetsTheFieldFirstAndItsChecksPointAtIt)
{
    C::B_ZORBEL_ENABLED = true;
    ConfigGlobals::SHOWPASSWORD = true;
    ASSERT_TRUE(show());
    QQuickItem *member = named("txtMemberId");
    ASSERT_TRUE(member);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sceneTop("txtMemberId") < sceneTop("txtLogin"); }));
    app.bInitApp = true;
    EXPECT_FALSE(view->ValidateData(QString(), QStringLiteral("U1"), QStringLiteral("secret")));
    ASSERT_TRUE(app.lastAlert());
    EXPECT_EQ(app.lastAlert()->message(), QStringLiteral("Please enter Member Id."));
    EXPECT_EQ(app.lastAlert()->component(), member) << "the message leads back to the member id field";

    // The Show box ends where the fields end, level with the streaming switch.
    QQuickItem *showBox = named("chkPwdPolicy");
    QQuickItem *toggle = named("tglBtnStreaming");
    ASSERT_TRUE(showBox && toggle);
    const auto sceneBox = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    EXPECT_DOUBLE_EQ(sceneBox(showBox).right(), sceneBox(named("txtLogin")).right());
    EXPECT_NEAR(sceneBox(showBox).center().y(), sceneBox(toggle).center().y(), 0.5);
}

} // namespace
