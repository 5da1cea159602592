#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/components/TextRowsModel.h"

// The broker's membership details: request -34 once on creation, one row per record. It needs no
// session, so the pre-login membership screen hosts it as it is.
class MembershipDetailsGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isBusy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool isData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(bool isNoData READ noData NOTIFY stateChanged)
    Q_PROPERTY(TextRowsModel *aMembershipData READ rows CONSTANT)

public:
    explicit MembershipDetailsGCB(QQuickItem *parent = nullptr);

    void creationCompleteHandler();
    Q_INVOKABLE void SuccessCallBack(const QString &sReply);
    Q_INVOKABLE void FailCallBack();

    bool busy() const { return m_bBusy; }
    bool hasData() const { return m_bData; }
    bool noData() const { return m_bNoData; }
    TextRowsModel *rows() { return &m_rows; }

signals:
    void stateChanged();

protected:
    void componentComplete() override;

private:
    void setState(bool bBusy, bool bData, bool bNoData);

    bool m_bBusy = false;
    bool m_bData = false;
    bool m_bNoData = false;
    TextRowsModel m_rows;
};
