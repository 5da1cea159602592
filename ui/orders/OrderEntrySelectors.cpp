/*
 * Pairs each selector with a list model of the same Kind index and keeps the selectors wired to
 * the screen's change handlers. The lists outlast a swap of selectors: fill() writes to the model,
 * and replace() gives the same model to the new selector.
 */
#include "ui/orders/OrderEntrySelectors.h"

#include "ui/orders/OrderEntryGCB.h"

OrderEntrySelectors::OrderEntrySelectors(OrderEntryGCB &screen) : m_screen(screen)
{
    // Models and selectors are children of the screen, so Qt deletes them with it.
    for (SelectorItemModel *&items : m_items)
        items = new SelectorItemModel(&screen);
    for (int kind = 0; kind < KindCount; ++kind) {
        m_selectors[kind] = new DropdownCB(&screen);
        m_selectors[kind]->setDataProvider(m_items[kind]);
    }
    connectHandlers();
}

void OrderEntrySelectors::replace(Kind kind, DropdownCB *selector)
{
    QPointer<DropdownCB> &slot = m_selectors[kind];
    if (!selector || slot == selector)
        return;
    if (slot) {
        selector->setEnabled(slot->isEnabled());
        selector->setVisible(slot->isVisible());
        // Only a selector parented to the screen is deleted; one with another parent is merely
        // unhooked, because its owner still holds it.
        if (slot->parent() == &m_screen)
            slot->deleteLater();
        else
            QObject::disconnect(slot, nullptr, &m_screen, nullptr);
    }
    slot = selector;
    selector->setDataProvider(m_items[kind]);
    connectHandlers();
    emit m_screen.selectorsChanged();
}

void OrderEntrySelectors::fill(Kind kind, const std::vector<SelectorItem> &entries)
{
    SelectorItemModel *items = m_items[kind];
    DropdownCB *selector = m_selectors[kind];
    items->replaceAll(entries);
    // The model is already filled, so a selector arriving later through replace() still finds the
    // entries.
    if (!selector)
        return;
    selector->setDataProvider(nullptr);
    selector->setDataProvider(items);
    if (entries.empty()) {
        // Clearing the selection must not run the screen's change handler.
        const QSignalBlocker quiet(selector);
        selector->setSelectedItem(std::optional<SelectorItem>());
        selector->setText(QString());
    } else {
        selector->setText(entries.front().label);
    }
}

QString OrderEntrySelectors::label(const DropdownCB *selector)
{
    return selector && selector->selected() ? selector->selected()->label : QString();
}

QVariant OrderEntrySelectors::data(const DropdownCB *selector)
{
    return selector && selector->selected() ? selector->selected()->data : QVariant();
}

void OrderEntrySelectors::connectHandlers()
{
    // Indexed by Kind, so the entries must keep the enum's order.
    static constexpr void (OrderEntryGCB::*handlers[KindCount])() = {
        &OrderEntryGCB::ddlBuySell_changeHandler,     &OrderEntryGCB::ddlOrderType_changeHandler,
        &OrderEntryGCB::ddlProductType_changeHandler, &OrderEntryGCB::ddlValidity_changeHandler,
        &OrderEntryGCB::ddlFill_changeHandler,        &OrderEntryGCB::ddlSecondLegOrderType_changeHandler,
    };
    for (int kind = 0; kind < KindCount; ++kind) {
        DropdownCB *selector = m_selectors[kind];
        if (!selector)
            continue;
        // This runs again after each replacement; without disconnecting first, one change would
        // call the handler several times.
        QObject::disconnect(selector, &DropdownCB::change, &m_screen, nullptr);
        QObject::connect(selector, &DropdownCB::change, &m_screen, handlers[kind]);
    }
}
