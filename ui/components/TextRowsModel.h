#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The rows of a list reply: one row per record, each the record's column texts in reply order.
// The row renderers read a row as `rowData`.
class TextRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screens own their row lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { DataRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<QStringList> &rows() const { return m_rows; }
    void append(const QStringList &row);
    // Every "|"-closed record of the reply, split at "$"; the piece after the last "|" is none.
    void appendRecords(QStringView sReply);

signals:
    void countChanged();

private:
    QList<QStringList> m_rows;
};
