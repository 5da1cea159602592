#include "support/NewsPageStandIn.h"

namespace standin {

void NewsPageStandIn::install(HttpStandIn &server)
{
    m_server = &server;
    // The table is built per request, so later changes to stories show; the captured pointer
    // requires this object to outlive such requests.
    server.setResponder(HistoryPath, [this](const RecordedRequest &) { return ScriptedReply::plain(table(stories)); });
}

QUrl NewsPageStandIn::configuredUrl() const
{
    return m_server ? m_server->url(ConfiguredPath) : QUrl();
}

void NewsPageStandIn::queueReply(const ScriptedReply &reply)
{
    if (m_server)
        m_server->queueReply(HistoryPath, reply);
}

QString NewsPageStandIn::table(const QList<QStringList> &aStories)
{
    QStringList rows = {Heading};
    for (const QStringList &story : aStories)
        rows.append(story.join(QStringLiteral("|^|")));
    return rows.join(QStringLiteral("|~|"));
}

QStringList NewsPageStandIn::queries() const
{
    QStringList list;
    if (!m_server)
        return list;
    for (const RecordedRequest &request : m_server->requestsTo(HistoryPath))
        list.append(request.query);
    return list;
}

} // namespace standin
