/*
 * Shows the news of one instrument or all news, either as a popup or as a pane of a report. The
 * filter lives in static strings shared by the screens; a popup, a lookup choice or View All
 * changes it, and fetch then sends whatever it holds. The popup mode has to be set before creation
 * completes, because creationCompleteHandler clears the filter of a screen that is not a popup and
 * starts the first fetch.
 */
#include "ui/news/NewsMainASCB.h"

#include "app/TavixCB.h"
#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/GlobalRegistry.h"
#include "ui/components/PopupCB.h"
#include "common/InitFirst.h"

const QString NewsMainASCB::C_S_ALL_NEWS TAVIX_INIT_FIRST = QStringLiteral("All News");
const QString NewsMainASCB::C_S_NEWS TAVIX_INIT_FIRST = QStringLiteral("News");

NewsMainASCB::NewsMainASCB(QQuickItem *parent) : NewsListCB(parent) {}

NewsMainASCB *NewsMainASCB::createReportPane(QQuickItem *pane)
{
    auto *screen = qobject_cast<NewsMainASCB *>(
        createInHost(QStringLiteral("NewsMainAS"), pane, {{QStringLiteral("isSetAsPopup"), false}}));
    if (screen && pane) {
        // The change signals report only later resizes, so the present size is copied first. With
        // the screen as context object, both connections end when it is destroyed.
        screen->setSize(pane->size());
        connect(pane, &QQuickItem::widthChanged, screen, [screen, pane] { screen->setWidth(pane->width()); });
        connect(pane, &QQuickItem::heightChanged, screen, [screen, pane] { screen->setHeight(pane->height()); });
    }
    return screen;
}

void NewsMainASCB::componentComplete()
{
    NewsListCB::componentComplete();
    creationCompleteHandler();
}

void NewsMainASCB::creationCompleteHandler()
{
    // A pane starts with all news, so it drops any instrument left over from an earlier popup. A
    // popup keeps the filter that setPopup took over.
    if (!m_bPopup) {
        if (TavixCB *app = TavixCB::getInstance())
            app->newsScrip.reset();
        clearFilter();
        m_bViewAllVisible = false;
        emit modeChanged();
    }
    fetch();
}

NewsFilter NewsMainASCB::currentFilter()
{
    // The values are matched to NewsFilter's fields by position. All of them are strings, so a
    // swapped pair would still compile and ask for the wrong news.
    return {scripISIN, scripMKTSEG, scripTOKEN, scripASSETTOKEN, scripDesc};
}

void NewsMainASCB::takeFilter(const NewsFilter &filter)
{
    scripISIN = filter.sISIN;
    scripMKTSEG = filter.sSegment;
    scripTOKEN = filter.sToken;
    scripASSETTOKEN = filter.sAssetToken;
    scripDesc = filter.sDesc;
}

// Empties the four values that fetchNews sends; with them empty, the request is for all news.
void NewsMainASCB::clearFilter()
{
    scripISIN.clear();
    scripMKTSEG.clear();
    scripTOKEN.clear();
    scripASSETTOKEN.clear();
}

void NewsMainASCB::setHeading(const QString &sTitle, const QString &sDescription, bool bDescriptionVisible)
{
    m_sTitle = sTitle;
    m_sDescription = sDescription;
    m_bDescriptionVisible = bDescriptionVisible;
    emit headingChanged();
}

void NewsMainASCB::setPopup(bool bPopup)
{
    m_bPopup = bPopup;
    m_bLookupVisible = !bPopup;
    m_bViewAllVisible = bPopup;
    if (bPopup) {
        TavixCB *app = TavixCB::getInstance();
        // Without an application or a chosen instrument, the filter and the heading stay as they
        // were.
        if (Scrip *oNewsScrip = app ? app->newsScrip.get() : nullptr) {
            const NewsFilter filter = NewsFilter::of(*oNewsScrip);
            takeFilter(filter);
            setHeading(m_sTitle, filter.sDesc, true);
        }
    }
    emit modeChanged();
}

void NewsMainASCB::fetch()
{
    fetchNews(currentFilter(), C_V_RECORDS);
}

void NewsMainASCB::btnLookup_clickHandler()
{
    TavixCB *app = TavixCB::getInstance();
    if (!app)
        return;
    // Drops the listener of an earlier lookup first, so that pressing the button again does not
    // leave two of them calling scripAddHandler.
    EventTarget::removeEventListener(m_lookupListener);
    PopupCB *lookup = app->displaySymbolLookupPopup(Constants::ScripLookup_Activity_SecurityNContractInfo,
                                                    Constants::ScripLookup_Mode_Single_Select);
    if (lookup)
        m_lookupListener =
            EventTarget::addEventListener(lookup, CustomEvent::SCRIP_ADD, this, &NewsMainASCB::scripAddHandler);
}

void NewsMainASCB::scripAddHandler(CustomEvent &event)
{
    m_bViewAllVisible = true;
    emit modeChanged();
    const QVariantMap oData = event.oData.toMap();
    // An event for another activity, or one without an instrument, leaves the filter and the
    // listed news alone.
    if (oData.value(QStringLiteral("Activity")).toInt() != Constants::ScripLookup_Activity_SecurityNContractInfo)
        return;
    auto *chosen = qobject_cast<Scrip *>(oData.value(QStringLiteral("Scrip")).value<QObject *>());
    if (!chosen)
        return;
    m_oScrip = chosen;
    const NewsFilter filter = NewsFilter::of(*chosen);
    // The filter must be stored before fetch, which reads it back through currentFilter.
    takeFilter(filter);
    setHeading(C_S_NEWS, filter.sDesc, true);
    fetch();
}

void NewsMainASCB::btnViewAll_clickHandler()
{
    // Leaves popup mode, which brings the lookup back and hides View All. The old description
    // stays stored but is not shown.
    setPopup(false);
    clearFilter();
    setHeading(C_S_ALL_NEWS, m_sDescription, false);
    fetch();
}

void NewsMainASCB::btnRefresh_clickHandler()
{
    // Asks again with the filter unchanged; a reply still pending from before is then ignored.
    fetch();
}

namespace {
// The instrument filter outlives the screens; it joins the GlobalRegistry.
[[maybe_unused]] const bool bJoinedGlobalRegistry =
    TAVIX_JOIN(NewsMainASCB::scripISIN, NewsMainASCB::scripMKTSEG, NewsMainASCB::scripTOKEN, NewsMainASCB::scripASSETTOKEN,
               NewsMainASCB::scripDesc);
} // namespace
