#pragma once

#include <QtQml/qqmlregistration.h>
#include <vector>

#include "bl/IndexObject.h"
#include "common/RowListModel.h"

// The indices of the index selection lists, in display order. Role `aData` gives a row its record.
class IndexListRows : public RowListModel<IndexObject>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The selection screen fills its lists")

public:
    enum Roles
    {
        DataRole = Qt::UserRole + 1,
        SelectedRole
    };

    explicit IndexListRows(QObject *parent = nullptr) : RowListModel<IndexObject>(parent) {}

    QHash<int, QByteArray> roleNames() const override;

    int selectedCount() const;
    // The row of the index with the record's segment and token; -1 when the list has none.
    int positionOf(const QVariantMap &record) const;
    void setSelected(int position, int iSelected);

protected:
    QVariant roleValue(const IndexObject &row, int role) const override;
};
