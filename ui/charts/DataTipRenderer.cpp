/*
 * Turns one hit map into display texts and emits dataChanged once all are set.
 */
#include "ui/charts/DataTipRenderer.h"

#include "common/NumberText.h"
#include "ui/components/NoticeMarkup.h"

void DataTipRenderer::setData(const QVariant &hit)
{
    m_hit = hit.toMap();
    m_sText = NoticeMarkup::toStyledText(m_hit.value(QStringLiteral("displayText")).toString());
    const QVariant x = m_hit.value(QStringLiteral("xValue"));
    const QVariant y = m_hit.value(QStringLiteral("yValue"));
    // A missing value would convert to 0, so it becomes an empty text instead.
    m_sXValue = x.isValid() ? NumberText::shortest(x.toDouble()) : QString();
    m_sYValue = y.isValid() ? NumberText::shortest(y.toDouble()) : QString();
    emit dataChanged();
}
