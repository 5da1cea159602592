#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "bl/Registration.h"
#include "common/EditionTable.h"
#include "common/LocalStore.h"
#include "support/LogWatch.h"
#include "support/RegistrationFixture.h"
#include "ui/login/LoginScreenFixture.h"
#include "ui/setting/RegisterSettingCB.h"
#include "common/CustomEvent.h"
#include "ui/components/ProgessIndicatorCB.h"

namespace {

using namespace login_fixture;

TEST(RegisterSettingAddress, TheSettingsAddressIsBuiltFromHostAndDirectory)
{
    struct Case
    {
        QString sHost, sDirectory, sExpected;
    };
    const Case cases[] = {
        {QStringLiteral("broker.example"), QString(), QStringLiteral("http://broker.example/BrokerSettings.aspx")},
        {QStringLiteral("broker.example"), QStringLiteral("TRADE"),
         QStringLiteral("http://broker.example/trade/BrokerSettings.aspx")},
        {QStringLiteral("HTTPS://Broker.example"), QStringLiteral("a/B"),
         QStringLiteral("HTTPS://Broker.example/a/b/BrokerSettings.aspx")},
        {QStringLiteral("x.https://y"), QString(), QStringLiteral("x.https://y/BrokerSettings.aspx")},
        {QStringLiteral("broker.example/"), QString(), QStringLiteral("http://broker.example//BrokerSettings.aspx")},
        {QStringLiteral("broker.example/"), QStringLiteral("d"),
         QStringLiteral("http://broker.example//d/BrokerSettings.aspx")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RegisterSettingCB::buildBrokerURL(c.sHost, c.sDirectory), c.sExpected) << c.sHost.toStdString();
}

TEST(RegisterSettingAddress, AStoredAddressIsCutIntoHostAndDirectory)
{
    struct Case
    {
        QString sStored, sHost, sDirectory;
    };
    const Case cases[] = {
        {QStringLiteral("http://b.example/trade/Brokersettings.aspx"), QStringLiteral("http://b.example"),
         QStringLiteral("trade")},
        {QStringLiteral("https://b.example/one/two/BrokerSettings.aspx"), QStringLiteral("https://b.example"),
         QStringLiteral("one/two")},
        {QStringLiteral("b.example/BROKERSETTINGS.ASPX"), QStringLiteral("b.example"), QString()},
        {QStringLiteral("http://b.example/trade"), QString(), QString()},
    };
    for (const Case &c : cases) {
        const RegisterSettingCB::StoredAddress address = RegisterSettingCB::splitStoredAddress(c.sStored);
        EXPECT_EQ(address.sHost, c.sHost) << c.sStored.toStdString();
        EXPECT_EQ(address.sDirectory, c.sDirectory) << c.sStored.toStdString();
    }
}

class RegisterSetting : public LoginScreenTest
{
protected:
    RegisterSettingCB &openRegistration()
    {
        registration = std::make_unique<RegisterSettingCB>();
        registration->setProperty("hostInput", QVariant::fromValue(&hostField));
        registration->setProperty("codeInput", QVariant::fromValue(&codeField));
        registration->createCompleteHandler();
        registration->onactivate();
        return *registration;
    }
    // The broker's host as typed, with its port, and an update in edit mode.
    void update(const QString &sHost, const QString &sDirectory, const QString &sCode)
    {
        if (!registration->bEditable())
            registration->btnUpdate_clickHandler();
        registration->setTxtBrokerIPOrDNS(sHost);
        registration->setTxtBrokerVDir(sDirectory);
        registration->setTxtBrokerCode(sCode);
        registration->btnUpdate_clickHandler();
    }
    QString brokerHost() { return QStringLiteral("127.0.0.1:%1").arg(broker.http().port()); }
    void TearDown() override
    {
        registration.reset();
        LoginScreenTest::TearDown();
    }

    std::unique_ptr<RegisterSettingCB> registration;

public:
    QQuickItem hostField;
    QQuickItem codeField;
};

TEST_F(RegisterSetting, TheFirstTapOnlyOpensTheInputs)
{
    RegisterSettingCB &screen = openRegistration();
    screen.btnUpdate_clickHandler();
    EXPECT_TRUE(screen.bEditable());
    EXPECT_EQ(screen.updateCaption(), QStringLiteral("Update Settings"));
    EXPECT_EQ(openAlert(), nullptr);
    EXPECT_EQ(settingsRequests(), 0);
}

TEST_F(RegisterSetting, InputsAreCheckedBeforeAnythingIsSent)
{
    struct Case
    {
        QString sHost, sCode, sMessage;
        QQuickItem RegisterSetting::*field;
    };
    const Case cases[] = {
        {QStringLiteral("   "), QStringLiteral("12"), QStringLiteral("Enter IP/DNS"), &RegisterSetting::hostField},
        {QStringLiteral("h"), QStringLiteral(" \t"), QStringLiteral("Enter Broker Code"), &RegisterSetting::codeField},
        {QStringLiteral("h"), QStringLiteral("12a"), QStringLiteral("Broker code contains invalid characters"),
         &RegisterSetting::codeField},
        {QStringLiteral("h"), QStringLiteral("-1"), QStringLiteral("Broker code contains invalid characters"),
         &RegisterSetting::codeField},
    };
    openRegistration();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sMessage.toStdString());
        app.closeAllOpenPopup();
        update(c.sHost, QString(), c.sCode);
        EXPECT_EQ(alertText(), c.sMessage);
        ASSERT_NE(openAlert(), nullptr);
        EXPECT_EQ(openAlert()->component(), &(this->*c.field));
    }
    QTest::qWait(30);
    EXPECT_EQ(settingsRequests(), 0);
}

