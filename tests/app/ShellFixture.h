#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/TavixMobile.h"
#include "bl/user/ApplicationUser.h"
#include "common/BrokerSettings.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/EditionTable.h"
#include "common/LocalStore.h"
#include "support/FakeClock.h"
#include "support/GlobalState.h"
#include "app/ApplicationServices.h"

namespace shell_fixture {

// The platform and the start-up writers, recorded in call order.
class RecordingServices : public ApplicationServices
{
public:
    void initialiseConstants() override { record("initialise"); }
    void setCustomizationConstants() override { record("customization"); }
    void setCustomizationImages32() override { record("images32"); }
    void setCustomizationImages48() override { record("images48"); }
    void setCustomizationImages72() override { record("images72"); }
    void setCustomizationImages114() override { record("images114"); }
    void startHttpMonitor() override { record("startHttpMonitor"); }
    QString runtimeVersion() const override
    {
        const_cast<RecordingServices *>(this)->record("runtimeVersion");
        return sRuntimeVersion;
    }
    const EditionDetails *edition() const override { return pEdition; }
    int runtimeDPI() const override { return iDpi; }
    void setStageAspectRatio(const QString &sRatio) override { record("aspect " + sRatio); }
    void quitApplication() override { record("quit"); }
    bool openUrl(const QUrl &url) override
    {
        record("open " + url.toString());
        return bBrowserOpens;
    }

    void record(const QString &step)
    {
        // Whether the application was registered when the step ran.
        calls.append(step + (TavixCB::getInstance() ? "" : " (unregistered)"));
    }

    QStringList calls;
    QString sRuntimeVersion = QStringLiteral("LINUX 12");
    const EditionDetails *pEdition = nullptr;
    int iDpi = 160;
    bool bBrowserOpens = true; // false: the system browser cannot be started
};

// A logged-in user as far as the application object asks.
class FakeUser : public ApplicationUser
{
public:
    FakeUser(int mode, QStringList *log) : iMode(mode), m_log(log) {}
    bool isLogonSuccess() const override { return bLogonSuccess; }
    int getLoginMode() const override { return iMode; }
    void sendLogoutRequest() override { m_log->append("logout 108"); }
    void getNoticeDetails(std::function<void(const QString &)> onResult, std::function<void()> onFailure) override
    {
        m_log->append("notices -64");
        onNoticeResult = std::move(onResult);
        onNoticeFailure = std::move(onFailure);
    }

    int iMode;
    bool bLogonSuccess = true;
    std::function<void(const QString &)> onNoticeResult;
    std::function<void()> onNoticeFailure;

private:
    QStringList *m_log;
};

// A screen or model that holds subscriptions during a session.
class SessionListener : public ResponseListener
{
public:
    void processMessage(const QString &) override {}
};

// Stores in a folder of their own.
class ShellTest : public ::testing::Test
{
protected:
    ShellTest()
    {
        LocalStore::setDirectoryForTests(storeDir.path());
        DataManager::Clear();
    }
    ~ShellTest() override { DataManager::Clear(); }

    static void releaseClosedPopups() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir storeDir;
    RecordingServices services;
    FakeClock clock;
};

} // namespace shell_fixture
