#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/reports/MessagesListBase.h"

class Scrip;

// The order rows: each row's fields and the instrument they name.
class OrderMessageRowsModel : public TextRowsModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The order messages list owns its rows")

public:
    enum Role
    {
        ScripDescRole = RowDataRole + 1
    };
    using TextRowsModel::TextRowsModel;

    // The instrument of an order-message row; none for a row of fewer than eight fields.
    static std::shared_ptr<Scrip> scripOf(const QStringList &row);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const QStringList &row, int role) const override;
};

// The order messages list: request -25 on creation and on refresh.
class MessagesOrderMsgGCB : public MessagesListBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextRowsModel *aOrderData READ rows CONSTANT)

public:
    explicit MessagesOrderMsgGCB(QQuickItem *parent = nullptr);

    Q_INVOKABLE void sendRequest();
    Q_INVOKABLE void successOrderCallBack(const QString &sReply) { takeReply(sReply); }

protected:
    void componentComplete() override;
};
