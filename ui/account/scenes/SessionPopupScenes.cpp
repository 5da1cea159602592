// Screenshot scenes of the password, PTN and notices popups, opened over the login view.
#include "SceneRegistry.h"

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "ui/components/PopupManager.h"
#include "ui/account/AddendumsNoticeGCB.h"
#include "ui/account/AddendumsNoticePopupCB.h"

namespace {

// A session user for the forms that show the session's ids; its login request finds no network.
void sessionUser()
{
    new User(QStringLiteral("AB1234"), QStringLiteral("Secret12"), QString(), QStringLiteral("M1"), QString(),
             Constants::VAL_MODE_LITE, Constants::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
}

// Accepts a null popup, so the result of a display call can be passed in directly. The form is
// found by its object name and returned as a plain QObject; callers therefore drive it through
// property and method names instead of a C++ type.
QObject *formOf(PopupCB *popup)
{
    return popup ? popup->findChild<QObject *>(QStringLiteral("form")) : nullptr;
}

AddendumsNoticeGCB *openNotices(TavixCB &app, const QStringList &records)
{
    // Captions, notice count and list are all set before ShowAddendumsNotice runs. The count has
    // to match the list, which is why the old notices are cleared first and exactly one is added
    // per record.
    Constants::C_S_ACCEPT_BUTTON_CAPTION = QStringLiteral("Agree");
    Constants::C_S_REJECT_BUTTON_CAPTION = QStringLiteral("Decline");
    Constants::C_V_USER_NOTICE_COUNT = int(records.size());
    app.alAddendumsNotice.clear();
    for (const QString &record : records)
        app.alAddendumsNotice.append(AddendumsNoticeObject::fromRecord(record));
    app.ShowAddendumsNotice();
    // Null when the top popup is not a notices popup; the scenes then leave out their last step.
    AddendumsNoticePopupCB *popup = app.popupManager().top<AddendumsNoticePopupCB>();
    return popup ? popup->pager() : nullptr;
}

// Seven fields divided by "~". In both records a flag is followed by its own text: here the first
// flag is 0 with an empty text, and the second is 1 with the sentence to confirm.
const QString kTermsNotice =
    QStringLiteral("N1~Revised risk disclosure~<b>Please read</b> the revised risk disclosure for derivatives.<br>"
                   "<ul><li>Margins may change intraday.</li><li>Positions can be squared off without notice.</li></ul>"
                   "<font color=\"#B00020\">Trading in derivatives carries a high risk.</font>~0~~1~"
                   "I have read and understood the risk disclosure");
// The flags are the other way round: 1 with the log-off question, then 0 with an empty text. The
// trailing "~" keeps the seventh field present.
const QString kLogOffNotice =
    QStringLiteral("N2~Updated terms of use~The terms of use have changed. Rejecting them ends this session.~1~"
                   "Rejecting the terms logs you off. Do you want to continue?~0~");

} // namespace

TAVIX_SCENES(table)
{
    const QString overLogin = sceneFile("ui/components/scenes/ShellPopupScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            // Look and density both go into the name, so one scene gets a separate entry for each
            // combination, for example "changeptng_default" followed by the density's suffix.
            const QString suffix =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            // Captures the loop's variables by reference, which holds because it is called only
            // within the same pass. The popup opens through the application, so every entry can
            // load the same login view.
            const auto add = [&](const char *name, std::function<void(TavixCB &)> open) {
                table.push_back({QLatin1String(name) + suffix,
                                 overLogin,
                                 look,
                                 d.densityClass,
                                 d.dpi,
                                 d.size,
                                 {},
                                 withApplication(std::move(open))});
            };
            add("changepwdg", [](TavixCB &app) {
                sessionUser();
                if (QObject *form = formOf(app.displayChangePWDPopup())) {
                    // Only this one field is filled before submitting, which brings up the form's
                    // error line. Property and method are looked up by name at run time: after a
                    // rename this still compiles, but the picture loses its error line.
                    form->setProperty("sPassword", QStringLiteral("Secret12"));
                    QMetaObject::invokeMethod(form, "btnSubmit_clickHandler"); // the error line
                }
            });
            add("changeptng", [](TavixCB &app) {
                sessionUser();
                if (QObject *form = formOf(app.displayChangePTNPopup()))
                    form->setProperty("sPTN", QStringLiteral("123456"));
            });
            add("addendumsnoticeg", [](TavixCB &app) {
                // The order of the records matters: here the notice with the sentence to confirm
                // comes first, and the next scene puts the log-off notice first before rejecting.
                if (AddendumsNoticeGCB *pager = openNotices(app, {kTermsNotice, kLogOffNotice}))
                    pager->setCheckSelected(true);
            });
            add("addendumsnoticeg_logoff", [](TavixCB &app) {
                if (AddendumsNoticeGCB *pager = openNotices(app, {kLogOffNotice, kTermsNotice}))
                    pager->btnReject_clickHandler();
            });
        }
    }
}
