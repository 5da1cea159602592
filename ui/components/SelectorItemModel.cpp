#include "ui/components/SelectorItemModel.h"

SelectorItemModel::SelectorItemModel(QObject *parent) : RowListModel(parent) {}

SelectorItemModel::SelectorItemModel(std::vector<SelectorItem> items, QObject *parent) : RowListModel(parent)
{
    RowListModel::replaceAll(std::move(items));
}

QVariant SelectorItemModel::roleValue(const SelectorItem &item, int role) const
{
    if (role == LabelRole || role == Qt::DisplayRole)
        return item.label;
    if (role == DataRole)
        return item.data;
    return {};
}

QHash<int, QByteArray> SelectorItemModel::roleNames() const
{
    return {{LabelRole, "label"}, {DataRole, "itemData"}};
}

void SelectorItemModel::append(const QString &label, const QVariant &data)
{
    RowListModel::append({label, data});
}

void SelectorItemModel::setItems(const QVariantList &items)
{
    std::vector<SelectorItem> rows;
    rows.reserve(std::size_t(items.size()));
    for (const QVariant &item : items)
        rows.push_back(SelectorItem::fromVariant(item));
    replaceAll(std::move(rows));
}

void SelectorItemModel::clear()
{
    setItems({});
}

QVariantMap SelectorItemModel::get(int index) const
{
    const SelectorItem *item = at(index);
    return item ? item->toMap() : QVariantMap();
}
