#pragma once

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "bl/trading/Scrip.h"
#include "common/EventTarget.h"
#include "ui/news/NewsListCB.h"

class CustomEvent;

// The news screen: all news, or one instrument's. In main mode (the market watch's reports pane)
// it offers the symbol lookup; in pop-up mode it shows the news of TavixCB::newsScrip and offers
// "View All". The filter is class-wide: a refresh asks with what the last news screen set.
class NewsMainASCB : public NewsListCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSetAsPopup READ isSetAsPopup WRITE setPopup NOTIFY modeChanged)
    Q_PROPERTY(bool bLookupVisible READ lookupVisible NOTIFY modeChanged)
    Q_PROPERTY(bool bViewAllVisible READ viewAllVisible NOTIFY modeChanged)
    Q_PROPERTY(QString sTitle READ title NOTIFY headingChanged)
    Q_PROPERTY(QString sDescription READ description NOTIFY headingChanged)
    Q_PROPERTY(bool bDescriptionVisible READ descriptionVisible NOTIFY headingChanged)
    Q_PROPERTY(Scrip *oScrip READ scrip NOTIFY headingChanged)

public:
    explicit NewsMainASCB(QQuickItem *parent = nullptr);

    static constexpr int C_V_RECORDS = 20;
    static const QString C_S_ALL_NEWS;
    static const QString C_S_NEWS;

    // The instrument filter of every news screen.
    static inline QString scripISIN;
    static inline QString scripMKTSEG;
    static inline QString scripTOKEN;
    static inline QString scripASSETTOKEN;
    static inline QString scripDesc;

    // The reports pane "News" of the market watch: a news screen in main mode made inside `pane`
    // (which owns it), filling it.
    static NewsMainASCB *createReportPane(QQuickItem *pane);

    bool isSetAsPopup() const { return m_bPopup; }
    // True: pop-up mode for TavixCB::newsScrip (no lookup, "View All" shown, its filter taken).
    // False: the lookup shown, "View All" hidden.
    void setPopup(bool bPopup);
    bool lookupVisible() const { return m_bLookupVisible; }
    bool viewAllVisible() const { return m_bViewAllVisible; }
    QString title() const { return m_sTitle; }
    QString description() const { return m_sDescription; }
    bool descriptionVisible() const { return m_bDescriptionVisible; }
    Scrip *scrip() const { return m_oScrip; }

    Q_INVOKABLE void btnLookup_clickHandler();
    Q_INVOKABLE void btnViewAll_clickHandler();
    Q_INVOKABLE void btnRefresh_clickHandler();
    // The lookup's choice ("5"); only a choice for this screen's activity is taken.
    void scripAddHandler(CustomEvent &event);

    void creationCompleteHandler();

signals:
    void modeChanged();
    void headingChanged();

protected:
    void componentComplete() override;

private:
    static NewsFilter currentFilter();
    static void takeFilter(const NewsFilter &filter);
    static void clearFilter();
    void fetch();
    void setHeading(const QString &sTitle, const QString &sDescription, bool bDescriptionVisible);

    bool m_bPopup = false;
    bool m_bLookupVisible = true;
    bool m_bViewAllVisible = false;
    QString m_sTitle = C_S_ALL_NEWS;
    QString m_sDescription;
    bool m_bDescriptionVisible = false;
    QPointer<Scrip> m_oScrip;
    EventListenerToken m_lookupListener;
};
