/*
 * Takes its news filter from the application's current instrument at construction and asks for
 * that instrument's stories when QML has completed the item. The order matters: createInPanel
 * stores the instrument first, the constructor copies its filter, and only then does completion
 * fetch. Replies become rows through rowsFor.
 */
#include "ui/news/NewsMiniASCB.h"

#include "app/TavixCB.h"
#include "bl/trading/Scrip.h"
#include "common/GlobalRegistry.h"
#include "common/InitFirst.h"

const QString NewsMiniASCB::C_S_MORE TAVIX_INIT_FIRST = QStringLiteral("More..");

NewsMiniASCB::NewsMiniASCB(QQuickItem *parent) : NewsListCB(parent)
{
    TavixCB *app = TavixCB::getInstance();
    if (Scrip *oNewsScrip = app ? app->newsScrip.get() : nullptr) {
        const NewsFilter filter = NewsFilter::of(*oNewsScrip);
        scripISIN = filter.sISIN;
        scripDesc = filter.sDesc;
        scripMKTSEG = filter.sSegment;
        scripTOKEN = filter.sToken;
        scripASSETTOKEN = filter.sAssetToken;
    }
}

NewsMiniASCB *NewsMiniASCB::createInPanel(QQuickItem *panel, std::shared_ptr<Scrip> oScrip)
{
    // This must precede createInHost, because the constructor reads newsScrip while the list is
    // being made.
    if (TavixCB *app = TavixCB::getInstance())
        app->newsScrip = std::move(oScrip);
    auto *mini = qobject_cast<NewsMiniASCB *>(createInHost(QStringLiteral("NewsMiniAS"), panel, {}));
    if (mini && panel) {
        mini->setWidth(panel->width());
        // With mini as the context object, the connection ends when the list is destroyed.
        connect(panel, &QQuickItem::widthChanged, mini, [mini, panel] { mini->setWidth(panel->width()); });
    }
    return mini;
}

void NewsMiniASCB::componentComplete()
{
    NewsListCB::componentComplete();
    creationCompleteHandler();
}

void NewsMiniASCB::creationCompleteHandler()
{
    fetchNews({scripISIN, scripMKTSEG, scripTOKEN, scripASSETTOKEN, scripDesc}, C_V_RECORDS);
}

std::vector<std::shared_ptr<News>> NewsMiniASCB::rowsFor(const QList<std::shared_ptr<News>> &stories) const
{
    std::vector<std::shared_ptr<News>> shown(stories.cbegin(), stories.cend());
    // Five stories give six rows, the last being "More.."; an empty reply stays empty, so no lone
    // "More.." row appears.
    if (!shown.empty())
        shown.push_back(std::make_shared<News>(QString(), QString(), C_S_MORE, QString()));
    return shown;
}

namespace {
// The class-wide filter outlives the screens; it joins the GlobalRegistry.
[[maybe_unused]] const bool bJoinedGlobalRegistry =
    TAVIX_JOIN(NewsMiniASCB::scripMKTSEG, NewsMiniASCB::scripTOKEN, NewsMiniASCB::scripASSETTOKEN);
} // namespace
