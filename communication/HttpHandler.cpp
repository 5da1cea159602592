#include "communication/HttpHandler.h"
#include "communication/OneShotBody.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <utility>

#include "common/ApplicationLink.h"
#include "common/ConfigSettings.h"
#include "common/Constants.h"
#include "common/DataManager.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "communication/AES.h"
#include "communication/ZlibInflater.h"
#include "common/InitFirst.h"

const QString HttpHandler::WebRequestTimeoutSetting TAVIX_INIT_FIRST = QStringLiteral("WebRequestTimeoutMs");

namespace {

const QString ClassName = QStringLiteral("HttpHandler");

// Runs `handler` once the reply has finished, then lets the reply go. Qt must never see an
// exception come out of a slot, so whatever escapes the handler is traced and stops there.
template <typename Handler>
void whenFinished(QNetworkReply *reply, const QString &methodName, Handler handler)
{
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, methodName, handler = std::move(handler)]() {
        reply->deleteLater();
        try {
            handler(reply);
        } catch (const std::exception &e) {
            Utilities::writeTrace(lcCommunication(), ClassName, methodName, QString::fromUtf8(e.what()));
        } catch (...) {
            Utilities::writeTrace(lcCommunication(), ClassName, methodName, QStringLiteral("unknown exception"));
        }
    });
}

// Holds a handler that nobody sends on any more until its last request has ended. Parented to
// the application, so a request that never ends is abandoned at exit like any other.
class RetiredHandler : public QObject
{
public:
    RetiredHandler(std::unique_ptr<HttpHandler> handler, qsizetype iPending)
        : QObject(QCoreApplication::instance()), m_handler(std::move(handler)), m_iPending(iPending)
    {
    }
    void requestEnded()
    {
        if (--m_iPending == 0)
            deleteLater();
    }

private:
    std::unique_ptr<HttpHandler> m_handler;
    qsizetype m_iPending;
};

} // namespace

int HttpHandler::configuredTimeoutMs()
{
    bool bNumber = false;
    const int iMs = ConfigSettings::value(WebRequestTimeoutSetting, QString::number(DefaultWebRequestTimeoutMs))
                        .trimmed()
                        .toInt(&bNumber);
    return bNumber && iMs > 0 ? iMs : DefaultWebRequestTimeoutMs;
}

HttpHandler::HttpHandler(QString sHttpUrl)
    : sHttpUrl(std::move(sHttpUrl)), iTimeoutMs(configuredTimeoutMs()), network(std::make_unique<QNetworkAccessManager>())
{
}

QNetworkReply *HttpHandler::withDeadline(QNetworkReply *reply) const
{
    // The timer is the reply's child, so it ends with the reply. Aborting finishes the reply at
    // once as a failure without a status; its finished handler then runs the failure path and
    // the connection is dropped, so a late answer has nowhere to go.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
        if (!reply->isFinished())
            reply->abort();
    });
    deadline->start(iTimeoutMs);
    return reply;
}

HttpHandler::~HttpHandler()
{
    // The callbacks of requests still under way may refer to their dropped owner: abandon them
    // unheard rather than let the manager's teardown finish them.
    const auto pending = network->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : pending) {
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
    }
}

void HttpHandler::releaseWhenIdle(std::unique_ptr<HttpHandler> handler)
{
    if (!handler)
        return;
    QList<QNetworkReply *> pending;
    for (QNetworkReply *reply : handler->network->findChildren<QNetworkReply *>()) {
        if (!reply->isFinished())
            pending.append(reply);
    }
    if (!QCoreApplication::instance())
        return;
    // Also without a request under way it goes only after the current event: a finished reply
    // of its own may be running its callback right now.
    auto *retired = new RetiredHandler(std::move(handler), pending.size());
    if (pending.isEmpty())
        retired->deleteLater();
    // A reply is let go after its callbacks have run.
    for (QNetworkReply *reply : pending)
        QObject::connect(reply, &QObject::destroyed, retired, &RetiredHandler::requestEnded);
}

void HttpHandler::sendHTTPRequest(const QString &aData, SuccessCallback successCallback, IOErrorCallback ioErrorCallback,
                                  const QString &requestMethod, bool bResponseCompress)
{
    QNetworkReply *reply = requestMethod.toUpper() == QLatin1StringView("POST")
                               ? post(aData.toUtf8())
                               : withDeadline(network->get(QNetworkRequest(QUrl(sHttpUrl + aData))));
    whenFinished(reply, QStringLiteral("sendHTTPRequest"),
                 [successCallback = std::move(successCallback), ioErrorCallback = std::move(ioErrorCallback),
                  bResponseCompress](QNetworkReply *finished) {
                     onHTTPRequestFinished(finished, successCallback, ioErrorCallback, bResponseCompress);
                 });
}

