/*
 * Fills three spinner lists with two-digit texts, tracks the chosen positions and hands the joined
 * time to a stored callback. setTime() presets the positions and the callback; OK reads the
 * positions back through selectedTime(), while Cancel closes without calling anything.
 */
#include "ui/components/TimeSelectorCB.h"

#include <QPointer>

namespace {

SelectorItemModel *twoDigitItems(int count, QObject *parent)
{
    std::vector<SelectorItem> items;
    for (int i = 0; i < count; ++i) {
        const QString text = QString::number(i).rightJustified(2, QLatin1Char('0'));
        items.push_back({text, text});
    }
    return new SelectorItemModel(std::move(items), parent);
}

// The position a text names; a text that is not a whole number names the first item.
int positionOf(const QString &text)
{
    bool bOk = false;
    const int value = text.trimmed().toInt(&bOk);
    return bOk ? value : 0;
}

// The null check turns an index for which at() gives no item into a null text.
QString dataAt(const SelectorItemModel *items, int index)
{
    const SelectorItem *item = items->at(index);
    return item ? item->data.toString() : QString();
}

} // namespace

TimeSelectorCB::TimeSelectorCB(QQuickItem *parent)
    : PopupCB(parent), m_hours(twoDigitItems(24, this)), m_minutes(twoDigitItems(60, this)),
      m_seconds(twoDigitItems(60, this))
{
}

// An equal index returns early, so a binding that writes back what it just read causes no further
// signal.
void TimeSelectorCB::select(int &position, int index)
{
    if (position == index)
        return;
    position = index;
    emit selectionChanged();
}

void TimeSelectorCB::setTime(std::function<void(const QString &)> callback, const QString &sHours, const QString &sMinutes,
                             const QString &sSeconds)
{
    select(m_hour, positionOf(sHours.isNull() ? QStringLiteral("00") : sHours));
    select(m_minute, positionOf(sMinutes.isNull() ? QStringLiteral("00") : sMinutes));
    select(m_second, positionOf(sSeconds.isNull() ? QStringLiteral("00") : sSeconds));
    // Stored after the positions, so handlers of selectionChanged still run with the previous
    // callback in place. OK does not clear it.
    m_callback = std::move(callback);
}

QString TimeSelectorCB::selectedTime() const
{
    return dataAt(m_hours, m_hour) + dataAt(m_minutes, m_minute) + dataAt(m_seconds, m_second);
}

void TimeSelectorCB::btnOk_clickHandler()
{
    // The callback may close other popups; this one closes afterwards, as OK promises.
    const QPointer<TimeSelectorCB> self(this);
    if (m_callback)
        m_callback(selectedTime());
    // The callback may have destroyed this object; the QPointer is then null and closePopUp() must
    // not be reached.
    if (self)
        closePopUp();
}

void TimeSelectorCB::btnCancel_clickHandler()
{
    closePopUp();
}
