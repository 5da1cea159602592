#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/SelectorItemModel.h"
#include "ui/reports/MessagesListBase.h"

// The exchange messages list: an exchange selector filled from the user's tradable segments, an
// hours input, and request -29 on the retrieve button only.
class MessagesExchangeMsgGCB : public MessagesListBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextRowsModel *aExchangeMessageData READ rows CONSTANT)
    Q_PROPERTY(SelectorItemModel *aExchanges READ exchanges CONSTANT)
    Q_PROPERTY(int iSelectedExchange READ selectedExchange NOTIFY selectionChanged)
    Q_PROPERTY(QString sHours READ hours WRITE setHours NOTIFY hoursChanged)

public:
    explicit MessagesExchangeMsgGCB(QQuickItem *parent = nullptr);

    void MessagesExchangeMsg_creationCompleteHandler();
    // The selector texts for the user's tradable exchange list, each once, in its order.
    static QStringList poppulateExchanges(QStringView sAllowedExchInst);

    Q_INVOKABLE void chooseExchange(int index);
    Q_INVOKABLE void btnRetrieveExMessages_clickHandler();
    Q_INVOKABLE void successExchangeMessagesCallBack(const QString &sReply) { takeReply(sReply); }

    SelectorItemModel *exchanges() { return &m_exchanges; }
    int selectedExchange() const { return m_iSelectedExchange; }
    QString hours() const { return m_sHours; }
    void setHours(const QString &sHours);
    QString sExchList() const { return m_sExchList; }

signals:
    void selectionChanged();
    void hoursChanged();

protected:
    void componentComplete() override;
    // Field 1 is free text whose "|" the server sent as "~".
    void adjustRow(QStringList &row) override;

private:
    SelectorItemModel m_exchanges;
    int m_iSelectedExchange = -1;
    QString m_sHours;
    QString m_sExchList;
};
