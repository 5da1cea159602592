#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "common/EventTarget.h"
#include "ui/instruments/DetailTexts.h"

class CustomEvent;
#include "ui/components/PopupCB.h"
class Scrip;

// The security and contract information pane: the exchange's reference data of one instrument
// chosen in the symbol lookup. Cash instruments get the security information (-11), every other
// the contract information (-12), with a margin block for MCX and NCDEX derivatives.
class SecurityNContractInfoGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bSecurityDetails READ securityDetails NOTIFY stateChanged)
    Q_PROPERTY(bool bContractDetails READ contractDetails NOTIFY stateChanged)
    Q_PROPERTY(bool isBusy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool isNoData READ noData NOTIFY stateChanged)
    Q_PROPERTY(QString sNoDataMessage READ noDataMessage NOTIFY stateChanged)
    Q_PROPERTY(bool bMarginGroupVisible READ marginGroupVisible NOTIFY stateChanged)
    Q_PROPERTY(QString sScripInfo READ scripInfo NOTIFY stateChanged)
    Q_PROPERTY(QQuickItem *vGrpMarginDetails READ marginContainer WRITE setMarginContainer NOTIFY marginContainerChanged)
    Q_PROPERTY(QQuickItem *marginDetails READ marginDetails NOTIFY stateChanged)
    Q_PROPERTY(DetailTexts *acDetails READ details CONSTANT)

public:
    // The request kinds a reply is read by.
    enum Mode
    {
        NoRequest = 0,
        SecurityRequest = 1,
        ContractRequest = 2
    };

    static const QString SelectScripText;
    static const QString NoDataText;
    static const QString MarginDetailsFile;

    explicit SecurityNContractInfoGCB(QQuickItem *parent = nullptr);
    ~SecurityNContractInfoGCB() override;

    Q_INVOKABLE void btnSearch_clickHandler();
    void onAddScrip(CustomEvent &event);
    Q_INVOKABLE void successCallBack(const QString &sReply);
    Q_INVOKABLE void failCallBack();

    // The values of a reply cut into fields, by position: positions 0 to 16 of a security reply;
    // positions 0 to 30 of a contract reply of an instrument of the mapped segment, "NA" where the
    // segment has no such value. A position past the reply reads empty.
    static QStringList securityValues(const QStringList &fields);
    static QStringList contractValues(const QStringList &fields, int iMapMarketSegmentId);
    // Segments that carry a margin block under their contract data.
    static bool hasMarginBlock(int iMapMarketSegmentId);
    // Cash segments get the security information, all others the contract information.
    static bool isSecuritySegment(int iMapMarketSegmentId);

    bool securityDetails() const { return m_bSecurityDetails; }
    bool contractDetails() const { return m_bContractDetails; }
    bool busy() const { return m_bBusy; }
    bool noData() const { return m_bNoData; }
    QString noDataMessage() const { return m_sNoDataMessage; }
    bool marginGroupVisible() const { return m_bMarginGroupVisible; }
    QString scripInfo() const { return m_sScripInfo; }
    QQuickItem *marginContainer() const { return m_marginContainer; }
    void setMarginContainer(QQuickItem *container);
    QQuickItem *marginDetails() const { return m_marginDetails; }
    DetailTexts *details() { return &m_acDetails; }
    int mode() const { return iMode; }
    Scrip *scrip() const { return oScrip; }
    PopupCB *symbolLookupPopup() const { return oSymbolLookupPopup; }

signals:
    void stateChanged();
    void marginContainerChanged();

private:
    void sendRequest(Scrip &chosen);
    void showNoData();
    void emptyMarginContainer();
    void placeMarginBlock();
    void stopListeningToLookup();

    bool m_bSecurityDetails = false;
    bool m_bContractDetails = false;
    bool m_bBusy = false;
    bool m_bNoData = true;
    QString m_sNoDataMessage = SelectScripText;
    bool m_bMarginGroupVisible = false;
    QString m_sScripInfo;
    QPointer<QQuickItem> m_marginContainer;
    QPointer<QQuickItem> m_marginDetails;
    DetailTexts m_acDetails;
    // The lookup owns the chosen record and may go before the reply comes: its segment is kept.
    QPointer<Scrip> oScrip;
    int m_iScripMapSegment = 0;
    QPointer<PopupCB> oSymbolLookupPopup;
    EventListenerToken m_lookupListener;
    int iMode = NoRequest;
};
