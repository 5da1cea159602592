/*
 * Drives the start of the application against recording services and checks three things: the
 * order of the start-up steps, the first view that is pushed, and the global constants left behind
 * by stored settings, edition rows and the config file. The app object reports through signals and
 * service calls, and both land in one list, so their relative order can be compared directly. The
 * settings tests write a local store first, then build an app or call StartupSettings, then read
 * the static Constants. Those constants, the store and the DataManager subscriptions outlast a
 * single app object, so tests that loop over cases put them into a known state for each case.
 */
#include <QFile>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "common/ConfigSettings.h"
#include "ui/components/StartupSettings.h"
#include "ui/components/ViewStack.h"

using namespace shell_fixture;

namespace {

// Adds to the shell fixture a recorder for the app's signals and an item that stands for the
// window area. Both belong to the fixture, so they outlive the app objects that the test bodies
// create on their stack.
struct Startup : ShellTest
{
    // Records the start screen's visible steps next to the services' calls.
    void watch(TavixCB &app)
    {
        // Signals go into the same list as the service calls; with separate lists a step that
        // moved from before a service call to after it would go unnoticed.
        QObject::connect(&app, &TavixCB::linksChanged, [this] { services.record("links"); });
        // The durations are read when the signal arrives, so setting them one after the other
        // shows as two entries, first 250/0 and then 250/250.
        QObject::connect(app.viewStack(), &ViewStack::transitionsChanged, [this, &app] {
            services.record(QStringLiteral("transitions %1/%2")
                                .arg(app.viewStack()->pushTransitionDuration())
                                .arg(app.viewStack()->popTransitionDuration()));
        });
        // The entry freezes the screen size and the state of the 109 subscription at the moment of
        // the push. If the subscription came first, the text would end in " subscribed" and the
        // comparison would fail.
        QObject::connect(app.viewStack(), &ViewStack::showView, [this, &app](const QUrl &source, const QVariantMap &, int) {
            services.record(QStringLiteral("push %1 %2x%3%4")
                                .arg(source.fileName())
                                .arg(app.iScreenWidth)
                                .arg(app.iScreenHeight)
                                .arg(DataManager::isSubscribed(&app, QStringLiteral("109")) ? " subscribed" : ""));
        });
    }

    QQuickItem applicationArea;
};

EditionDetails edition(QString brokerUrl, QString fallbackUrl)
{
    EditionDetails row;
    row.sCode = QStringLiteral("test");
    row.sBrokerUrl = brokerUrl;
    row.sBrokerCode = brokerUrl.isEmpty() ? QString() : QStringLiteral("2001");
    row.sFallbackBrokerUrl = fallbackUrl;
    row.sFallbackBrokerCode = fallbackUrl.isEmpty() ? QString() : QStringLiteral("3001");
    row.sProductName = QStringLiteral("Row Mobile");
    row.sVendorName = QStringLiteral("Row Vendor");
    row.sAbout = QStringLiteral("Row about");
    row.bProductNameOfItsOwn = true;
    return row;
}

// Adds the texts to the broker settings store without clearing it first. ASSERT_TRUE needs a
// function returning void, and when it fails it leaves only this helper, so the calling test
// continues.
void storeSettings(const QList<std::pair<QString, QString>> &texts)
{
    LocalStore setting(Constants::BROKER_SETTING_RMS);
    for (const auto &[key, value] : texts)
        setting.setText(key, value);
    ASSERT_TRUE(setting.commit());
}

} // namespace

