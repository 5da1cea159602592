#pragma once

#include <QAbstractListModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "common/SelectorItem.h"

// The observable list of choices that a drop-down shows, in display order.
// Roles for delegates: `label` and `itemData`.
class SelectorItemModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { LabelRole = Qt::UserRole + 1, DataRole };

    explicit SelectorItemModel(QObject *parent = nullptr);
    SelectorItemModel(std::vector<SelectorItem> items, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    const SelectorItem *at(int index) const;

    Q_INVOKABLE void append(const QString &label, const QVariant &data);
    // Items as records {label, data}.
    Q_INVOKABLE void setItems(const QVariantList &items);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QVariantMap get(int index) const;

signals:
    void countChanged();

private:
    std::vector<SelectorItem> m_items;
};
