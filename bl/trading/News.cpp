/*
 * Builds the address of the news history page, fetches it over HTTP and turns a reply into News
 * rows. getNewsHistoryData joins the results of historyAddress and historyQuery and hands the
 * caller's callbacks to the HTTP handler. It does not parse: the callback gets plain text, which
 * processNewsResponse turns into rows as a separate step.
 */
#include "bl/trading/News.h"

#include <QUrl>

#include "common/Constants.h"
#include "communication/HttpHandler.h"
#include "common/InitFirst.h"

const QString News::C_S_HEADING TAVIX_INIT_FIRST = QStringLiteral("News Datetime");

News::News(QString sDateTime, QString sSource, QString sHeadline, QString sLink)
    : m_sDateTime(std::move(sDateTime)), m_sSource(std::move(sSource)), m_sHeadline(std::move(sHeadline)),
      m_sLink(std::move(sLink))
{
}

QString News::historyAddress(const QString &sNewsUrl)
{
    // The search ignores case and a query behind the page name is dropped with it: "News.ASPX?a=1"
    // becomes "NewsData.aspx".
    const qsizetype iPage = sNewsUrl.indexOf(QLatin1StringView(".aspx"), 0, Qt::CaseInsensitive);
    return (iPage < 0 ? sNewsUrl : sNewsUrl.first(iPage)) + QStringLiteral("Data.aspx");
}

namespace {

QString encoded(const QString &sValue)
{
    // Percent-encoding yields ASCII bytes, so fromLatin1 loses nothing: "A&B" becomes "A%26B".
    return QString::fromLatin1(QUrl::toPercentEncoding(sValue, QByteArrayLiteral(",")));
}

QString orEmptyWhenZero(const QString &sValue)
{
    // Trimming serves the comparison alone: " 0 " goes empty, while any other value keeps its
    // blanks.
    return sValue.trimmed() == u"0" ? QString() : sValue;
}

} // namespace

QString News::historyQuery(const QString &sUserId, const QString &sGroupId, const QList<int> &aExchangeAllowed,
                           const QString &sISIN, const QString &sIISSessionId, int iRecords, const QString &sSegment,
                           const QString &sToken, const QString &sAssetToken)
{
    QStringList allowed;
    for (int iSegment : aExchangeAllowed)
        allowed.append(QString::number(iSegment));
    const std::pair<const char *, QString> keys[] = {
        {"MemberId", QString::number(C_V_MEMBER_ID)},
        {"GroupId", sGroupId},
        {"ClientId", sUserId},
        {"Token", sIISSessionId},
        {"ISIN", orEmptyWhenZero(sISIN)},
        {"MA", allowed.join(Constants::C_S_COMMA_DELIMITER)},
        {"Records", QString::number(iRecords)},
        {"MktSeg", sSegment},
        {"Tkn", sToken},
        {"AssTkn", orEmptyWhenZero(sAssetToken)},
    };
    QString sQuery;
    // The first key finds sQuery empty and gets "?", the later ones "&". A key with an empty value
    // is still sent, as "ISIN=".
    for (const auto &[sKey, sValue] : keys)
        sQuery += (sQuery.isEmpty() ? u'?' : u'&') + QLatin1StringView(sKey) + u'=' + encoded(sValue);
    return sQuery;
}

void News::getNewsHistoryData(const QString &sNewsUrl, const QString &sUserId, const QString &sGroupId,
                              const QList<int> &aExchangeAllowed, const QString &sISIN, const QString &sIISSessionId,
                              int iRecords, ResultCallback onResult, FailureCallback onFailure, const QString &sSegment,
                              const QString &sToken, const QString &sAssetToken)
{
    auto handler = std::make_unique<HttpHandler>(historyAddress(sNewsUrl));
    handler->sendHTTPRequest(
        historyQuery(sUserId, sGroupId, aExchangeAllowed, sISIN, sIISSessionId, iRecords, sSegment, sToken, sAssetToken),
        std::move(onResult), std::move(onFailure), QStringLiteral("GET"));
    // Ownership moves on here; kept in the local pointer, the handler would be destroyed on
    // return.
    HttpHandler::releaseWhenIdle(std::move(handler));
}

QList<std::shared_ptr<News>> News::processNewsResponse(QStringView sReply)
{
    QList<std::shared_ptr<News>> rows;
    if (!sReply.startsWith(C_S_HEADING))
        return rows;
    const QList<QStringView> lines = sReply.split(Constants::C_S_TABLE_ROW_DELIMITER);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QStringView> columns = lines[i].split(Constants::C_S_TABLE_COL_DELIMITER);
        // The columns are views into the reply; toString copies them, so the rows outlive its
        // text.
        const auto column = [&columns](qsizetype k) { return k < columns.size() ? columns[k].toString() : QString(); };
        rows.append(std::make_shared<News>(column(0), column(1), column(2), column(3)));
    }
    return rows;
}
