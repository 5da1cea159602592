#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "ui/components/FormPopupCB.h"

class AddendumsNoticeGCB;

// The notices popup: it hosts the notice pager and, once it has closed, drops the pager's creation
// listener and tells the application that a popup closed.
class AddendumsNoticePopupCB : public FormPopupCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AddendumsNoticeGCB *grpAddendumsNotice READ pager WRITE setPager NOTIFY pagerChanged)

public:
    explicit AddendumsNoticePopupCB(QQuickItem *parent = nullptr);

    AddendumsNoticeGCB *pager() const { return m_pager; }
    // The pager closes the popup through closePopUp.
    void setPager(AddendumsNoticeGCB *pager);

signals:
    void pagerChanged();

private:
    QPointer<AddendumsNoticeGCB> m_pager;
};