TEST_F(Startup, ConstructorAndStartScreenRunInTheirFixedOrder)
{
    // The area gets its size before creation is reported, because the push entry below expects
    // 480x800 to be known by then.
    applicationArea.setSize(QSizeF(480, 800));
    services.pEdition = EditionTable::currentEdition(); // the build's edition has fallback settings
    TavixMobile app(services);
    EXPECT_EQ(services.calls, QStringList({"initialise (unregistered)", "customization", "images32", "images48", "images72",
                                           "images114", "startHttpMonitor", "runtimeVersion"}));
    EXPECT_EQ(TavixCB::getInstance(), &app);
    EXPECT_EQ(app.iAppMode, Constants::TAVIX_HALVO_MOBILE);
    EXPECT_EQ(app.splashScreenScaleMode(), QStringLiteral("letterbox"));
    EXPECT_FALSE(DataManager::isSubscribed(&app, QStringLiteral("109")));

    // Drops the entries of the constructor, so that the next comparison holds only what the two
    // notifications cause.
    services.calls.clear();
    // The signals can be connected only once the app exists, hence after the constructor's calls
    // have been checked.
    watch(app);
    app.notifyCreationComplete(&applicationArea);
    app.notifyAddedToStage();
    // The screen size is known before the first view, which comes after the links and the
    // transitions and before the subscription to the log-off reply.
    EXPECT_EQ(services.calls, QStringList({"links", "transitions 250/0", "transitions 250/250", "push Login.qml 480x800",
                                           "aspect portrait"}));
    // Together with the push entry, which lacks the " subscribed" suffix, this places the
    // subscription between the first view and the end of the notifications.
    EXPECT_TRUE(DataManager::isSubscribed(&app, QStringLiteral("109")));
    EXPECT_EQ(Constants::C_S_DEVICE_TYPE, QStringLiteral("M"));
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList({"Login"}));
    EXPECT_FALSE(app.bInitApp);
    EXPECT_FALSE(app.bAutoSettingsDownloaded);
    EXPECT_EQ(app.iScreenWidth, 480) << "the first portrait call changes no size";
}

// The prefix must match in upper case at position 0: "LINUX AND" contains AND but gives 0, and so
// do "and 13" and the empty text.
TEST_F(Startup, DeviceOsIsReadFromTheStartOfTheRuntimeVersion)
{
    const std::pair<QString, int> cases[] = {{"AND 13", 2},    {"IOS 17.1", 1}, {"QNX 8", 3}, {"LINUX 12", 0},
                                             {"LINUX AND", 0}, {"and 13", 0},   {"", 0}};
    for (const auto &[version, code] : cases) {
        // The version is in place before the object is built, and each case gets its own object,
        // so no result depends on the version being read again later.
        services.sRuntimeVersion = version;
        TavixCB app(services);
        EXPECT_EQ(app.getDeviceOS(), code) << version.toStdString();
    }
}

// Turning to landscape swaps the sides and adds the action bar to the width: 800 + 65 = 865 wide
// and 480 high. Turning back subtracts it again, 865 - 65 = 800. Repeating the current orientation
// must change nothing, or the bar would be added twice.
TEST_F(Startup, AspectRatioSwapsTheSizesOnlyOnAChange)
{
    TavixCB app(services);
    app.iScreenWidth = 480;
    app.iScreenHeight = 800;
    app.setActionBarHeight(65);
    app.setNewAspectRatio(TavixCB::ASPECT_RATIO_PORTRAIT);
    EXPECT_EQ(std::pair(app.iScreenWidth, app.iScreenHeight), std::pair(480, 800));
    app.setNewAspectRatio(TavixCB::ASPECT_RATIO_LANDSCAPE);
    app.setNewAspectRatio(TavixCB::ASPECT_RATIO_LANDSCAPE);
    EXPECT_EQ(std::pair(app.iScreenWidth, app.iScreenHeight), std::pair(865, 480));
    app.setNewAspectRatio(TavixCB::ASPECT_RATIO_PORTRAIT);
    EXPECT_EQ(std::pair(app.iScreenWidth, app.iScreenHeight), std::pair(480, 800));
}

