#pragma once

#include "support/FrameSocketStandIn.h"
#include "support/HttpStandIn.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace standin {

// The broker's side of the wire for tests: its settings page and web server, and the interactive
// and broadcast trading servers, served on loopback.
class BrokerStandIn : public QObject
{
    Q_OBJECT
public:
    static inline const QString SettingsPath = QStringLiteral("/BrokerSettings.aspx");
    static inline const QString WebServerPath = QStringLiteral("/AJAX/AJAXDataFetcherTavix.aspx");

    explicit BrokerStandIn(QObject *parent = nullptr);

    // Starts listening on free loopback ports.
    bool start();

    HttpStandIn &http() { return httpServer; }
    FrameSocketStandIn &interactive() { return interactiveServer; }
    FrameSocketStandIn &broadcast() { return broadcastServer; }
    QUrl settingsUrl() const { return httpServer.url(SettingsPath); }
    QUrl webServerUrl() const { return httpServer.url(WebServerPath); }

    // Scripts the web server with a responder that sees each deciphered request text.
    void setWebServerResponder(Responder responder) { httpServer.setResponder(WebServerPath, std::move(responder)); }
    void setSettingsResponder(Responder responder) { httpServer.setResponder(SettingsPath, std::move(responder)); }
    // Queues one answer of the settings page: the fields joined by "|", enciphered or plain.
    void queueSettingsReply(const QStringList &aFields, bool bEnciphered)
    {
        const QString sText = aFields.join(u'|');
        httpServer.queueReply(SettingsPath, bEnciphered ? ScriptedReply::enciphered(sText) : ScriptedReply::plain(sText));
    }
    // Queues a bare status answer of the settings page, e.g. 404.
    void queueSettingsStatus(int iStatus) { httpServer.queueReply(SettingsPath, ScriptedReply::withStatus(iStatus)); }

private:
    HttpStandIn httpServer;
    FrameSocketStandIn interactiveServer;
    FrameSocketStandIn broadcastServer;
};

} // namespace standin