void HttpHandler::sendRequest(const QByteArray &aRequest)
{
    if (aRequest.isEmpty())
        return;
    whenFinished(post(interactiveBody(aRequest)), QStringLiteral("sendRequest"), &HttpHandler::onInteractiveReplyFinished);
}

QByteArray HttpHandler::doCompressionEncryption(const QString &sData) const
{
    return sData.toUtf8();
}

QString HttpHandler::versionTrailer()
{
    const ApplicationLink *application = ApplicationLink::installed();
    const int iAppMode = application ? application->applicationMode() : Constants::TAVIX_HALVO_MOBILE;
    return QString::number(Constants::C_V_TAG_APP_VERSION) + u'=' + QString::number(Constants::CodeVersion) + u'|' +
           QString::number(Constants::C_V_TAG_APP_Mode) + u'=' + QString::number(iAppMode) + u'|' +
           QString::number(Constants::C_V_TAG_REMARKS) + u'=' + Constants::CodeRemarks + u'|';
}

QByteArray HttpHandler::interactiveBody(const QByteArray &aRequest)
{
    if (!Constants::IS_ENCRYPTION_ON || Constants::IS_CHART_OR_NEWS)
        return aRequest;
    // The trailer always gets its own "|", so a request that ends in "|" carries an empty field
    // before it; the web server expects exactly that.
    const QString text = QString::fromUtf8(aRequest) + u'|' + versionTrailer();
    return AES::encryptString(text).toLatin1();
}

QNetworkReply *HttpHandler::post(const QByteArray &body)
{
    QNetworkRequest request{QUrl(sHttpUrl)};
    // Both bodies (tagged text, or its hexadecimal cipher text) are plain text; naming the type
    // keeps the client from labelling them as form data.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
    // Sent once at most, but for a redirect.
    return withDeadline(OneShotBody::post(*network, request, body));
}

HttpHandler::Reply HttpHandler::readReply(QNetworkReply *reply, bool bResponseCompress)
{
    Reply result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return result;
    result.status = status.toInt();
    if (result.status != 200) {
        result.outcome = ReplyOutcome::Status;
        return result;
    }
    // A 200 whose body broke off is no reply: its text would be a corrupted fragment.
    if (reply->error() != QNetworkReply::NoError)
        return result;
    const QByteArray body = reply->readAll();
    if (bResponseCompress) {
        const std::optional<QByteArray> inflated = ZlibInflater::inflate(body);
        if (!inflated)
            return result;
        result.text = QString::fromUtf8(*inflated);
    } else {
        result.text = QString::fromUtf8(body);
    }
    result.outcome = ReplyOutcome::Text;
    return result;
}

QString HttpHandler::decipherReply(const QString &sReply)
{
    std::optional<QString> deciphered;
    try {
        deciphered = AES::decryptString(sReply);
    } catch (const std::exception &e) {
        // A misconfigured cipher deciphers nothing; the reply is then read as plain text.
        Utilities::writeTrace(lcCommunication(), ClassName, QStringLiteral("decipherReply"), QString::fromUtf8(e.what()));
    }
    if (deciphered) {
        if (!deciphered->isEmpty())
            Constants::IS_ENCRYPTION_ON = true;
        return *std::move(deciphered);
    }
    if (Constants::IS_INITIAL_REQ)
        Constants::IS_ENCRYPTION_ON = false;
    return sReply;
}

void HttpHandler::onHTTPRequestFinished(QNetworkReply *reply, const SuccessCallback &successCallback,
                                        const IOErrorCallback &ioErrorCallback, bool bResponseCompress)
{
    const Reply result = readReply(reply, bResponseCompress);
    switch (result.outcome) {
    case ReplyOutcome::Status:
        if (successCallback)
            successCallback(QString::number(result.status));
        return;
    case ReplyOutcome::TransportFailure:
        if (ioErrorCallback)
            ioErrorCallback();
        return;
    case ReplyOutcome::Text:
        if (successCallback)
            successCallback(decipherReply(result.text));
        return;
    }
}

void HttpHandler::onInteractiveReplyFinished(QNetworkReply *reply)
{
    const Reply result = readReply(reply, false);
    if (result.outcome == ReplyOutcome::Text) {
        const QString sResponse = decipherReply(result.text);
        if (!sResponse.isEmpty() && DataManager::addHTTPResponse(sResponse))
            DataManager::handleResponse();
        return;
    }
    const bool serverNotFound = result.outcome == ReplyOutcome::TransportFailure || result.status >= 400;
    if (serverNotFound) {
        if (ApplicationLink *application = ApplicationLink::installed())
            application->reportHTTPException(404);
    }
}
