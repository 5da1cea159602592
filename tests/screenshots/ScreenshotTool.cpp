// Loads each scene of the table into an offscreen window at a fixed density, theme and state, and
// writes one PNG per scene. Usage: tavix_screenshots [output folder] [scene-name filter]
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <functional>
#include <vector>

#include "TavixCB.h"
#include "common/Constants.h"
#include "ui/components/ApplicationServices.h"
#include "ui/components/Customization.h"
#include "ui/components/CustomizationImages.h"
#include "ui/components/DPITestClass.h"
#include "bl/user/User.h"
#include "ui/components/PopupManager.h"
#include "ui/trading/AddendumsNoticeGCB.h"
#include "ui/trading/AddendumsNoticePopupCB.h"

Q_IMPORT_QML_PLUGIN(TavixPlugin)

namespace {

// One picture: which QML file, at which density and theme, with which globals before loading
// and which state after. Other developers add their screens as rows of scenes().
struct Scene
{
    QString name;    // file name of the PNG, without ".png"
    QString qmlFile; // relative to the scenes folder, or an absolute path / qrc: address
    ThemeLook look = ThemeLook::Default;
    int densityClass = 160;
    int dpi = 160;
    QSize size{360, 640};
    std::function<void()> setup;                 // globals to set before loading (may be empty)
    std::function<void(QQuickItem *root)> arrange; // state to set after loading (may be empty)
};

struct Density
{
    int densityClass;
    int dpi;
    QSize size;
};

const Density kDensities[] = {{160, 160, {360, 640}}, {320, 320, {720, 1280}}};

void fullMenuSettings()
{
    Constants::C_S_TAVIX_PELMO_URL = QStringLiteral("https://backoffice.example");
    Constants::C_S_FUND_MGMT = QStringLiteral("Fund Transfer");
    Constants::C_S_TRANSFER_FUND = QStringLiteral("Transfer");
    Constants::C_V_DP_ALLOWED_MOBILE = true;
    Constants::C_S_DP_GATEWAY = QStringLiteral("DP Gateway");
    Constants::C_S_SSO_MENU_ALLOWED = QStringLiteral("1");
    Constants::C_S_SSO1_ALLOWED = QStringLiteral("1");
    Constants::C_S_SSO_MENU_TITLE = QStringLiteral("My Accounts");
}

void invoke(QQuickItem *root, const char *childName, const char *method)
{
    QObject *target = root->objectName() == QLatin1String(childName) ? root : root->findChild<QObject *>(childName);
    if (!target || !QMetaObject::invokeMethod(target, method))
        std::fprintf(stderr, "scene: cannot call %s on %s\n", method, childName);
}

QString editionOf(ThemeLook look)
{
    return look == ThemeLook::Vorn ? Constants::CLIENT_VORN
         : look == ThemeLook::Tarsk ? Constants::CLIENT_TARSK : Constants::CLIENT_TAVIX;
}

// The application object of a popup scene: it leaves the scene's theme and icons as they are,
// and a scene needs no network monitor.
class SceneServices : public ApplicationServices
{
public:
    void startHttpMonitor() override {}
    void setCustomizationConstants() override {}
    void setCustomizationImages32() override {}
    void setCustomizationImages48() override {}
    void setCustomizationImages72() override {}
    void setCustomizationImages114() override {}
};

// Opens popups through a fresh application object that lives as long as the scene's root.
std::function<void(QQuickItem *)> withApplication(std::function<void(TavixCB &)> open)
{
    return [open](QQuickItem *root) {
        static SceneServices services;
        auto *app = new TavixCB(services, root);
        app->notifyCreationComplete(root);
        open(*app);
    };
}

void addShellScenes(std::vector<Scene> &table, const Density &d, const QString &suffix)
{
    const auto add = [&](const QString &name, const QString &file, std::function<void(QQuickItem *)> arrange = {}) {
        table.push_back({QStringLiteral("shell_") + name + suffix, file, ThemeLook::Default, d.densityClass, d.dpi,
                         d.size, {}, std::move(arrange)});
    };
    add(QStringLiteral("login"), QStringLiteral("qrc:/Tavix/ui/login/Login.qml"));
    add(QStringLiteral("registersetting"), QStringLiteral("qrc:/Tavix/ui/setting/RegisterSetting.qml"));
    const QString popupScene = QStringLiteral("ShellPopupScene.qml");
    add(QStringLiteral("alert"), popupScene, withApplication([](TavixCB &app) {
            app.displayPopup(QStringLiteral("Your order has been placed successfully."), 1);
        }));
    add(QStringLiteral("alert_error"), popupScene, withApplication([](TavixCB &app) { app.handleHTTPException(-102); }));
    add(QStringLiteral("alert_scrollable"), popupScene, withApplication([](TavixCB &app) {
            QString terms;
            for (int i = 1; i <= 14; ++i)
                terms += QStringLiteral("%1. Orders placed outside market hours are queued and sent when the "
                                        "exchange opens.\n").arg(i);
            app.displayPopupScrollable(terms.replace(QStringLiteral("\\n"), QStringLiteral("\n")), 1);
        }));
    add(QStringLiteral("confirmation"), popupScene, withApplication([](TavixCB &app) {
            app.displayConfirmation(QStringLiteral("Do you want to logout?"));
        }));
    add(QStringLiteral("confirmation_retry"), popupScene, withApplication([](TavixCB &app) {
            app.displayConfirmation(Constants::C_S_NO_NW_CONNECTIVITY_MSG_WITH_ATTEMPTS, {}, {},
                                    Constants::C_S_MSGCODES_BTNRETRY_CAPTION, Constants::C_S_MSGCODES_BTNCLOSE_CAPTION);
        }));
    add(QStringLiteral("busy"), popupScene, withApplication([](TavixCB &app) {
            app.displayIndicator(QStringLiteral("Please wait..."));
        }));
    add(QStringLiteral("triggered_alerts"), popupScene, withApplication([](TavixCB &app) {
            app.ShowTriggeredAlert(QStringLiteral("Price alert: NIFTY last traded price >= 22000"));
            app.ShowTriggeredAlert(QStringLiteral("Order 1201 of SBIN fully executed at 812.40"));
        }));
}

// A session user for the forms that show the session's ids; its login request finds no network.
void sessionUser(TavixCB &)
{
    new User(QStringLiteral("AB1234"), QStringLiteral("Secret12"), QString(), QStringLiteral("M1"), QString(),
             Constants::VAL_MODE_LITE, Constants::C_S_LOGIN_HALVO_MOBILE_REFRESH, true);
}

QObject *findNamed(QQuickItem *root, const char *name)
{
    return root->objectName() == QLatin1String(name) ? root : root->findChild<QObject *>(QLatin1String(name));
}

void callWithText(QObject *target, const char *method, const QString &text)
{
    if (!target || !QMetaObject::invokeMethod(target, method, Q_ARG(QString, text)))
        std::fprintf(stderr, "scene: cannot call %s\n", method);
}

AddendumsNoticeGCB *openNotices(TavixCB &app, const QStringList &records)
{
    Constants::C_S_ACCEPT_BUTTON_CAPTION = QStringLiteral("Agree");
    Constants::C_S_REJECT_BUTTON_CAPTION = QStringLiteral("Decline");
    Constants::C_V_USER_NOTICE_COUNT = int(records.size());
    app.alAddendumsNotice.clear();
    for (const QString &record : records)
        app.alAddendumsNotice.append(AddendumsNoticeObject::fromRecord(record));
    app.ShowAddendumsNotice();
    AddendumsNoticePopupCB *popup = app.popupManager().top<AddendumsNoticePopupCB>();
    return popup ? popup->pager() : nullptr;
}

const QString kTermsNotice = QStringLiteral(
    "N1~Revised risk disclosure~<b>Please read</b> the revised risk disclosure for derivatives.<br>"
    "<ul><li>Margins may change intraday.</li><li>Positions can be squared off without notice.</li></ul>"
    "<font color=\"#B00020\">Trading in derivatives carries a high risk.</font>~0~~1~"
    "I have read and understood the risk disclosure");
const QString kLogOffNotice = QStringLiteral(
    "N2~Updated terms of use~The terms of use have changed. Rejecting them ends this session.~1~"
    "Rejecting the terms logs you off. Do you want to continue?~0~");

void addSessionScreenScenes(std::vector<Scene> &table, const Density &d, ThemeLook look, const QString &suffix)
{
    const auto add = [&](const QString &name, const QString &file, std::function<void(QQuickItem *)> arrange) {
        table.push_back({name + suffix, file, look, d.densityClass, d.dpi, d.size, {}, std::move(arrange)});
    };
    const QString popupScene = QStringLiteral("ShellPopupScene.qml");
    add(QStringLiteral("changepassword"), QStringLiteral("qrc:/Tavix/ui/login/ChangePassword.qml"), [](QQuickItem *root) {
        root->setProperty("sLogin", QStringLiteral("AB1234"));
        root->setProperty("sPassword", QStringLiteral("Secret12"));
        root->setProperty("sNewPassword", QStringLiteral("Newpass34"));
    });
    add(QStringLiteral("changepwdg"), popupScene, withApplication([](TavixCB &app) {
            sessionUser(app);
            PopupCB *popup = app.displayChangePWDPopup();
            QObject *form = popup ? popup->findChild<QObject *>(QStringLiteral("form")) : nullptr;
            if (form) {
                form->setProperty("sPassword", QStringLiteral("Secret12"));
                QMetaObject::invokeMethod(form, "btnSubmit_clickHandler");
            }
        }));
    add(QStringLiteral("changeptng"), popupScene, withApplication([](TavixCB &app) {
            sessionUser(app);
            PopupCB *popup = app.displayChangePTNPopup();
            if (QObject *form = popup ? popup->findChild<QObject *>(QStringLiteral("form")) : nullptr)
                form->setProperty("sPTN", QStringLiteral("123456"));
        }));
    add(QStringLiteral("addendumsnoticeg"), popupScene, withApplication([](TavixCB &app) {
            if (AddendumsNoticeGCB *pager = openNotices(app, {kTermsNotice, kLogOffNotice})) {
                pager->setCheckSelected(true);
            }
        }));
    add(QStringLiteral("addendumsnoticeg_logoff"), popupScene, withApplication([](TavixCB &app) {
            if (AddendumsNoticeGCB *pager = openNotices(app, {kLogOffNotice, kTermsNotice}))
                pager->btnReject_clickHandler();
        }));
    add(QStringLiteral("exchangetimingsg"), QStringLiteral("qrc:/Tavix/ui/login/ExchangeTimingsG.qml"),
        [](QQuickItem *root) {
            callWithText(root, "SuccessCallBack",
                         QStringLiteral("NSE$Equity$09:15$15:30$Normal market|NSE$Derivatives$09:15$15:30$Normal market|"
                                        "BSE$Equity$09:15$15:30$Normal market|MCX$Commodity$09:00$23:30$Evening session|"
                                        "NSE$Currency$09:00$17:00$Normal market|NSE$Pre-open$09:00$09:08$Call auction|"));
        });
    add(QStringLiteral("membershipdetailsloging"), QStringLiteral("qrc:/Tavix/ui/login/MembershipDetailsLoginG.qml"),
        [](QQuickItem *root) {
            callWithText(findNamed(root, "grpMembershipDetails"), "SuccessCallBack",
                         QStringLiteral("NSE$Cash / F&O$INZ000012345|BSE$Cash / F&O$INZ000067890|"
                                        "MCX$Commodity$INZ000011111|NSE$Currency$INZ000012345|"));
        });
    add(QStringLiteral("aboutlogin"), QStringLiteral("qrc:/Tavix/ui/login/AboutLogin.qml"), {});
}

std::vector<Scene> scenes()
{
    std::vector<Scene> table;
    for (const Density &d : kDensities) {
        const QString suffix = QStringLiteral("_%1").arg(d.densityClass);
        addShellScenes(table, d, suffix);
        for (ThemeLook look : {ThemeLook::Default, ThemeLook::Vorn}) {
            const QString theme = look == ThemeLook::Vorn ? QStringLiteral("vorn") : QStringLiteral("default");
            addSessionScreenScenes(table, d, look, QStringLiteral("_") + theme + suffix);
            table.push_back({QStringLiteral("baseview_menu_") + theme + suffix, QStringLiteral("BaseViewScene.qml"), look,
                             d.densityClass, d.dpi, d.size, fullMenuSettings,
                             [](QQuickItem *root) { invoke(root, "view", "menuButton_clickHandler"); }});
            table.push_back({QStringLiteral("dropdown_open_") + theme + suffix, QStringLiteral("DropdownScene.qml"), look,
                             d.densityClass, d.dpi, d.size, {},
                             [](QQuickItem *root) { invoke(root, "exchangeDropdown", "openList"); }});
            table.push_back({QStringLiteral("datepicker_") + theme + suffix, QStringLiteral("DatePickerScene.qml"), look,
                             d.densityClass, d.dpi, d.size, {},
                             [](QQuickItem *root) { invoke(root, "fromDate", "show"); }});
        }
        table.push_back({QStringLiteral("baseview_menu_tarsk") + suffix, QStringLiteral("BaseViewScene.qml"),
                         ThemeLook::Tarsk, d.densityClass, d.dpi, d.size, fullMenuSettings,
                         [](QQuickItem *root) { invoke(root, "view", "menuButton_clickHandler"); }});
    }
    return table;
}

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool render(const Scene &scene, const QDir &out)
{
    DPITestClass::setRuntimeDPI(scene.densityClass);
    DPITestClass::setScreenDPI(scene.dpi);
    DPITestClass::setDeviceOS(DeviceOSFamily::Android);
    Customization::writeTheme(scene.look);
    CustomizationImages32::setCustomizationImages32(scene.look);
    CustomizationImages48::setCustomizationImages48(scene.look);
    CustomizationImages72::setCustomizationImages72(scene.look);
    CustomizationImages114::setCustomizationImages114(scene.look);
    if (scene.setup)
        scene.setup();

    QQuickView view; // a fresh engine per scene, so the singletons read this scene's density and theme
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.rootContext()->setContextProperty(QStringLiteral("sceneSize"), scene.size);
    view.rootContext()->setContextProperty(QStringLiteral("sceneEdition"), editionOf(scene.look));
    view.resize(scene.size);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    const QString file = QDir::isAbsolutePath(scene.qmlFile) || scene.qmlFile.startsWith(QLatin1String("qrc:"))
                             ? scene.qmlFile
                             : QStringLiteral(TAVIX_SCENES_DIR "/") + scene.qmlFile;
    view.setSource(file.startsWith(QLatin1String("qrc:")) ? QUrl(file) : QUrl::fromLocalFile(file));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        for (const QQmlError &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return false;
    }
    view.show();
    settle(50);
    if (scene.arrange)
        scene.arrange(view.rootObject());
    settle(150);
    const QString path = out.filePath(scene.name + QStringLiteral(".png"));
    if (!view.grabWindow().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_QUICK_BACKEND", QByteArray("software"));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDir out(args.size() > 1 ? args.at(1) : QStringLiteral("screenshots"));
    const QString filter = args.size() > 2 ? args.at(2) : QString();
    QDir().mkpath(out.absolutePath());

    int failures = 0;
    for (const Scene &scene : scenes()) {
        if (!filter.isEmpty() && !scene.name.contains(filter))
            continue;
        if (!render(scene, out))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