TEST_F(Startup, EachFirstViewCasePushesItsViewWithItsSettings)
{
    struct Case
    {
        const char *name;
        EditionDetails row;
        bool filledStore;
        const char *view;
        const char *brokerUrl;
        const char *productName;
    };
    // The rows show the precedence. An edition URL beats the store, yet a stored product name
    // still replaces the row's own. Without an edition URL the store is used, then the fallback,
    // and with none of them the user is sent to RegisterSetting.
    const Case cases[] = {
        {"edition row, empty store", edition("https://row/BrokerSettings.aspx", ""), false, "Login",
         "https://row/BrokerSettings.aspx", "Row Mobile"},
        {"edition row, filled store", edition("https://row/BrokerSettings.aspx", ""), true, "Login",
         "https://row/BrokerSettings.aspx", "Stored Mobile"},
        {"stored settings", edition("", ""), true, "Login", "https://stored/BrokerSettings.aspx", "Stored Mobile"},
        {"fallback, filled store", edition("", "https://fallback/BrokerSettings.aspx"), true, "Login",
         "https://stored/BrokerSettings.aspx", "Stored Mobile"},
        {"fallback, empty store", edition("", "https://fallback/BrokerSettings.aspx"), false, "Login",
         "https://fallback/BrokerSettings.aspx", "Tavix"},
        {"nothing at all", edition("", ""), false, "RegisterSetting", "", "Tavix"},
    };
    // Snapshot of the broker globals. Every pass puts it back first, since starting an app
    // overwrites them and one case would otherwise feed the next.
    const BrokerSettings start = BrokerSettings::fromGlobals();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start.applyToGlobals();
        // Set after the snapshot is applied, because the cases without a product name in the store
        // or a used edition row expect exactly this text.
        Constants::C_S_PRODUCT_NAME = QStringLiteral("Tavix");
        Constants::C_S_BROKER_URL.clear();
        LocalStore(Constants::BROKER_SETTING_RMS).commit(); // starts empty
        {
            // The inner scope ends the writing store object before the app is built, and the
            // commit has been checked by then.
            LocalStore setting(Constants::BROKER_SETTING_RMS);
            setting.clear();
            if (c.filledStore) {
                setting.setText("sBrokerURL", "https://stored/BrokerSettings.aspx");
                setting.setText("sBrokerCode", "4001");
                setting.setText("aProductName", "Stored Mobile");
            }
            ASSERT_TRUE(setting.commit());
        }
        // The services keep a pointer to the row, so the array of cases has to outlive the app
        // created below.
        services.pEdition = &c.row;
        TavixMobile app(services);
        EXPECT_EQ(app.firstViewName(), QString::fromUtf8(c.view)) << "the file compiled ahead of the window";
        app.notifyCreationComplete(&applicationArea);
        EXPECT_EQ(app.viewStack()->viewNames(), QStringList({c.view}));
        EXPECT_EQ(Constants::C_S_BROKER_URL, QString::fromUtf8(c.brokerUrl));
        EXPECT_EQ(QString(Constants::C_S_PRODUCT_NAME), QString::fromUtf8(c.productName));
        // Subscriptions are held statically; they are cleared so that the next pass does not start
        // with those of this app.
        DataManager::Clear();
    }
}

