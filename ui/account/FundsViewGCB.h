/*
 * Gives QML a read-only view of a report screen: three state flags, a message, a selector model
 * and a model of result lines. QML acts through the invokable handlers, and the results come back
 * through two signals, one for the state and one for the selection. The two models are announced
 * by neither, because their pointers never change, only their content.
 */
#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/components/SelectorItemModel.h"
#include "ui/components/TextRowsModel.h"

class User;

// The funds view: the periodicities -19 when it opens, the funds -20 of the chosen periodicity on
// submit, one caption and value line per element of the funds reply.
class FundsViewGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isBusy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool isData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(bool isNoData READ noData NOTIFY stateChanged)
    Q_PROPERTY(QString sNoDataMessage READ noDataMessage NOTIFY stateChanged)
    // The periodicity selector and the submit button take input.
    Q_PROPERTY(bool bControlsEnabled READ controlsEnabled NOTIFY stateChanged)
    Q_PROPERTY(SelectorItemModel *aPeriodicities READ periodicities CONSTANT)
    Q_PROPERTY(int iSelectedPeriodicity READ selectedPeriodicity NOTIFY selectionChanged)
    Q_PROPERTY(TextRowsModel *aFundsViewData READ fundsLines CONSTANT)

public:
    explicit FundsViewGCB(QQuickItem *parent = nullptr);

    void FundsView_creationCompleteHandler();
    Q_INVOKABLE void successPeriodicitiesCallBack(const QString &sReply);
    Q_INVOKABLE void failBack();
    Q_INVOKABLE void btnSelectFundsView_clickHandler();
    Q_INVOKABLE void successFundsViewCallBack(const QString &sReply);
    Q_INVOKABLE void failFundsViewCallBack();
    // The user's choice in the periodicity selector.
    Q_INVOKABLE void choosePeriodicity(int index);

    // The flags are independent: isData and isNoData can both be true while the selector is filled
    // and nothing has been submitted.
    bool busy() const { return m_bBusy; }
    bool hasData() const { return m_bData; }
    bool noData() const { return m_bNoData; }
    const QString &noDataMessage() const { return m_sNoDataMessage; }
    bool controlsEnabled() const { return m_bControlsEnabled; }
    // Points to a member, so it is valid only as long as this item lives.
    SelectorItemModel *periodicities() { return &m_periodicities; }
    int selectedPeriodicity() const { return m_iSelectedPeriodicity; }
    TextRowsModel *fundsLines() { return &m_fundsLines; }

signals:
    void stateChanged();
    void selectionChanged();

protected:
    void componentComplete() override;

private:
    // The single place that changes isData and isNoData, which keeps them in step with
    // stateChanged.
    void setFlags(bool bBusy, bool bData, bool bNoData);

    bool m_bBusy = false;
    bool m_bData = false;
    // Starts true so that the prompt shows before any reply has arrived.
    bool m_bNoData = true;
    QString m_sNoDataMessage;
    bool m_bControlsEnabled = false;
    SelectorItemModel m_periodicities;
    // Index into m_periodicities, or -1 while there is nothing to choose.
    int m_iSelectedPeriodicity = -1;
    TextRowsModel m_fundsLines;
};
