#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

// One story of the broker's news history, as its web table gives it, and the request and reply of
// that history page. The page's address carries the web session id: it is never traced.
class News : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DateTime READ dateTime CONSTANT)
    Q_PROPERTY(QString Source READ source CONSTANT)
    Q_PROPERTY(QString Headline READ headline CONSTANT)
    Q_PROPERTY(QString Link READ link CONSTANT)

public:
    News(QString sDateTime, QString sSource, QString sHeadline, QString sLink);

    QString dateTime() const { return m_sDateTime; }
    QString source() const { return m_sSource; }
    QString headline() const { return m_sHeadline; }
    QString link() const { return m_sLink; }

    using ResultCallback = std::function<void(const QString &sReply)>;
    using FailureCallback = std::function<void()>;

    static constexpr int C_V_MEMBER_ID = 3;
    static const QString C_S_HEADING;

    // The history page beside the configured one: everything from its first ".aspx" on becomes
    // "Data.aspx" (".../News.aspx" is fetched as ".../NewsData.aspx"). An address without ".aspx"
    // just gets "Data.aspx" appended.
    static QString historyAddress(const QString &sNewsUrl);
    // "?MemberId=3&GroupId=..&ClientId=..&Token=..&ISIN=..&MA=..&Records=..&MktSeg=..&Tkn=..&AssTkn=..".
    // Values are percent-encoded, unreserved characters and "," left as they are, so that a value
    // cannot add or end a key. An ISIN "0" and an asset token "0" go empty.
    static QString historyQuery(const QString &sUserId, const QString &sGroupId, const QList<int> &aExchangeAllowed,
                                const QString &sISIN, const QString &sIISSessionId, int iRecords, const QString &sSegment,
                                const QString &sToken, const QString &sAssetToken);

    // GET of the history page; the reply text (or an HTTP status as its number) reaches `onResult`,
    // a failure without a status `onFailure`.
    static void getNewsHistoryData(const QString &sNewsUrl, const QString &sUserId, const QString &sGroupId,
                                   const QList<int> &aExchangeAllowed, const QString &sISIN, const QString &sIISSessionId,
                                   int iRecords, ResultCallback onResult, FailureCallback onFailure,
                                   const QString &sSegment = QString(), const QString &sToken = QString(),
                                   const QString &sAssetToken = QString());

    // The stories of a reply: none unless it begins with the heading row, which is skipped.
    // Columns 1 to 4 are date-time, source, headline and link; a missing column is empty.
    static QList<std::shared_ptr<News>> processNewsResponse(QStringView sReply);

private:
    QString m_sDateTime;
    QString m_sSource;
    QString m_sHeadline;
    QString m_sLink;
};