TEST_F(RegisterSetting, AnOtherStatusIsRetriedOnceWithTheTabletCodeThenRefused)
{
    const QString sPage = QStringLiteral("/trade/BrokerSettings.aspx");
    broker.http().queueReply(sPage, standin::ScriptedReply::withStatus(502));
    broker.http().queueReply(sPage, standin::ScriptedReply::withStatus(502));
    openRegistration();
    update(brokerHost(), QStringLiteral("TRADE"), QStringLiteral(" 1234 "));
    ASSERT_TRUE(waitForAlert(QStringLiteral("Invalid broker code")));
    QStringList texts;
    for (const standin::RecordedRequest &request : broker.http().requestsTo(sPage))
        texts.append(request.text());
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("|app=2|"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("BrokerCode=")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("|app=3|")));
    EXPECT_EQ(openAlert()->component(), &codeField);
    EXPECT_EQ(app.currentIndicator(), nullptr);
    EXPECT_FALSE(C::IS_INITIAL_REQ);

    // The one retry is spent: the next refusal is answered at once.
    broker.http().queueReply(sPage, standin::ScriptedReply::withStatus(502));
    app.closeAllOpenPopup();
    update(brokerHost(), QStringLiteral("TRADE"), QStringLiteral("1234"));
    ASSERT_TRUE(waitForAlert(QStringLiteral("Invalid broker code")));
    EXPECT_EQ(broker.http().requestsTo(sPage).size(), 3);
}

TEST_F(RegisterSetting, RepliesThatAreNoSettings)
{
    struct Case
    {
        std::optional<int> iStatus;
        QString sText;
        QString sMessage;
    };
    const Case cases[] = {
        {404, QString(), C::MsgServerNotFound},
        {500, QString(), C::MsgServerNotFound},
        {std::nullopt, QStringLiteral("0"), QStringLiteral("Unable to download broker settings.")},
    };
    const QString sPreviousURL = C::C_S_BROKER_URL;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sMessage.toStdString());
        app.closeAllOpenPopup();
        app.bInitApp = false;
        if (c.iStatus)
            broker.queueSettingsStatus(*c.iStatus);
        else
            broker.queueSettingsReply({c.sText}, true);
        openRegistration();
        // A reply of "0" alone fails to be read, and that failure is traced.
        std::optional<standin::AllowWarning> traced;
        if (!c.iStatus)
            traced.emplace(QStringLiteral("lacks field"));
        update(brokerHost(), QString(), QStringLiteral("77"));
        ASSERT_TRUE(waitForAlert(c.sMessage));
        EXPECT_EQ(C::C_S_BROKER_URL, sPreviousURL) << "the previous broker stays";
        EXPECT_FALSE(app.bInitApp);
        EXPECT_TRUE(LocalStore(C::BROKER_SETTING_RMS).isEmpty());
        EXPECT_EQ(registration->attemptCount(), 0);
    }
}

TEST_F(RegisterSetting, AGoodReplyStoresTheAddressAndCodeAndLeavesOnlyTheLoginScreen)
{
    QStringList reply = registration_fixture::fullReply();
    reply[1] = broker.webServerUrl().toString();
    broker.http().queueReply(QStringLiteral("/trade/BrokerSettings.aspx"),
                             standin::ScriptedReply::enciphered(reply.join(u'|')));
    app.viewStack()->pushView(QStringLiteral("Login"));
    app.viewStack()->pushView(QStringLiteral("RegisterSetting"));
    openRegistration();
    update(brokerHost(), QStringLiteral("Trade"), QStringLiteral("42"));
    ASSERT_TRUE(waitForView(QStringLiteral("Login")));
    EXPECT_EQ(app.viewStack()->viewNames(), QStringList{QStringLiteral("Login")});
    const QString sBuilt = QStringLiteral("http://%1/trade/BrokerSettings.aspx").arg(brokerHost());
    EXPECT_EQ(C::C_S_BROKER_URL, sBuilt);
    EXPECT_EQ(C::C_S_BROKER_CODE, QStringLiteral("42"));
    const LocalStore setting(C::BROKER_SETTING_RMS);
    EXPECT_EQ(setting.text(QStringLiteral("sBrokerURL")), sBuilt);
    EXPECT_EQ(setting.text(QStringLiteral("sBrokerCode")), QStringLiteral("42"));
    EXPECT_TRUE(app.bInitApp);
    EXPECT_TRUE(app.bAutoSettingsDownloaded);
    EXPECT_EQ(app.currentIndicator(), nullptr);

    // Opened again, the screen shows what is stored.
    RegisterSettingCB &again = openRegistration();
    EXPECT_EQ(again.lblBrokerIPOrDNS(), QStringLiteral("http://") + brokerHost());
    EXPECT_EQ(again.lblBrokerVDir(), QStringLiteral("trade"));
    EXPECT_EQ(again.txtBrokerCode(), QStringLiteral("42"));
}

