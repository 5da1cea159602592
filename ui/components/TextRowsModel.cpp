#include "ui/components/TextRowsModel.h"

#include "common/Constants.h"

int TextRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TextRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == DataRole || role == Qt::DisplayRole)
        return m_rows.at(index.row());
    return {};
}

QHash<int, QByteArray> TextRowsModel::roleNames() const
{
    return {{DataRole, "rowData"}};
}

void TextRowsModel::append(const QStringList &row)
{
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size()));
    m_rows.append(row);
    endInsertRows();
    emit countChanged();
}

void TextRowsModel::appendRecords(QStringView sReply)
{
    const QList<QStringView> records = sReply.split(Constants::C_S_FIELD_DELIMITER);
    for (qsizetype i = 0; i + 1 < records.size(); ++i) {
        QStringList columns;
        for (QStringView column : records.at(i).split(Constants::C_S_RECORD_DELIMITER))
            columns.append(column.toString());
        append(columns);
    }
}
