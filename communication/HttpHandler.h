#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

#include "communication/ConnectHandler.h"

class QNetworkAccessManager;
class QNetworkReply;

// The HTTP channel: every request goes to one fixed address. Replies reach either the caller's
// callbacks (sendHTTPRequest) or, as the interactive channel in Lite mode (sendRequest), the
// message bus. Every reply is tried against the web-request cipher; what it finds switches
// request encipherment (Constants::IS_ENCRYPTION_ON) on or off.
//
// Callbacks run from the reply's finished signal on the event-loop thread; an exception that
// escapes one is traced and goes no further. Destroying the handler abandons the requests still
// under way without calling their callbacks. A request without its whole answer after the
// time-out (config.ini WebRequestTimeoutMs, 30,000 ms by default) is given up: it ends as a
// failure without a status, and nothing that the server sends later reaches a callback. A POST
// goes out at most once: a connection that breaks after it was sent (also one that the server was
// just closing as idle) ends it as a failure without a status, never as a second copy (an order
// could be carried out twice). Only a 307 or 308 redirect sends it again, to the new address.
class HttpHandler : public ConnectHandler
{
public:
    using SuccessCallback = std::function<void(const QString &sResponse)>;
    using IOErrorCallback = std::function<void()>;

    static const QString WebRequestTimeoutSetting;
    static constexpr int DefaultWebRequestTimeoutMs = 30000;
    // The configured time-out; the default for a missing, non-numeric or non-positive value.
    static int configuredTimeoutMs();

    explicit HttpHandler(QString sHttpUrl);
    ~HttpHandler() override;
    HttpHandler(const HttpHandler &) = delete;
    HttpHandler &operator=(const HttpHandler &) = delete;

    const QString &httpUrl() const { return sHttpUrl; }

    // Lets go of the handler once every request still under way has finished and run its
    // callbacks; at once when none is. Requests cannot be added to it any more.
    static void releaseWhenIdle(std::unique_ptr<HttpHandler> handler);

    // One request with callbacks. "POST" in any letter case posts the UTF-8 bytes of `aData`;
    // any other method is a GET of the address with `aData` (a query starting with "?") appended.
    // A status other than 200 reaches `successCallback` once as its decimal text; a failure
    // without a status calls `ioErrorCallback`. With 200 the reply text, deciphered when it
    // deciphers, goes to `successCallback`. With `bResponseCompress` the reply is first inflated
    // as a zlib stream; one that does not inflate counts as a failure without a status.
    void sendHTTPRequest(const QString &aData, SuccessCallback successCallback, IOErrorCallback ioErrorCallback = {},
                         const QString &requestMethod = QStringLiteral("GET"), bool bResponseCompress = false);

    // The interactive send in Lite mode: posts the request, enciphered together with the version
    // trailer while encipherment is on and no chart or news request is under way, otherwise the
    // bytes unchanged. A non-empty reply goes to the message bus. A status of 400 or more, or a
    // failure without a status, tells the application that the server was not found (404).
    void sendRequest(const QByteArray &aRequest) override;

    // Channel operations that an HTTP channel has no use for.
    void connect() override {}
    bool isConnected() const override { return true; }
    void close() override {}
    void setLoginDetails(bool, const QString &) override {}
    // The bytes to send for a request text: its UTF-8 bytes.
    QByteArray doCompressionEncryption(const QString &sData) const override;

    // The three fields that close a web-server request, each ended by "|":
    // -139=19|-140=<the application's iAppMode, 2 without an application object>|-141=WITHSSO|
    static QString versionTrailer();
    // The body that sendRequest posts for `aRequest` under the current switches.
    static QByteArray interactiveBody(const QByteArray &aRequest);

private:
    enum class ReplyOutcome
    {
        Text,
        Status,
        TransportFailure
    };
    struct Reply
    {
        ReplyOutcome outcome = ReplyOutcome::TransportFailure;
        int status = 0;
        QString text;
    };

    QNetworkReply *post(const QByteArray &body);
    // Aborts the reply when it has not finished within the time-out.
    QNetworkReply *withDeadline(QNetworkReply *reply) const;
    static Reply readReply(QNetworkReply *reply, bool bResponseCompress);
    // The reply text deciphered when it deciphers, switching IS_ENCRYPTION_ON from the outcome.
    static QString decipherReply(const QString &sReply);

    static void onHTTPRequestFinished(QNetworkReply *reply, const SuccessCallback &successCallback,
                                      const IOErrorCallback &ioErrorCallback, bool bResponseCompress);
    static void onInteractiveReplyFinished(QNetworkReply *reply);

    QString sHttpUrl;
    int iTimeoutMs;
    std::unique_ptr<QNetworkAccessManager> network;
};
