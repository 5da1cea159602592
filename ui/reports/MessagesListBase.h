#pragma once

#include <QQuickItem>
#include <QString>
#include <memory>
#include <QtQml/qqmlregistration.h>

#include "ui/components/TextRowsModel.h"

class User;

// What the three message lists share: the busy, data and no-data flags, the rows of the last data
// reply, the button that sends the request, and the reading of a reply.
class MessagesListBase : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isBusy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool isData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(bool isNoData READ noData NOTIFY stateChanged)
    Q_PROPERTY(QString sNoDataMessage READ noDataMessage NOTIFY stateChanged)
    Q_PROPERTY(bool bButtonEnabled READ buttonEnabled NOTIFY stateChanged)

public:
    bool busy() const { return m_bBusy; }
    bool hasData() const { return m_bData; }
    bool noData() const { return m_bNoData; }
    QString noDataMessage() const { return m_sNoDataMessage; }
    bool buttonEnabled() const { return m_bButtonEnabled; }
    TextRowsModel *rows() { return m_rows.get(); }

    // The transport failure: no data; the button stays off until the list is created anew.
    Q_INVOKABLE void failBack();

signals:
    void stateChanged();

protected:
    MessagesListBase(bool bNoData, const QString &sNoDataMessage, QQuickItem *parent,
                     std::unique_ptr<TextRowsModel> rows = std::make_unique<TextRowsModel>());

    static const User *sessionUser();
    // Before a request: busy, nothing shown, the button off.
    void startRequest(const QString &sNoDataMessage);
    void startRequest();
    // The reply of any of the three requests; rows pass through adjust before they are shown.
    void takeReply(const QString &sReply);
    virtual void adjustRow(QStringList &) {}
    void setFlags(bool bBusy, bool bData, bool bNoData);
    void setButtonEnabled(bool bEnabled);

private:
    bool m_bBusy = false;
    bool m_bData = false;
    bool m_bNoData = false;
    bool m_bButtonEnabled = true;
    QString m_sNoDataMessage;
    std::unique_ptr<TextRowsModel> m_rows;
};
