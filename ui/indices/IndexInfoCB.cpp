/*
 * Reads the stored indices into the drop-down and keeps the ticker on the selected one. First
 * creation, a saved index selection and a pick by the user all end in SentChartRequestNew, which
 * builds the scrip and restarts the ticker. Between drop-down and ticker an index travels as one
 * text, segment and token joined by "|". The list model belongs to this class, while the drop-down
 * and the ticker are only watched and may be absent.
 */
#include "ui/indices/IndexInfoCB.h"

#include <exception>
#include <optional>

#include "common/Constants.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/LocalStore.h"
#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "bl/IndexObject.h"
#include "common/InitFirst.h"

const QString IndexInfoCB::sIndexListKey TAVIX_INIT_FIRST = QStringLiteral("aIndexList");

namespace {

const QString sClassName = QStringLiteral("IndexInfoCB");

// "<mapped segment id>|<token>" cut at "|"; fewer than two parts is no index.
std::optional<std::pair<QString, QString>> splitData(const QVariant &data)
{
    // "1|26000" gives "1" and "26000"; "26000" alone gives one part and is refused. Parts after
    // the second are ignored.
    const QStringList parts = data.toString().split(QLatin1Char('|'));
    if (parts.size() < 2)
        return std::nullopt;
    return std::pair{parts.at(0), parts.at(1)};
}

} // namespace

IndexInfoCB::IndexInfoCB(QQuickItem *parent) : QQuickItem(parent) {}

void IndexInfoCB::setDropdown(IndexDropDownGCB *value)
{
    if (value == m_ddlExch)
        return;
    // The old drop-down is cut off first, so that its picks no longer change this strip.
    if (m_ddlExch)
        disconnect(m_ddlExch, nullptr, this, nullptr);
    m_ddlExch = value;
    if (m_ddlExch) {
        connect(m_ddlExch, &DropdownCB::change, this, &IndexInfoCB::ddlExch_changeHandler);
        // The callback is copied into the pop-up list and from there to the application, so it can
        // outlive this item. The guarded pointer then turns it into a call that does nothing.
        const QPointer<IndexInfoCB> self(this);
        m_ddlExch->CloseCallBackSetter([self] {
            if (self)
                self->closeCallBack();
        });
    }
    emit ddlExchChanged();
}

void IndexInfoCB::setTicker(IndexTickerObjGCB *value)
{
    if (value == m_ticker)
        return;
    m_ticker = value;
    emit IndexInfoTickerChanged();
}

void IndexInfoCB::setIndexInfoData(IndexInfoObject *value)
{
    if (value == m_oIndexInfoData)
        return;
    m_oIndexInfoData = value;
    emit oIndexInfoDataChanged();
}

void IndexInfoCB::setIndexScrip(std::shared_ptr<Scrip> oScrip)
{
    m_oIndexScrip = std::move(oScrip);
    emit oIndexScripChanged();
}

void IndexInfoCB::componentComplete()
{
    QQuickItem::componentComplete();
    creationComplete();
}

void IndexInfoCB::creationComplete()
{
    // Keeps the first load to a single run; later reloads go through resetUI.
    if (m_bCreated)
        return;
    m_bCreated = true;
    const bool bAny = loadItems();
    noteSize();
    if (!bAny) {
        setEnabled(false);
        return;
    }
    if (m_ddlExch)
        m_ddlExch->setSelectedItemByIndex(0);
    // Selecting by index sends no change event, so the ticker has to be started explicitly.
    showSelected();
}

std::vector<SelectorItem> IndexInfoCB::getExchListFromLocalObject()
{
    std::vector<SelectorItem> items;
    const LocalStore store(Constants::SAVED_INDEX_LIST);
    // An unreadable store and a missing list both end as an empty result, which callers take as no
    // index chosen.
    if (!store.wasReadable())
        return items;
    for (const LocalStore::Record &record : store.records(sIndexListKey).value_or(QList<LocalStore::Record>())) {
        const IndexObject index(record);
        // Joins the text that splitData takes apart again: segment "1" and token "26000" become
        // "1|26000". Both places must keep the same separator.
        items.push_back({index.Description, index.MarketSegmentId + QLatin1Char('|') + index.Token});
    }
    return items;
}

