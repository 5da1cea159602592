#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "common/ResponseListener.h"
#include "ui/components/SelectorItemModel.h"
#include "ui/components/TextRowsModel.h"

// The net position report -21 of one position kind and product type, one row per position. It
// listens for trades (124) and for the conversion acknowledgement and result (251, 252) from its
// creation until it is dropped: a trade or a clean result asks for the report again, an error
// text of 251 or 252 is shown.
class NetPositionGCB : public QQuickItem, public ResponseListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isBusy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool isData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(bool isNoData READ noData NOTIFY stateChanged)
    Q_PROPERTY(QString sNoDataMessage READ noDataMessage NOTIFY stateChanged)
    // The selectors and Submit take input (off while a request is in flight).
    Q_PROPERTY(bool bControlsEnabled READ controlsEnabled NOTIFY stateChanged)
    Q_PROPERTY(SelectorItemModel *aPositionTypes READ positionTypes CONSTANT)
    Q_PROPERTY(SelectorItemModel *aProductTypes READ productTypes CONSTANT)
    Q_PROPERTY(int iSelectedPositionType READ selectedPositionType NOTIFY selectionChanged)
    Q_PROPERTY(int iSelectedProductType READ selectedProductType NOTIFY selectionChanged)
    Q_PROPERTY(TextRowsModel *acNetPositionRes READ rows CONSTANT)

public:
    // A reply row has at least this many fields; shorter ones are left out.
    static constexpr int kRowFields = 26;

    explicit NetPositionGCB(QQuickItem *parent = nullptr);

    void NetPositionG_creationCompleteHandler();
    Q_INVOKABLE void SubmitNetPositionRequest();
    Q_INVOKABLE void successCallBack(const QString &sReply);
    Q_INVOKABLE void failCallBack();
    Q_INVOKABLE void choosePositionType(int index);
    Q_INVOKABLE void chooseProductType(int index);
    void processMessage(const QString &sMessage) override;

    bool busy() const { return m_bBusy; }
    bool hasData() const { return m_bData; }
    bool noData() const { return m_bNoData; }
    const QString &noDataMessage() const { return m_sNoDataMessage; }
    bool controlsEnabled() const { return m_bControlsEnabled; }
    SelectorItemModel *positionTypes() { return &m_positionTypes; }
    SelectorItemModel *productTypes() { return &m_productTypes; }
    int selectedPositionType() const { return m_iPositionType; }
    int selectedProductType() const { return m_iProductType; }
    TextRowsModel *rows() { return &m_rows; }

signals:
    void stateChanged();
    void selectionChanged();

protected:
    void componentComplete() override;

private:
    void setFlags(bool bBusy, bool bData, bool bNoData, bool bControlsEnabled);

    bool m_bBusy = false;
    bool m_bData = false;
    bool m_bNoData = true;
    QString m_sNoDataMessage;
    bool m_bControlsEnabled = true;
    SelectorItemModel m_positionTypes;
    SelectorItemModel m_productTypes;
    int m_iPositionType = -1;
    int m_iProductType = -1;
    TextRowsModel m_rows;
};
