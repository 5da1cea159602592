#pragma once

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "common/Constants.h"
#include "common/DataManager.h"
#include "communication/HttpHandler.h"
#include "support/ApplicationLinkStandIn.h"
#include "support/BrokerStandIn.h"
#include "support/RequestRecords.h"
#include "support/TestHelpers.h"

// An HTTP channel on the local broker. The channel's own tests run it against the application
// link stand-in; the application's tests (tests/app) add the application object, which then
// takes the link's place.
namespace http_handler_fixture {

using Outcome = standin::RequestOutcome;
using BusListener = standin::RecordingListener;

// The switches that the channel reads and sets are process-wide: every test starts from the
// defaults and leaves them so.
inline void resetSwitches()
{
    Constants::IS_ENCRYPTION_ON = true;
    Constants::IS_INITIAL_REQ = false;
    Constants::IS_CHART_OR_NEWS = false;
}

class HttpHandlerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSwitches();
        DataManager::Clear();
        ASSERT_TRUE(broker.start());
        handler = std::make_unique<HttpHandler>(broker.webServerUrl().toString());
    }
    void TearDown() override
    {
        handler.reset();
        DataManager::Clear();
        resetSwitches();
    }

    void reply(const standin::ScriptedReply &scripted)
    {
        broker.http().setReply(standin::BrokerStandIn::WebServerPath, scripted);
    }

    // Sends one request and waits until one of its callbacks has run, then a little longer so
    // that a second report of the same request would be seen.
    Outcome request(const QString &data, const QString &method = QStringLiteral("POST"), bool compress = false)
    {
        auto outcome = std::make_shared<Outcome>();
        handler->sendHTTPRequest(
            data, [outcome](const QString &text) { outcome->results << text; }, [outcome] { ++outcome->failures; }, method,
            compress);
        EXPECT_TRUE(QTest::qWaitFor([outcome] { return outcome->calls() > 0; }, 5000));
        QTest::qWait(50);
        return *outcome;
    }

    // The Lite-mode send: waits until the server has seen it and its reply has been handled.
    void sendInteractive(const QByteArray &bytes)
    {
        const qsizetype before = broker.http().requests().size();
        handler->sendRequest(bytes);
        ASSERT_TRUE(broker.http().waitForRequests(before + 1));
        QTest::qWait(100);
    }

    const standin::RecordedRequest &lastRequest() { return broker.http().requests().back(); }

    // An address on which nothing listens.
    static QString refusingUrl()
    {
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/AJAX/AJAXDataFetcherTavix.aspx").arg(port);
    }

    standin::ApplicationLinkStandIn link;
    standin::BrokerStandIn broker;
    std::unique_ptr<HttpHandler> handler;
};

// A config.ini with a short web-request time-out for the handlers made while it is in force.
class ShortWebTimeout
{
public:
    explicit ShortWebTimeout(const QByteArray &value) : previous(qgetenv("TAVIX_CONFIG_DIR"))
    {
        QFile file(dir.filePath(QStringLiteral("config.ini")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nWebRequestTimeoutMs=" + value + "\n");
        file.close();
        qputenv("TAVIX_CONFIG_DIR", dir.path().toUtf8());
    }
    ~ShortWebTimeout()
    {
        if (previous.isEmpty())
            qunsetenv("TAVIX_CONFIG_DIR");
        else
            qputenv("TAVIX_CONFIG_DIR", previous);
    }

private:
    QTemporaryDir dir;
    QByteArray previous;
};

} // namespace http_handler_fixture
