#pragma once

#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "common/SelectorItem.h"
#include "common/RowListModel.h"

// The observable list of choices that a drop-down shows, in display order.
// Roles for delegates: `label` and `itemData`. A choice list is fixed by the screen that owns it,
// so its layout may fill it too (append, setItems).
class SelectorItemModel : public RowListModel<SelectorItem>
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Roles
    {
        LabelRole = Qt::UserRole + 1,
        DataRole
    };

    explicit SelectorItemModel(QObject *parent = nullptr);
    SelectorItemModel(std::vector<SelectorItem> items, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void append(const QString &label, const QVariant &data);
    // Items as records {label, data}.
    Q_INVOKABLE void setItems(const QVariantList &items);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QVariantMap get(int index) const;

protected:
    QVariant roleValue(const SelectorItem &item, int role) const override;
};
