#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/components/BaseViewCB.h"
#include "ui/components/TextRowsModel.h"

// The exchange timings before login: request -37, one retry after a first server failure, then
// the rows or the no-data text.
class ExchangeTiimingsGCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNoData READ noData NOTIFY stateChanged)
    Q_PROPERTY(bool isData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(TextRowsModel *aExchangeTimingData READ rows CONSTANT)

public:
    explicit ExchangeTiimingsGCB(QQuickItem *parent = nullptr);

    void ExchangeTimings_creationCompleteHandler();
    Q_INVOKABLE void SuccessCallBack(const QString &sReply);
    Q_INVOKABLE void FailCallBack();
    Q_INVOKABLE void btnBack_clickHandler();

    bool noData() const { return m_bNoData; }
    bool hasData() const { return m_bData; }
    TextRowsModel *rows() { return &m_rows; }
    int attemptCount = 0;

signals:
    void stateChanged();

protected:
    void componentComplete() override;

private:
    void sendRequest();
    void setState(bool bData, bool bNoData);

    bool m_bNoData = true;
    bool m_bData = false;
    TextRowsModel m_rows;
};
