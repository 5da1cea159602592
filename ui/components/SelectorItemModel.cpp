#include "ui/components/SelectorItemModel.h"

SelectorItemModel::SelectorItemModel(QObject *parent) : QAbstractListModel(parent) {}

SelectorItemModel::SelectorItemModel(std::vector<SelectorItem> items, QObject *parent)
    : QAbstractListModel(parent), m_items(std::move(items))
{
}

int SelectorItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SelectorItemModel::data(const QModelIndex &index, int role) const
{
    const SelectorItem *item = at(index.row());
    if (!item || index.parent().isValid())
        return {};
    if (role == LabelRole || role == Qt::DisplayRole)
        return item->label;
    if (role == DataRole)
        return item->data;
    return {};
}

QHash<int, QByteArray> SelectorItemModel::roleNames() const
{
    return {{LabelRole, "label"}, {DataRole, "itemData"}};
}

const SelectorItem *SelectorItemModel::at(int index) const
{
    return index >= 0 && index < count() ? &m_items[std::size_t(index)] : nullptr;
}

void SelectorItemModel::append(const QString &label, const QVariant &data)
{
    beginInsertRows(QModelIndex(), count(), count());
    m_items.push_back({label, data});
    endInsertRows();
    emit countChanged();
}

void SelectorItemModel::setItems(const QVariantList &items)
{
    beginResetModel();
    m_items.clear();
    for (const QVariant &item : items)
        m_items.push_back(SelectorItem::fromVariant(item));
    endResetModel();
    emit countChanged();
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
