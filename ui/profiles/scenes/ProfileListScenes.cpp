// Screenshot scenes of the profile panel: a row opened on its instruments, and the add form.
#include "SceneRegistry.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <cstdio>

#include "app/TavixCB.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "ui/profiles/ProfileListGCB.h"
#include "ui/profiles/ProfileListRendererCB.h"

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
        QList<const char *> scrips;
    } profiles[] = {
        {"1", "NIFTY 50", true, false, {}},
        {"2", "MAIN", false, true, {"1=1$7=3045$31=SBIN$32=EQ", "1=1$7=2885$31=RELIANCE$32=EQ", "1=1$7=1594$31=INFY$32=EQ"}},
        {"3", "BANKS", false, false, {"1=1$7=1333$31=HDFCBANK$32=EQ"}},
        {"4", "GOLD&SILVER-1", false, false, {}},
    };
    for (const auto &p : profiles) {
        auto profile = std::make_shared<Profile>();
        profile->setProfileId(QString::fromLatin1(p.id));
        profile->setProfileName(QString::fromLatin1(p.name));
        profile->setIsSystemDefinedProfile(p.bSystem);
        profile->setDefault(p.bDefault);
        Profile::ScripList scrips;
        for (const char *record : p.scrips) {
            auto scrip = Scrip::createScrip(QString::fromLatin1(record), QStringLiteral("$"));
            scrip->getScripDesc();
            scrips.append(scrip);
        }
        profile->setScripList(scrips);
        user->getProfileList().append(profile);
    }
}

ProfileListRendererCB *profileRow(QQuickItem *item, int iIndex)
{
    for (QQuickItem *child : item->childItems()) {
        auto *row = qobject_cast<ProfileListRendererCB *>(child);
        if (row && row->property("index").toInt() == iIndex)
            return row;
        if (auto *found = profileRow(child, iIndex))
            return found;
    }
    return nullptr;
}

void showPanel(TavixCB &app, bool bAddForm)
{
    auto *root = qobject_cast<QQuickItem *>(app.parent());
    auto *panel = root ? root->findChild<ProfileListGCB *>(QStringLiteral("panel")) : nullptr;
    if (!panel) {
        std::fprintf(stderr, "scene: no profile panel\n");
        return;
    }
    sessionUser();
    panel->buildRows();
    settleFor(100);
    if (bAddForm) {
        panel->btnAdd_clickHandler();
        panel->setProfileNameText(QStringLiteral("gold&silver-2"));
        settleFor(100);
        return;
    }
    if (ProfileListRendererCB *row = profileRow(panel, 0))
        row->btnEdit_clickHandler();
    settleFor(500);
}

} // namespace

TAVIX_SCENES(table)
{
    const QString scene = sceneFile("ui/profiles/scenes/ProfileListScene.qml");
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            table.push_back({QStringLiteral("profilelistg_open") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withApplication([](TavixCB &app) { showPanel(app, false); })});
            table.push_back({QStringLiteral("profilelistg_add") + theme,
                             scene,
                             look,
                             d.densityClass,
                             d.dpi,
                             d.size,
                             {},
                             withApplication([](TavixCB &app) { showPanel(app, true); })});
        }
    }
}
