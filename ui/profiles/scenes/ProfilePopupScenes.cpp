// Screenshot scenes of the profile-management popup (a delete being confirmed, a refused name)
// and of the profile-name prompt, opened over the login view.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>

#include "app/TavixCB.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "ui/components/PopupManager.h"
#include "ui/profiles/PrListRendererCB.h"
#include "ui/profiles/ProfileGCB.h"
#include "ui/profiles/ProfilePopUpCB.h"
#include "ui/profiles/SetDefaultProfileNamePopupCB.h"

namespace {

void settleFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A session user with a system profile and three own ones; its login request finds no network.
void sessionUser()
{
    auto *user = new User(QStringLiteral("AB1234"), QStringLiteral("Secret12"), QString(), QStringLiteral("M1"), QString(),
                          Constants::VAL_MODE_LITE, Constants::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
    const struct
    {
        const char *id, *name;
        bool bSystem, bDefault;
    } profiles[] = {
        {"1", "NIFTY 50", true, false},
        {"2", "MAIN", false, true},
        {"3", "BANKS", false, false},
        {"4", "LONG TERM HOLDINGS AND IPO", false, false},
    };
    for (const auto &p : profiles) {
        auto profile = std::make_shared<Profile>();
        profile->setProfileId(QString::fromLatin1(p.id));
        profile->setProfileName(QString::fromLatin1(p.name));
        profile->setIsSystemDefinedProfile(p.bSystem);
        profile->setDefault(p.bDefault);
        profile->setScripList(Profile::ScripList());
        user->getProfileList().append(profile);
    }
}

PrListRendererCB *profileRow(QQuickItem *item, int iIndex)
{
    for (QQuickItem *child : item->childItems()) {
        auto *row = qobject_cast<PrListRendererCB *>(child);
        if (row && row->property("index").toInt() == iIndex)
            return row;
        if (auto *found = profileRow(child, iIndex))
            return found;
    }
    return nullptr;
}

// `bRefusedName`: a name typed with "&", added; else the second row's delete being confirmed.
void showProfiles(TavixCB &app, bool bRefusedName)
{
    sessionUser();
    auto *popup = qobject_cast<ProfilePopUpCB *>(app.displayProfilePopup());
    ProfileGCB *form = popup ? popup->form() : nullptr;
    if (!form)
        return;
    settleFor(100);
    if (bRefusedName) {
        form->setProfileNameText(QStringLiteral("gold&silver"));
        form->setChkBoxDefaultProfile(true);
        form->btnAddNewProfile();
    } else if (PrListRendererCB *row = profileRow(form, 1)) {
        row->btnDelete_clickHandler();
    }
    settleFor(200);
}

} // namespace

TAVIX_SCENES(table)
{
    const QString overLogin = sceneFile("ui/components/scenes/ShellPopupScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString suffix =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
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
            add("profilepopup_list", [](TavixCB &app) { showProfiles(app, false); });
            add("profilepopup_refused", [](TavixCB &app) { showProfiles(app, true); });
            add("profilename_prompt", [](TavixCB &app) {
                app.displayProfileNameSelectorPopup([](const QString &) {});
                if (auto *prompt = app.popupManager().top<SetDefaultProfileNamePopupCB>())
                    prompt->setProfileNameText(QStringLiteral("MY-NIFTY&BANKS"));
                settleFor(100);
            });
        }
    }
}
