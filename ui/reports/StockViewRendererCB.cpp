/*
 * Shows one group of records as a row with a button panel and a details view. setGroupData stores
 * the group and works out the current value, btnButtonsDisplay builds a button per record, and
 * onDetailsClick picks the record to show. Rows coordinate without a shared owner: the one being
 * opened searches the list's item tree for the others and closes them. Captions and enabled flags
 * are filled and cleared together, so one index serves both.
 */
#include "ui/reports/StockViewRendererCB.h"

#include "ui/reports/StockViewGCB.h"

StockViewRendererCB::StockViewRendererCB(QQuickItem *parent) : QQuickItem(parent) {}

QVariantList StockViewRendererCB::groupData() const
{
    QVariantList records;
    for (const QStringList &record : m_aData)
        records.append(record);
    return records;
}

void StockViewRendererCB::setGroupData(const QVariantList &aGroup)
{
    if (aGroup.isEmpty())
        return;
    m_aData.clear();
    for (const QVariant &record : aGroup)
        m_aData.append(record.toStringList());
    m_aCombinedData.clear();
    // The loop runs to the end, so the last of several combined records supplies the value.
    for (const QStringList &record : m_aData) {
        if (StockViewFigures::isCombined(record))
            m_aCombinedData = record;
    }
    // A group without a "COMBINED" record has no value to show.
    m_strCurrentValue =
        m_aCombinedData.isEmpty() ? QString() : StockViewFigures::text(StockViewFigures::currentValue(m_aCombinedData));
    emit dataChanged();
}

void StockViewRendererCB::setList(QQuickItem *list)
{
    if (list == m_list)
        return;
    m_list = list;
    emit listChanged();
}

QVariantList StockViewRendererCB::buttonsEnabled() const
{
    QVariantList flags;
    for (bool bEnabled : m_aButtonsEnabled)
        flags.append(bEnabled);
    return flags;
}

QList<StockViewRendererCB *> StockViewRendererCB::rowsOfList() const
{
    QList<StockViewRendererCB *> rows;
    // The QPointer is null when no list was set or the list has been destroyed; the row then opens
    // without closing others.
    if (!m_list)
        return rows;
    // Delegates hang under the list's content item, not as its children.
    QList<QQuickItem *> pending = m_list->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // A found row is not searched further; other items have their children queued, so rows are
        // reached at whatever depth they sit.
        if (auto *row = qobject_cast<StockViewRendererCB *>(item)) {
            rows.append(row);
            continue;
        }
        pending.append(item->childItems());
    }
    return rows;
}

void StockViewRendererCB::closePanel()
{
    m_aButtonCaptions.clear();
    m_aButtonsEnabled.clear();
    m_aDetailsRecord.clear();
    m_bButtonsVisible = false;
    m_bStockViewDetailsVisible = false;
    emit panelChanged();
}

void StockViewRendererCB::btnButtonsDisplay()
{
    if (m_bButtonsVisible) {
        closePanel();
        return;
    }
    for (StockViewRendererCB *row : rowsOfList()) {
        if (row != this && (row->m_bButtonsVisible || row->m_bStockViewDetailsVisible))
            row->closePanel();
    }
    m_aButtonCaptions.clear();
    m_aButtonsEnabled.clear();
    for (const QStringList &record : m_aData) {
        m_aButtonCaptions.append(record.value(0));
        m_aButtonsEnabled.append(true);
    }
    m_bButtonsVisible = true;
    emit panelChanged();
}

void StockViewRendererCB::onDetailsClick(int iButton)
{
    // Captions exist only while the panel is open, so this also ignores a press on a closed panel.
    if (iButton < 0 || iButton >= m_aButtonCaptions.size())
        return;
    const QString sCaption = m_aButtonCaptions[iButton];
    m_aDetailsRecord.clear();
    // The later of two records with one caption is the one shown.
    for (qsizetype i = 0; i < m_aData.size() && i < m_aButtonsEnabled.size(); ++i) {
        if (m_aData[i].value(0) == sCaption)
            m_aDetailsRecord = m_aData[i];
        else
            m_aButtonsEnabled[i] = true;
    }
    // With captions A, B and C, pressing position 1 shows the record of B and leaves the flags
    // true, false, true.
    m_aButtonsEnabled[iButton] = false;
    m_bStockViewDetailsVisible = true;
    emit panelChanged();
}

void StockViewRendererCB::closeDetails()
{
    m_aDetailsRecord.clear();
    m_bStockViewDetailsVisible = false;
    for (bool &bEnabled : m_aButtonsEnabled)
        bEnabled = true;
    emit panelChanged();
}

void StockViewRendererCB::detailsHidden()
{
    // After closeDetails or closePanel the flag is already false, so a late end of the fade raises
    // no second signal. Otherwise only the flag changes; record and buttons stay.
    if (!m_bStockViewDetailsVisible)
        return;
    m_bStockViewDetailsVisible = false;
    emit panelChanged();
}