// The two keys of the config file act independently and rank above the edition's values but below
// the stored settings. With only BrokerCode=77 the URL stays the fallback's, and a key with an
// empty value counts as absent, so the code stays 3001.
TEST_F(Startup, ConfigIniNamesTheSettingsPageInPlaceOfTheEditions)
{
    struct Case
    {
        const char *name;
        EditionDetails row;
        QByteArray config;
        bool filledStore;
        const char *brokerUrl;
        const char *brokerCode;
    };
    const QByteArray both = "[General]\nSettingsUrl=http://127.0.0.1:8123/BrokerSettings.aspx\nBrokerCode=1000\n";
    const Case cases[] = {
        {"fallback", edition("", "https://fallback/BrokerSettings.aspx"), both, false,
         "http://127.0.0.1:8123/BrokerSettings.aspx", "1000"},
        {"edition row", edition("https://row/BrokerSettings.aspx", ""), both, false,
         "http://127.0.0.1:8123/BrokerSettings.aspx", "1000"},
        {"code only", edition("", "https://fallback/BrokerSettings.aspx"), "[General]\nBrokerCode=77\n", false,
         "https://fallback/BrokerSettings.aspx", "77"},
        {"empty keys", edition("", "https://fallback/BrokerSettings.aspx"), "[General]\nSettingsUrl=\nBrokerCode=\n", false,
         "https://fallback/BrokerSettings.aspx", "3001"},
        {"no config", edition("https://row/BrokerSettings.aspx", ""), "", false, "https://row/BrokerSettings.aspx", "2001"},
        {"stored settings win", edition("", "https://fallback/BrokerSettings.aspx"), both, true,
         "https://stored/BrokerSettings.aspx", "4001"},
    };
    QTemporaryDir configDir;
    // An unset variable and an empty one both read as empty here, and the guard below unsets it in
    // either case.
    const QByteArray previousConfigDir = qgetenv("TAVIX_CONFIG_DIR");
    qputenv("TAVIX_CONFIG_DIR", configDir.path().toUtf8());
    // The environment belongs to the whole process, and a failed ASSERT returns early, so the old
    // value is put back by a scope guard. The guard is declared after the directory and therefore
    // runs before the directory is removed.
    const auto restore = qScopeGuard([&] {
        if (previousConfigDir.isEmpty())
            qunsetenv("TAVIX_CONFIG_DIR");
        else
            qputenv("TAVIX_CONFIG_DIR", previousConfigDir);
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The path is asked for only after the variable has been set, so that it points into the
        // temporary directory.
        QFile config(ConfigSettings::filePath());
        // Each case replaces the whole text of the previous one. The "no config" case thus leaves
        // an empty file, not an absent one.
        ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(c.config);
        // Closing flushes the text, which must be on disk before the settings are applied.
        config.close();
        LocalStore setting(Constants::BROKER_SETTING_RMS);
        setting.clear();
        if (c.filledStore) {
            setting.setText("sBrokerURL", "https://stored/BrokerSettings.aspx");
            setting.setText("sBrokerCode", "4001");
        }
        ASSERT_TRUE(setting.commit());
        // Emptied so that a value left by the previous case cannot satisfy the checks.
        Constants::C_S_BROKER_URL.clear();
        Constants::C_S_BROKER_CODE.clear();
        StartupSettings::apply(&c.row, setting);
        EXPECT_EQ(Constants::C_S_BROKER_URL, QString::fromUtf8(c.brokerUrl));
        EXPECT_EQ(Constants::C_S_BROKER_CODE, QString::fromUtf8(c.brokerCode));
    }
}

// With an edition URL the store may supply the vendor name, the about text and the start message,
// but no connection data: the code stays 2001 although 4001 is stored. The product name stays the
// row's because the store holds no aProductName.
TEST_F(Startup, EditionRowTakesOnlyTheBrandingTextsFromTheStore)
{
    storeSettings({{"sBrokerURL", "https://stored"},
                   {"sBrokerCode", "4001"},
                   {"aVendorName", "Stored Vendor"},
                   {"aAbout", "Stored about"},
                   {"sMsgInitAppStatus", "Starting..."},
                   {"sWebServerURL", "https://ws"},
                   {"aKeepAliveTimer", "9000"}});
    const EditionDetails row = edition("https://row", "");
    // Starts empty, so the check below proves that the stored sWebServerURL was not taken over.
    Constants::C_S_WEBSERVER_URL.clear();
    const LocalStore setting(Constants::BROKER_SETTING_RMS);
    EXPECT_EQ(StartupSettings::apply(&row, setting), StartupSettings::Case::EditionRow);
    EXPECT_EQ(Constants::C_S_BROKER_CODE, QStringLiteral("2001"));
    EXPECT_EQ(QString(Constants::C_S_PRODUCT_NAME), QStringLiteral("Row Mobile"));
    EXPECT_EQ(QString(Constants::C_S_VENDOR_NAME), QStringLiteral("Stored Vendor"));
    EXPECT_EQ(QString(Constants::C_S_ABOUT), QStringLiteral("Stored about"));
    EXPECT_EQ(Constants::C_S_InitAppStatusMsg, QStringLiteral("Starting..."));
    EXPECT_EQ(Constants::CUST_MEM_PRODUCTNAME, QStringLiteral("Row Mobile"));
    EXPECT_TRUE(Constants::CUST_MEM_PRODUCTNAME_EXISTS);
    EXPECT_TRUE(Constants::C_S_WEBSERVER_URL.isEmpty());
    EXPECT_EQ(Constants::KeepAliveTimer, 0);
}

// Each key follows one of several rules for text it cannot use: keep the default, fall to 0, or
// fall to a fixed flag. The stored values are chosen to tell these rules apart.
TEST_F(Startup, RestoreRulesReadEachKeyByItsKind)
{
    LocalStore setting(Constants::BROKER_SETTING_RMS);
    setting.setText("sZorbelEnabled", "ON");
    setting.setText("sCompressionEnabled", "ON"); // only "OFF" changes it
    setting.setText("sNoOfProfiles", "");         // digits: empty gives 0
    setting.setText("sPasswordLength", "12a");    // not digits: the default stays
    setting.setInteger("sPTNLength", 16);
    // A fraction is cut off, so "12.9" gives 12, while the text "soon" in the next key gives 0.
    setting.setText("aCipherRegenerateCoolingPeriodSeconds", "12.9");
    setting.setText("aCipherRegenerateCoolingPeriodStatus", "soon");
    setting.setText("aNewsAllowedM", "OFF");
    setting.setText("aShowPassword", "maybe"); // OFF rule: anything but "OFF" is true
    setting.setText("session_expire", "");     // message: empty keeps the built-in text
    setting.setText("server_not_found", "No server.");
    // Zero is kept as the count and also switches the limit off, as the IS_NO_OF_ATTEMPTS_ENABLE
    // check shows.
    setting.setInteger("sNoOfAttempts", 0);
    setting.setFlag("sDPAllowedM", true);
    setting.setText("sDPAllowedT", "ON"); // not stored as a flag: false
    // These starting values make the outcomes visible: the title must be emptied, 10 must turn
    // into 0, and 12 must survive the unusable "12a".
    Constants::C_S_SSO1_TITLE = QStringLiteral("left over");
    Constants::VAL_MAX_NO_OF_PROFILES = 10;
    Constants::C_V_PASSWORD_LENGTH = 12;

    StartupSettings::restoreStoredSettings(setting);
    EXPECT_TRUE(Constants::B_ZORBEL_ENABLED);
    EXPECT_TRUE(Constants::bCompression);
    EXPECT_EQ(Constants::VAL_MAX_NO_OF_PROFILES, 0);
    EXPECT_EQ(Constants::C_V_PASSWORD_LENGTH, 12);
    EXPECT_EQ(Constants::C_V_PTN_LENGTH, 16);
    EXPECT_EQ(Constants::C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS, 12);
    EXPECT_EQ(Constants::C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS, 0);
    EXPECT_FALSE(Constants::C_V_NEWS_ALLOWED_MOBILE);
    EXPECT_TRUE(bool(Constants::SHOWPASSWORD));
    EXPECT_TRUE(Constants::C_V_FORCE_LOGIN_ALLOWED) << "absent under the OFF rule gives true";
    EXPECT_FALSE(bool(Constants::TERMS_AND_CONDITION_CHECK)) << "absent under the ON rule gives false";
    EXPECT_EQ(Constants::MsgSessionExpired, QStringLiteral("Your Session Expired"));
    EXPECT_EQ(Constants::MsgServerNotFound, QStringLiteral("No server."));
    EXPECT_EQ(Constants::C_V_NO_OF_ATTEMPTS, 0);
    EXPECT_FALSE(Constants::IS_NO_OF_ATTEMPTS_ENABLE);
    EXPECT_TRUE(Constants::C_V_DP_ALLOWED_MOBILE);
    EXPECT_FALSE(Constants::C_V_DP_ALLOWED_TABLET);
    EXPECT_TRUE(Constants::C_S_SSO1_TITLE.isEmpty()) << "text or empty: absent gives the empty text";

    // Only this exact text turns compression off; the first pass with "ON" left it on.
    setting.setText("sCompressionEnabled", "OFF");
    StartupSettings::restoreStoredSettings(setting);
    EXPECT_FALSE(Constants::bCompression);
    // These constants would leak into later tests. The checks above are all EXPECT, so a failing
    // one still reaches these lines.
    Constants::bCompression = true;
    Constants::MsgServerNotFound = QStringLiteral("Server Not Found.");
    Constants::C_V_NO_OF_ATTEMPTS = 3;
    Constants::IS_NO_OF_ATTEMPTS_ENABLE = true;
}

// The built-in links depend on the list being absent from the store, not on its being empty: an
// empty stored list yields no links at all.
TEST_F(Startup, LinksComeFromTheirStoreOrAreTheBuiltInOnes)
{
    {
        TavixMobile app(services);
        app.notifyCreationComplete(&applicationArea);
        // Must be an ASSERT, as the lines below index the list up to 2.
        ASSERT_EQ(app.aLinks.size(), 3);
        EXPECT_EQ(app.aLinks[0].text, QStringLiteral("NSE"));
        EXPECT_EQ(app.aLinks[1].text, QStringLiteral("BSE"));
        EXPECT_EQ(app.aLinks[2].text, QStringLiteral("SEBI"));
        for (const LinkRecord &link : app.aLinks)
            EXPECT_TRUE(LinksList::isBrowsable(link.URL)) << link.URL.toStdString();
    }
    DataManager::Clear();
    for (const QList<LocalStore::Record> &stored :
         {QList<LocalStore::Record>{}, QList<LocalStore::Record>{LinkRecord{"Back office", "https://bo"}.toVariant()}}) {
        // Committed before the app is built, so that the start-up finds the list already stored.
        LocalStore links(Constants::LINKS_VALUES_RMS);
        links.setRecords("aLinks", stored);
        ASSERT_TRUE(links.commit());
        TavixMobile app(services);
        app.notifyCreationComplete(&applicationArea);
        EXPECT_EQ(app.aLinks.size(), stored.size()) << "a stored list is used unchanged, also when empty";
        DataManager::Clear();
    }
}