bool IndexInfoCB::loadItems()
{
    // A new list each time, so the drop-down takes it as a different one and selects its first
    // item; the old list goes once the drop-down has let go of it.
    auto items = std::make_unique<SelectorItemModel>(getExchListFromLocalObject());
    // Counted before the move below, which leaves `items` null.
    const bool bAny = items->count() > 0;
    if (m_ddlExch)
        m_ddlExch->setDataProvider(items.get());
    m_items = std::move(items);
    return bAny;
}

void IndexInfoCB::noteSize()
{
    // The fraction is cut off, so a width of 320.7 is noted as 320. The signal goes out even when
    // the size is the same.
    m_nWidth = int(width());
    m_nHeight = int(height());
    emit sizeNoted();
}

void IndexInfoCB::showSelected()
{
    if (!m_ddlExch || !m_ddlExch->selected())
        return;
    if (const auto parts = splitData(m_ddlExch->selected()->data))
        SentChartRequestNew(parts->first, parts->second);
}

void IndexInfoCB::closeCallBack()
{
    resetUI();
}

void IndexInfoCB::resetUI()
{
    // Dropped before the reload, so that with an empty store the chart button has no scrip and
    // does nothing.
    setIndexScrip(nullptr);
    const bool bAny = loadItems();
    noteSize();
    if (!bAny)
        return; // the ticker goes on with the index it had
    if (m_ddlExch)
        m_ddlExch->setSelectedItemByIndex(0);
    showSelected();
}

void IndexInfoCB::ddlExch_changeHandler()
{
    try {
        if (!m_ddlExch || !m_ddlExch->selected())
            return;
        // Copied out first, so that the data no longer depends on the selection that is about to
        // be set again.
        const QVariant data = m_ddlExch->selected()->data;
        const auto parts = splitData(data);
        if (!parts)
            return;
        m_ddlExch->setSelectedItemByData(data);
        SentChartRequestNew(parts->first, parts->second);
    } catch (const std::exception &error) {
        Utilities::writeDebugTrace(lcUi(), sClassName, QStringLiteral("ddlExch_changeHandler"),
                                   QString::fromUtf8(error.what()));
    }
}

void IndexInfoCB::SentChartRequestNew(const QString &sMapMarketSegmentId, const QString &sToken)
{
    // Text that is not a number becomes 0, and a ticker token of 0 is what stopBroadcast and
    // restartBroadcast take as no index shown.
    const int iSegment = sMapMarketSegmentId.toInt();
    const int iToken = sToken.toInt();
    auto scrip = std::make_shared<Scrip>();
    scrip->setMapMarketSegmentId(iSegment);
    scrip->setMarketSegmentId(Utilities::getNormalMarketSegmentId(iSegment));
    scrip->setTokenNo(iToken);
    // Set before the ticker is checked, so the chart button works for the chosen index even
    // without a ticker.
    setIndexScrip(std::move(scrip));
    if (!m_ticker)
        return;
    // The stop comes while the ticker still holds the old segment and token; changing them first
    // would leave it with the new pair when it ends the old subscription.
    m_ticker->stopBroadcast();
    m_ticker->setMktSegID(iSegment);
    m_ticker->setToken(iToken);
    m_ticker->start();
}

void IndexInfoCB::btnCharts_clickhandler()
{
    if (!m_ddlExch || !m_items || m_items->count() == 0 || !m_ddlExch->selected() || !m_oIndexScrip)
        return;
    const SelectorItem selected = *m_ddlExch->selected();
    CustomEvent event(CustomEvent::CHARTS);
    event.oSource = Constants::C_S_CHARTS_INDEX_AREACHART;
    // The scrip goes out as a bare pointer and stays owned by this strip, which lets go of it at
    // the next choice or reset. The data is also sent split, "1|26000" as the list "1", "26000".
    event.oData = QVariantMap{{QStringLiteral("oIndexScrip"), QVariant::fromValue<QObject *>(m_oIndexScrip.get())},
                              {QStringLiteral("DropDownSelected"), selected.data.toString().split(QLatin1Char('|'))},
                              {QStringLiteral("DropDownText"), m_ddlExch->text()},
                              {QStringLiteral("DropDownSelectedItem"), selected.toMap()}};
    EventTarget::dispatchEvent(this, event);
}

void IndexInfoCB::stopBroadcast()
{
    if (m_ticker && m_ticker->token() != 0)
        m_ticker->stopBroadcast();
}

void IndexInfoCB::restartBroadcast()
{
    if (m_ticker && m_ticker->token() != 0)
        m_ticker->restartBroadcast();
}
