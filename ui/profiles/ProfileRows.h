#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "bl/trading/Profile.h"
#include "common/RowListModel.h"

// The profiles of the profile panel, the very records of the user's list. Role `profile`.
class ProfileRows : public RowListModel<std::shared_ptr<Profile>>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile panel fills its rows")

public:
    enum Roles
    {
        ProfileRole = Qt::UserRole + 1
    };

    explicit ProfileRows(QObject *parent = nullptr) : RowListModel<std::shared_ptr<Profile>>(parent) {}

    QHash<int, QByteArray> roleNames() const override { return {{ProfileRole, QByteArrayLiteral("profile")}}; }
    // The same record, or a saved one under the same id; -1 for none.
    int positionOf(const Profile *oProfile) const;
    // The same record, or one with the same non-empty id.
    static bool sameProfile(const Profile *a, const Profile *b);

protected:
    QVariant roleValue(const std::shared_ptr<Profile> &row, int role) const override
    {
        return role == ProfileRole ? QVariant::fromValue<QObject *>(row.get()) : QVariant();
    }
};
