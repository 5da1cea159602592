/*
 * Fetches news history and keeps the list of stories in step with the busy, data or no-data state.
 * fetchNews gives each request a number, and onReply and onFailure ignore an outcome whose number
 * is no longer the latest. A current reply is parsed by News and passed through rowsFor, which a
 * derived screen can override, before it replaces the rows. createInHost stands apart from this
 * and builds a screen from a layout inside an existing item.
 */
#include "ui/news/NewsListCB.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <exception>

#include "bl/trading/Scrip.h"
#include "app/ApplicationSessionLink.h"
#include "bl/user/User.h"
#include "common/Constants.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/QmlForms.h"
#include "common/InitFirst.h"

const QString NewsListCB::C_S_NO_DATA TAVIX_INIT_FIRST = QStringLiteral("No data found");

namespace {
const QString kClass = QStringLiteral("NewsListCB");
}

NewsFilter NewsFilter::of(Scrip &oScrip)
{
    NewsFilter filter;
    filter.sISIN = oScrip.getISIN();
    filter.sSegment = QString::number(oScrip.getMapMarketSegmentId());
    filter.sToken = QString::number(oScrip.getTokenNo());
    filter.sAssetToken = oScrip.getAssetTokenNo() > 0 ? QString::number(oScrip.getAssetTokenNo()) : QString();
    filter.sDesc = oScrip.getScripDesc();
    return filter;
}

NewsListCB::NewsListCB(QQuickItem *parent) : QQuickItem(parent) {}

QQuickItem *NewsListCB::createInHost(const QString &sLayout, QQuickItem *host, const QVariantMap &properties)
{
    QQmlContext *context = host ? qmlContext(host) : nullptr;
    const QUrl source = QmlForms::locate(sLayout);
    if (!context || source.isEmpty()) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("createInHost"), QStringLiteral("no QML host for ") + sLayout);
        return nullptr;
    }
    QQmlComponent component(context->engine(), source);
    QObject *object = component.createWithInitialProperties(properties, context);
    auto *item = qobject_cast<QQuickItem *>(object);
    // A layout whose root is not a QQuickItem leaves item null but object set, so it is object
    // that has to be deleted.
    if (!item || component.isError()) {
        delete object;
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("createInHost"), component.errorString().trimmed());
        return nullptr;
    }
    // Keeps the QML engine's garbage collector from deleting the item. Its lifetime then follows
    // the host as QObject parent, while the parent item is what makes it appear there.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(host);
    item->setParentItem(host);
    return item;
}

void NewsListCB::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void NewsListCB::fetchNews(const NewsFilter &filter, int iRecords)
{
    // The number is taken before the user check, so even a fetch that fails at once makes the
    // earlier ones outdated.
    const int iFetch = ++m_iLatestFetch;
    setState(State::Busy);
    const User *user = ApplicationSessionLink::instance().currentUser();
    if (!user) {
        Utilities::writeDebugTrace(lcUi(), kClass, QStringLiteral("fetchNews"), QStringLiteral("no user"));
        onFailure(iFetch);
        return;
    }
    // The reply can arrive after the screen is gone; the guarded pointer is then null and the
    // callbacks do nothing.
    const QPointer<NewsListCB> self(this);
    try {
        News::getNewsHistoryData(
            Constants::C_S_NEWS_HISTORY_URL, user->getUserId(), user->getGroupId(), user->getExchangeAllowed(), filter.sISIN,
            user->getIISSessionId(), iRecords,
            [self, iFetch](const QString &sReply) {
                if (self)
                    self->onReply(iFetch, sReply);
            },
            [self, iFetch] {
                if (self)
                    self->onFailure(iFetch);
            },
            filter.sSegment, filter.sToken, filter.sAssetToken);
    } catch (const std::exception &e) {
        Utilities::writeTrace(lcUi(), kClass, QStringLiteral("fetchNews"), QString::fromUtf8(e.what()));
        // Without this an exception would leave the screen busy with no reply to end it.
        onFailure(iFetch);
    }
}

std::vector<std::shared_ptr<News>> NewsListCB::rowsFor(const QList<std::shared_ptr<News>> &stories) const
{
    // The base lists each story in the order of the reply.
    return {stories.cbegin(), stories.cend()};
}

void NewsListCB::onReply(int iFetch, const QString &sReply)
{
    // With fetches 1 and 2 pending, the reply to 1 is dropped and the screen stays busy until 2 is
    // answered.
    if (iFetch != m_iLatestFetch)
        return;
    std::vector<std::shared_ptr<News>> shown = rowsFor(News::processNewsResponse(sReply));
    // Read before the move below, after which the vector's contents can no longer be relied on.
    const bool bRows = !shown.empty();
    // The rows change before the state, so whoever reacts to stateChanged already finds the new
    // stories.
    m_rows.replaceAll(std::move(shown));
    setState(bRows ? State::Data : State::NoData);
}

void NewsListCB::onFailure(int iFetch)
{
    if (iFetch != m_iLatestFetch)
        return;
    m_rows.replaceAll({});
    setState(State::NoData);
}
