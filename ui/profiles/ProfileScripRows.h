#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "bl/trading/Scrip.h"
#include "common/RowListModel.h"

// The instruments of an open profile row, in profile order. Role `scrip`.
class ProfileScripRows : public RowListModel<std::shared_ptr<Scrip>>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A profile row fills its instruments")

public:
    enum Roles
    {
        ScripRole = Qt::UserRole + 1
    };

    explicit ProfileScripRows(QObject *parent = nullptr) : RowListModel<std::shared_ptr<Scrip>>(parent) {}

    QHash<int, QByteArray> roleNames() const override { return {{ScripRole, QByteArrayLiteral("scrip")}}; }

protected:
    QVariant roleValue(const std::shared_ptr<Scrip> &row, int role) const override
    {
        return role == ScripRole ? QVariant::fromValue<QObject *>(row.get()) : QVariant();
    }
};
