#pragma once

#include <QStringList>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include "common/RowListModel.h"

// The rows of a list reply: one row per record, each the record's column texts in reply order.
// The row renderers read a row as `rowData`.
class TextRowsModel : public RowListModel<QStringList>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screens own their row lists")

public:
    enum Role
    {
        RowDataRole = Qt::UserRole + 1
    };

    using RowListModel<QStringList>::RowListModel;

    QHash<int, QByteArray> roleNames() const override;
    // Every "|"-closed record of the reply, split at "$"; the piece after the last "|" is none.
    void appendRecords(QStringView sReply);

protected:
    QVariant roleValue(const QStringList &row, int role) const override;
};
