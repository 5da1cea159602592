/*
 * Splits a reply text into rows of column texts and serves each row whole through a single role.
 */
#include "ui/components/TextRowsModel.h"

#include "common/Constants.h"

QHash<int, QByteArray> TextRowsModel::roleNames() const
{
    return {{RowDataRole, "rowData"}};
}

QVariant TextRowsModel::roleValue(const QStringList &row, int role) const
{
    return role == RowDataRole ? QVariant(row) : QVariant();
}

void TextRowsModel::appendRecords(QStringView sReply)
{
    const QList<QStringView> records = sReply.split(Constants::C_S_FIELD_DELIMITER);
    // The last piece is skipped, so text without a closing C_S_FIELD_DELIMITER adds no row.
    for (qsizetype i = 0; i + 1 < records.size(); ++i) {
        QStringList columns;
        for (QStringView column : records.at(i).split(Constants::C_S_RECORD_DELIMITER))
            columns.append(column.toString());
        append(columns);
    }
}
