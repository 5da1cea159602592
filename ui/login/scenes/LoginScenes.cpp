// Screenshot scenes of the login screen, of the second-factor popup with either form, and of the
// pre-login screens, in the default and the blue Vorn look.
#include "SceneRegistry.h"

#include "app/TavixCB.h"
#include "bl/user/SessionLink.h"
#include "common/Constants.h"
#include "ui/login/LoginCB.h"
#include "ui/login/VarnisGCB.h"

namespace {

// The look's part of a scene name; a look other than Vorn counts as the default one.
QString themeName(ThemeLook look)
{
    return look == ThemeLook::Vorn ? QStringLiteral("vorn") : QStringLiteral("default");
}

// A session link that sends nothing, for the cipher form's Regenerate in a picture.
class QuietLink : public SessionLink
{
public:
    void replaceCommunicator(const QString &) override {}
    void ensureCommunicator(const QString &) override {}
    // Neither callback is called, so a form using this link gets no answer and the scene has to
    // supply one itself.
    void sendHTTPRequest(const QString &, ResultCallback, FailureCallback) override {}
    void sendDetachedHTTPRequest(const QString &, const QString &) override {}
    void sendInteractiveRequest(const QString &) override {}
    void sendBroadcastRequest(const QString &) override {}
    void initiateSocketCH(const SocketEndpoints &, SocketCallback, SocketCallback, SocketCallback, SocketCallback) override
    {
    }
    void setInteractiveLogin(bool, const QString &) override {}
    void setBroadCastLogin(bool, const QString &) override {}
    User *currentUser() const override { return nullptr; }
    void registerUser(User *) override {}
    void setMessageManager(std::unique_ptr<MessageManager>) override {}
    LoginReplySections *loginReplySections() const override { return nullptr; }
    void fetchNoticeDetails() override {}
    void downloadLinks() override {}
    void showTriggeredAlert(const QString &) override {}
    void sendLogoutRequest() override {}
};

// createCompleteHandler reads these settings once, when the form completes, so they must be set
// before the popup is opened. The 120 seconds make the countdown start at "02 : 00". The settings
// are shared and are not put back here.
void cipherCountdown()
{
    Constants::C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS = 1;
    Constants::C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS = 120;
    Constants::C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE = 1;
}

} // namespace

TAVIX_SCENES(table)
{
    const QString overLogin = sceneFile("ui/components/scenes/ShellPopupScene.qml");
    // Each density is combined with both looks, and each pair adds three scenes. The suffix keeps
    // their names apart, as in "login_vorn" followed by the density's own suffix.
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString suffix = QLatin1Char('_') + themeName(look) + d.suffix();
            // Captures the loop variables by reference, so it may only be called within the same
            // pass. The entries it adds hold their own copies of the values.
            const auto add = [&](const char *sName, const QString &file, std::function<void()> setup,
                                 std::function<void(QQuickItem *)> arrange) {
                table.push_back({QLatin1String(sName) + suffix, file, look, d.densityClass, d.dpi, d.size, std::move(setup),
                                 std::move(arrange)});
            };
            add("login", viewSceneFile(), {}, withView("ui/login/Login.qml", [](TavixCB &, QQuickItem *view) {
                    // If the view is not a LoginCB, the fields stay empty and the scene is still
                    // taken.
                    if (auto *login = qobject_cast<LoginCB *>(view)) {
                        login->setLoginText(QStringLiteral("AR1042"));
                        login->setPasswordText(QStringLiteral("secret1"));
                    }
                }));
            add("secondlevelauthg", overLogin, {}, withApplication([](TavixCB &app) {
                    app.displaySecondLevelAuthPopup(QStringLiteral("AR1042"), QStringLiteral("GRP7"),
                                                    Constants::SecondLevelAuth_Login, Constants::C_V_VENDOR_PTN, false, 0,
                                                    QString());
                }));
            add("varnisg", overLogin, cipherCountdown, [](QQuickItem *root) {
                // withApplication returns a callable that is run at once with the same root. The
                // root is captured as well, because the form has to be looked up in it afterwards.
                withApplication([root](TavixCB &app) {
                    // Field 0 is "0" and field 5 is "3", so the form first shows field 1, the grid
                    // text. The reply given below then replaces it with the notice that a new
                    // password was sent.
                    app.displaySecondLevelAuthPopup(QStringLiteral("AR1042"), QStringLiteral("GRP7"),
                                                    Constants::SecondLevelAuth_Login, Constants::C_V_VENDOR_CIPHER, true, 0,
                                                    QStringLiteral("0|Enter the cipher of grid B4|x|x|x|3"));
                    // Regenerate pressed, and its answer in: the countdown runs.
                    static QuietLink quiet;
                    // The form exists only once the popup has been displayed, so the search has to
                    // come after that call. The link is static so that it outlives this lambda, as
                    // the form can still refer to it.
                    if (auto *form = root->findChild<VarnisGCB *>()) {
                        // The link goes in before the press, because the click handler hands
                        // link() to its request.
                        form->setSessionLink(quiet);
                        form->btnRegenerate_ClickHandler();
                        // A lone "0" counts as sent. It also clears the busy state, which the
                        // silent link would leave standing.
                        form->successCallbackRegenStatus(QStringLiteral("0"));
                    }
                })(root);
            });
        }
    }
}