TEST_F(RegisterSetting, TheEditionsFallbackPageIsNoStoredBrokerItsFieldsShowTheirHints)
{
    const EditionDetails *tavix = EditionTable::editionDetails(EditionTable::CLIENT_TAVIX);
    ASSERT_TRUE(tavix && !tavix->sFallbackBrokerUrl.isEmpty());
    struct Case
    {
        const char *name;
        const EditionDetails *edition;
        QString sStored;
        QString sHost, sDirectory, sCode;
    };
    const Case cases[] = {
        // Stored by the defaults path after the first download from the fallback page failed.
        {"fallback", tavix, tavix->sFallbackBrokerUrl, QString(), QString(), QString()},
        {"fallback in capitals", tavix, tavix->sFallbackBrokerUrl.toUpper(), QString(), QString(), QString()},
        {"registered broker", tavix, QStringLiteral("http://b.example/trade/BrokerSettings.aspx"),
         QStringLiteral("http://b.example"), QStringLiteral("trade"), QStringLiteral("42")},
        {"another edition's fallback", EditionTable::editionDetails(EditionTable::CLIENT_VORN), tavix->sFallbackBrokerUrl,
         QStringLiteral("https://settings.example.invalid"), QStringLiteral("tavix"), QStringLiteral("42")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        services.pEdition = c.edition;
        C::C_S_BROKER_URL = c.sStored;
        C::C_S_BROKER_CODE = c.sCode.isEmpty() ? tavix->sFallbackBrokerCode : c.sCode;
        ASSERT_TRUE(Registration::saveRegistrationSetting(BrokerSettings::fromGlobals(), true));
        RegisterSettingCB &screen = openRegistration();
        EXPECT_EQ(screen.lblBrokerIPOrDNS(), c.sHost);
        EXPECT_EQ(screen.lblBrokerVDir(), c.sDirectory);
        EXPECT_EQ(screen.lblBrokerCode(), c.sCode);
        EXPECT_EQ(screen.txtBrokerIPOrDNS(), c.sHost);
        EXPECT_EQ(screen.txtBrokerVDir(), c.sDirectory);
        EXPECT_EQ(screen.txtBrokerCode(), c.sCode);
        EXPECT_EQ(screen.actionBarItems(), QStringList{RegisterSettingCB::BackItem}) << "settings are stored all the same";
    }
    // An empty field asks for what the update needs.
    EXPECT_EQ(RegisterSettingCB::hostHint(), QStringLiteral("Enter IP/DNS"));
    EXPECT_EQ(RegisterSettingCB::codeHint(), QStringLiteral("Enter Broker Code"));
}

TEST(RegisterSettingActionBar, DependsOnWhatIsStoredAndTheDevice)
{
    struct Case
    {
        bool bStored;
        QString sRuntime;
        QStringList items;
    };
    const Case cases[] = {
        {true, QStringLiteral("AND 4"), {RegisterSettingCB::BackItem}},
        {true, QStringLiteral("IOS 7"), {RegisterSettingCB::BackItem}},
        {false, QStringLiteral("AND 4"), {RegisterSettingCB::CloseItem}},
        {false, QStringLiteral("IOS 7"), {}},
    };
    standin::StoreDirectory stores;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sRuntime.toStdString() + (c.bStored ? " stored" : " empty"));
        LocalStore setting(C::BROKER_SETTING_RMS);
        setting.clear();
        if (c.bStored)
            setting.setText(QStringLiteral("sBrokerCode"), QStringLiteral("1"));
        ASSERT_TRUE(setting.commit());
        LoginServices device;
        device.sRuntimeVersion = c.sRuntime;
        TavixCB deviceApp(device);
        RegisterSettingCB screen;
        screen.createCompleteHandler();
        EXPECT_EQ(screen.actionBarItems(), c.items);
    }
}

TEST_F(RegisterSetting, NetworkLossReplacesTheIndicatorAndClosesItLater)
{
    probe.reset();
    RegisterSettingCB &screen = openRegistration();
    ASSERT_NE(app.currentIndicator(), nullptr);
    CustomEvent lost(CustomEvent::NETWORK_NOT_AVAILABLE);
    app.dispatchEvent(lost);
    clock.advance(1999);
    EXPECT_NE(app.currentIndicator(), nullptr);
    clock.advance(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.currentIndicator(), nullptr);
    (void)screen;
}

} // namespace
