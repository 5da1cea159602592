#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "support/HttpStandIn.h"

namespace standin {

// The broker's news-history page on the web stand-in: the configured page is News.aspx, the
// client fetches NewsData.aspx beside it, which answers a web table of `stories` (date-time,
// source, headline, link) under the heading row. One-shot replies (a status, a drop, a delay)
// go first.
class NewsPageStandIn
{
public:
    static inline const QString ConfiguredPath = QStringLiteral("/News/News.aspx");
    static inline const QString HistoryPath = QStringLiteral("/News/NewsData.aspx");
    static inline const QString Heading = QStringLiteral("News Datetime|^|Source|^|Headline|^|Link");

    QList<QStringList> stories = {
        {QStringLiteral("05-03-2014 09:01"), QStringLiteral("Wire"), QStringLiteral("Markets open higher"),
         QStringLiteral("https://news.example.invalid/1")},
        {QStringLiteral("05-03-2014 08:40"), QStringLiteral("Desk"), QStringLiteral("Rupee steady"), QString()},
    };

    // Serves the page on the server; the address to configure as the news-history address.
    void install(HttpStandIn &server);
    QUrl configuredUrl() const;

    void queueReply(const ScriptedReply &reply);
    // The table text of some stories.
    static QString table(const QList<QStringList> &aStories);
    // The queries of the requests received, in order ("MemberId=3&...", without "?").
    QStringList queries() const;

private:
    HttpStandIn *m_server = nullptr;
};

} // namespace standin
