#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include <array>
#include <vector>

#include "ui/components/DropdownCB.h"
#include "ui/components/SelectorItemModel.h"

class OrderEntryGCB;

// The order entry screen's six selectors and their lists. The screen has selectors of its own
// until the layout hands it its styled ones; each is wired to the screen's change handler.
class OrderEntrySelectors
{
public:
    enum Kind
    {
        BuySell,
        OrderType,
        ProductType,
        Validity,
        Fill,
        SecondLegOrderType,
        KindCount
    };

    explicit OrderEntrySelectors(OrderEntryGCB &screen);

    DropdownCB *selector(Kind kind) const { return m_selectors[kind]; }
    SelectorItemModel *items(Kind kind) const { return m_items[kind]; }
    // The layout's selector takes over what the screen's own had, and the screen says so.
    void replace(Kind kind, DropdownCB *selector);
    // A refilled list selects its first entry, silently; an empty one selects nothing.
    void fill(Kind kind, const std::vector<SelectorItem> &entries);

    static QString label(const DropdownCB *selector);
    static QVariant data(const DropdownCB *selector);
    static int code(const DropdownCB *selector) { return data(selector).toInt(); }
    QString productValue() const { return data(selector(ProductType)).toString(); }

private:
    void connectHandlers();

    OrderEntryGCB &m_screen;
    std::array<SelectorItemModel *, KindCount> m_items;
    std::array<QPointer<DropdownCB>, KindCount> m_selectors;
};
