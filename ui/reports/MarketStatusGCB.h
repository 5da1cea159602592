#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "common/EventTarget.h"
#include "ui/components/TextRowsModel.h"

class CustomEventBL;

// The market status screen: the application's market-status rows, followed on every rebuild the
// market-status model announces on the stage. It sends nothing of its own.
class MarketStatusGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bMarketListVisible READ marketListVisible NOTIFY marketListVisibleChanged)
    Q_PROPERTY(TextRowsModel *aMarketStatus READ rows CONSTANT)

public:
    explicit MarketStatusGCB(QQuickItem *parent = nullptr);
    ~MarketStatusGCB() override;

    void creationCompleteHandler();
    // Ends the subscription to the stage; the host calls it before it drops the screen.
    Q_INVOKABLE void removeStageListner();
    void statusChange(CustomEventBL &event);

    bool marketListVisible() const { return m_bMarketListVisible; }
    TextRowsModel *rows() { return &m_rows; }

signals:
    void marketListVisibleChanged();

protected:
    void componentComplete() override;

private:
    void showApplicationRows();

    bool m_bMarketListVisible = false;
    TextRowsModel m_rows;
    EventListenerToken m_stageListener;
};
