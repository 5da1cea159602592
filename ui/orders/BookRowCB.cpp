/*
 * Turns one order record into the texts a book row shows. setRecord watches the record and calls
 * recompute, which caches the decimal format, date and time; the other values are read from the
 * order on each call. One valuesChanged signal makes QML read them all again. Getters return empty
 * text when the record or its order is gone.
 */
#include "ui/orders/BookRowCB.h"

#include "bl/trading/Scrip.h"
#include "common/Utilities.h"

BookRowCB::BookRowCB(QQuickItem *parent) : QQuickItem(parent) {}

void BookRowCB::setRecord(OrderDetails *value)
{
    if (!value || value == m_record)
        return;
    // Otherwise changes of the earlier record would still recompute this row.
    QObject::disconnect(m_watch);
    m_record = value;
    // A streamed update replaces the row's order or changes its status in place.
    m_watch = connect(value, &OrderDetails::propertyChange, this, [this] { recompute(); });
    emit recordChanged();
    recompute();
}

void BookRowCB::recompute()
{
    // Cached values are cleared first, so a record without an instrument or a usable time shows
    // nothing left from the one before.
    strOrderDate.clear();
    strOrderTime.clear();
    oDecimalDetails = {};
    const OrderPtr aOrder = order();
    if (aOrder && aOrder->getScripDetails()) {
        const Scrip &scrip = *aOrder->getScripDetails();
        oDecimalDetails = Utilities::getExchangeDecimalDetails(scrip.getMarketSegmentId(), scrip.getInstrumentId(),
                                                               scrip.getDecimalLocator());
    }
    const QString sTime = m_record ? m_record->sTime() : QString();
    // The search starts at index 1, so a leading space alone doesn't count as the gap between date
    // and time. "05-03-2014 09:01:12" gives "05-03-2014" and "09:01:12", each then passed to
    // FormatTime; "0" leaves both empty.
    if (!sTime.isEmpty() && sTime != QLatin1String("0") && sTime.indexOf(u' ', 1) > 0) {
        const QList<QStringView> pieces = QStringView(sTime).split(u' ', Qt::SkipEmptyParts);
        strOrderDate = Utilities::FormatTime(pieces.value(0));
        strOrderTime = Utilities::FormatTime(pieces.value(1));
    }
    emit valuesChanged();
}

int BookRowCB::segmentId() const
{
    const OrderPtr aOrder = order();
    return aOrder && aOrder->getScripDetails() ? aOrder->getScripDetails()->getMarketSegmentId() : 0;
}

// Uses the digits cached by recompute, so it is right only after that has run for the current
// record.
QString BookRowCB::displayPrice(const QString &sWire) const
{
    if (sWire.isEmpty())
        return sWire;
    return Utilities::ConvertToDecimal(sWire, oDecimalDetails.DecimalDigits, oDecimalDetails.RoundOffDecimalDigits);
}

QString BookRowCB::scripDesc() const
{
    const OrderPtr aOrder = order();
    return aOrder && aOrder->getScripDetails() ? aOrder->getScripDetails()->getScripDescText() : QString();
}

QString BookRowCB::side() const
{
    const OrderPtr aOrder = order();
    return aOrder ? aOrder->getOrderSide() : QString();
}

QString BookRowCB::sideColor() const
{
    const QString sSide = side();
    if (sSide == QLatin1String("BUY"))
        return QStringLiteral("#1eff00");
    if (sSide == QLatin1String("SELL"))
        return QStringLiteral("#ff0000");
    return {};
}

QString BookRowCB::orderNo() const
{
    const OrderPtr aOrder = order();
    return aOrder ? aOrder->getGatewayOrderId() : QString();
}

QString BookRowCB::price() const
{
    const OrderPtr aOrder = order();
    return aOrder ? displayPrice(aOrder->getPrice()) : QString();
}

QString BookRowCB::product() const
{
    const OrderPtr aOrder = order();
    return aOrder ? aOrder->getProductType() : QString();
}
