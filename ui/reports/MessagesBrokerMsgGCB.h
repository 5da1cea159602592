#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/reports/MessagesListBase.h"

// The broker messages list: request -30 on creation and on refresh.
class MessagesBrokerMsgGCB : public MessagesListBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextRowsModel *aBrokerMsgData READ rows CONSTANT)

public:
    explicit MessagesBrokerMsgGCB(QQuickItem *parent = nullptr);

    Q_INVOKABLE void sendRequest();
    Q_INVOKABLE void successBrokerMsgCallBack(const QString &sReply) { takeReply(sReply); }

protected:
    void componentComplete() override;
};
