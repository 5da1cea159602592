/*
 * Keeps the choice of a selector and the open state of its list. A pick by the user or through
 * `selectedItem` goes through setSelectedItem, which raises `change`; the setters by label, data
 * and index look the item up in the provider and go through selectSilently, which does not. The
 * choice is held as a copy, so selectedIndex finds its place by comparing values with the
 * provider's items. From openList to closeList the control filters the events of its window.
 */
#include "ui/components/DropdownCB.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace {
bool isBackKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    // Desktop builds have no back key; Escape stands in for it there.
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Numeric data is compared as doubles: the data 5 matches the text "5.0", while a value that does
// not parse as a number matches none. Other data is compared as text.
bool dataMatches(const QVariant &data, const QVariant &value)
{
    if (isNumber(data)) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        return ok && number == data.toDouble();
    }
    return data.toString() == value.toString();
}
} // namespace

DropdownCB::DropdownCB(QQuickItem *parent) : QQuickItem(parent) {}

DropdownCB::~DropdownCB()
{
    stopKeyListening();
}

void DropdownCB::setDataProvider(SelectorItemModel *items)
{
    if (items == m_dataProvider)
        return;
    m_dataProvider = items;
    // A filled provider makes its first item the choice, without raising `change` and without
    // setting the text. With an empty or null one the earlier choice stays, and selectedIndex then
    // gives -1.
    if (items && items->count() > 0) {
        m_selected = *items->at(0);
        emit selectedItemChanged();
    }
    emit dataProviderChanged();
}

QVariant DropdownCB::selectedItem() const
{
    return m_selected ? QVariant(m_selected->toMap()) : QVariant();
}

void DropdownCB::setSelectedItem(const QVariant &item)
{
    if (!item.isValid() || item.isNull())
        setSelectedItem(std::optional<SelectorItem>());
    else
        setSelectedItem(std::optional<SelectorItem>(SelectorItem::fromVariant(item)));
}

void DropdownCB::setSelectedItem(const std::optional<SelectorItem> &item)
{
    if (item == m_selected)
        return;
    m_selected = item;
    // A cleared choice, or an item without a label, leaves the shown text as it was.
    if (item && !item->label.isEmpty())
        setText(item->label);
    emit change();
    emit selectedItemChanged();
}

int DropdownCB::selectedIndex() const
{
    if (!m_selected || !m_dataProvider)
        return -1;
    for (int i = 0; i < m_dataProvider->count(); ++i) {
        if (*m_dataProvider->at(i) == *m_selected)
            return i;
    }
    return -1;
}

void DropdownCB::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void DropdownCB::selectSilently(const SelectorItem &item)
{
    // No change event; the property still notifies so that bound layouts stay true.
    const bool replaced = item != m_selected;
    // The comparison above has to come before this assignment, or a replaced item would go
    // unnoticed and the property would not notify.
    m_selected = item;
    setText(item.label);
    if (replaced)
        emit selectedItemChanged();
}

void DropdownCB::setSelectedItemByLabel(const QString &label)
{
    if (!m_dataProvider)
        return;
    for (int i = 0; i < m_dataProvider->count(); ++i) {
        if (m_dataProvider->at(i)->label == label)
            return selectSilently(*m_dataProvider->at(i));
    }
}

void DropdownCB::setSelectedItemByData(const QVariant &value)
{
    if (!m_dataProvider)
        return;
    for (int i = 0; i < m_dataProvider->count(); ++i) {
        if (dataMatches(m_dataProvider->at(i)->data, value))
            return selectSilently(*m_dataProvider->at(i));
    }
}

void DropdownCB::setSelectedItemByIndex(int index)
{
    if (const SelectorItem *item = m_dataProvider ? m_dataProvider->at(index) : nullptr)
        selectSilently(*item);
}

void DropdownCB::openList()
{
    if (m_listOpen)
        return;
    m_listOpen = true;
    // Filters installed last run first, so the open list sees the back key before the screens.
    m_keyWindow = window();
    if (m_keyWindow)
        m_keyWindow->installEventFilter(this);
    emit listOpenChanged();
}

void DropdownCB::chooseItem(int index)
{
    // listItems gives null while the list is closed, so a call that arrives after closing chooses
    // nothing.
    const SelectorItem *item = listItems() ? listItems()->at(index) : nullptr;
    if (!item)
        return;
    // Copied before the focus is cleared, since handlers run by that step could alter the model
    // that `item` points into.
    const SelectorItem chosen = *item;
    if (QQuickWindow *w = window(); w && w->activeFocusItem())
        w->activeFocusItem()->setFocus(false);
    // `change` is raised here while listOpen is still true; if a handler closes the list itself,
    // the closeList below returns at once.
    setSelectedItem(std::optional<SelectorItem>(chosen));
    closeList();
}

void DropdownCB::closeList()
{
    if (!m_listOpen)
        return;
    m_listOpen = false;
    stopKeyListening();
    emit listOpenChanged();
}

void DropdownCB::stopKeyListening()
{
    // The filter comes off the window it was installed on, which need not be the one the control
    // is in now. The pointer is null if that window is already gone.
    if (m_keyWindow)
        m_keyWindow->removeEventFilter(this);
    m_keyWindow = nullptr;
}

bool DropdownCB::eventFilter(QObject *watched, QEvent *event)
{
    if (m_listOpen && watched == m_keyWindow && isBackKey(event)) {
        // The press is swallowed too, so that a screen acting on the press does not go back.
        if (event->type() == QEvent::KeyRelease)
            closeList();
        return true;
    }
    return QQuickItem::eventFilter(watched, event);
}
