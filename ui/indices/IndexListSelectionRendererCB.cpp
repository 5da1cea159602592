/*
 * Keeps one list row's record and check box in step: a new record sets the box, and a changed box
 * is written back to the shared list rows under the limit on chosen indices.
 */
#include "ui/indices/IndexListSelectionRendererCB.h"

IndexListSelectionRendererCB::IndexListSelectionRendererCB(QQuickItem *parent) : QQuickItem(parent) {}

void IndexListSelectionRendererCB::setData(const QVariantMap &record)
{
    if (record.isEmpty() || record == m_aData)
        return;
    m_aData = record;
    emit aDataChanged();
    setChecked(m_aData.value(QStringLiteral("Selected")).toInt() == 1);
}

void IndexListSelectionRendererCB::setRecords(IndexListRows *value)
{
    if (value == m_records)
        return;
    m_records = value;
    emit recordsChanged();
}

void IndexListSelectionRendererCB::setChecked(bool value)
{
    if (value == m_bChecked)
        return;
    m_bChecked = value;
    emit rbtnSelectedIndexChanged();
}

void IndexListSelectionRendererCB::rbtnSelectedIndex_changeHandler()
{
    if (!m_records)
        return;
    // The row's own record still counts as it was before the change.
    const int iChosen = m_records->selectedCount();
    const int iPosition = m_records->positionOf(m_aData);
    int iSelected = m_bChecked ? 1 : 0;
    // With seven chosen, an eighth tick stays; with eight, a ninth is taken back. Unticking one of
    // eight also lands here and ends at 0 as wanted.
    if (iChosen >= C_V_MAX_CHOSEN_INDICES) {
        setChecked(false);
        iSelected = 0;
    }
    m_aData.insert(QStringLiteral("Selected"), iSelected);
    m_records->setSelected(iPosition, iSelected);
}
