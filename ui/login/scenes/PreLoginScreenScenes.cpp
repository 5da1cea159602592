// Screenshot scenes of the password change at login and the pre-login information screens.
#include "SceneRegistry.h"

#include <cstdio>

namespace {

// The root is tested by itself because findChild searches only its descendants. The result is null
// when neither it nor a descendant has the name.
QObject *findNamed(QQuickItem *root, const char *name)
{
    return root->objectName() == QLatin1String(name) ? root : root->findChild<QObject *>(QLatin1String(name));
}

// The screens show a reply as it arrives: the scene hands it to the named part.
void replyTo(QQuickItem *root, const char *name, const QString &sReply)
{
    // The method is looked up by name at run time, so a renamed part or a changed parameter type
    // still compiles. Such a failure shows up only as this message, and the scene goes on without
    // its reply.
    QObject *target = findNamed(root, name);
    if (!target || !QMetaObject::invokeMethod(target, "SuccessCallBack", Q_ARG(QString, sReply)))
        std::fprintf(stderr, "scene: cannot give %s its reply\n", name);
}

} // namespace

TAVIX_SCENES(table)
{
    for (const SceneDensity &d : SceneRegistry::densities()) {
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString suffix =
                (look == ThemeLook::Vorn ? QStringLiteral("_vorn") : QStringLiteral("_default")) + d.suffix();
            // These scenes need nothing prepared beforehand, so the setup entry is left empty and
            // only the arrange step varies.
            const auto add = [&](const char *name, const char *file, std::function<void(QQuickItem *)> arrange) {
                table.push_back({QLatin1String(name) + suffix,
                                 QLatin1String(file),
                                 look,
                                 d.densityClass,
                                 d.dpi,
                                 d.size,
                                 {},
                                 std::move(arrange)});
            };
            // setProperty does not fail visibly on a name the screen lacks: it adds a dynamic
            // property to the object and the field stays empty. The names must match those in the
            // QML file.
            add("changepassword", "qrc:/Tavix/ui/login/ChangePassword.qml", [](QQuickItem *root) {
                root->setProperty("sLogin", QStringLiteral("AB1234"));
                root->setProperty("sPassword", QStringLiteral("Secret12"));
                root->setProperty("sNewPassword", QStringLiteral("Newpass34"));
            });
            // Each row ends with "|" and its fields are split by "$": exchange, segment, opening
            // time, closing time and session. The first row reads NSE, Equity, 09:15, 15:30,
            // Normal market.
            add("exchangetimingsg", "qrc:/Tavix/ui/login/ExchangeTimingsG.qml", [](QQuickItem *root) {
                replyTo(root, "ExchangeTimingsG",
                        QStringLiteral("NSE$Equity$09:15$15:30$Normal market|NSE$Derivatives$09:15$15:30$Normal market|"
                                       "BSE$Equity$09:15$15:30$Normal market|MCX$Commodity$09:00$23:30$Evening session|"
                                       "NSE$Currency$09:00$17:00$Normal market|NSE$Pre-open$09:00$09:08$Call auction|"));
            });
            // The rows have the same separators but three fields: exchange, segments and
            // registration number. The reply goes to the part named grpMembershipDetails.
            add("membershipdetailsloging", "qrc:/Tavix/ui/login/MembershipDetailsLoginG.qml", [](QQuickItem *root) {
                replyTo(root, "grpMembershipDetails",
                        QStringLiteral("NSE$Cash / F&O$INZ000012345|BSE$Cash / F&O$INZ000067890|"
                                       "MCX$Commodity$INZ000011111|NSE$Currency$INZ000012345|"));
            });
            // Without an arrange step the screen is shown just as it loads.
            add("aboutlogin", "qrc:/Tavix/ui/login/AboutLogin.qml", {});
        }
    }
}
