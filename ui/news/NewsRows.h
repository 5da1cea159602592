#pragma once

#include <QHash>

#include <memory>

#include "bl/trading/News.h"
#include "common/RowListModel.h"

// The stories a news list shows, each row one `News` under the role "news".
class NewsRows : public RowListModel<std::shared_ptr<News>>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("News lists belong to their screens")

public:
    enum Roles
    {
        NewsRole = Qt::UserRole + 1
    };

    using RowListModel::RowListModel;

    QHash<int, QByteArray> roleNames() const override { return {{NewsRole, QByteArrayLiteral("news")}}; }

protected:
    QVariant roleValue(const std::shared_ptr<News> &row, int role) const override
    {
        return role == NewsRole ? QVariant::fromValue<QObject *>(row.get()) : QVariant();
    }
};
