#include "ui/account/AddendumsNoticePopupCB.h"

#include "app/TavixCB.h"
#include "ui/account/AddendumsNoticeGCB.h"
#include "ui/components/PopupCB.h"

AddendumsNoticePopupCB::AddendumsNoticePopupCB(QQuickItem *parent) : FormPopupCB(parent)
{
    connect(this, &PopupCB::closed, this, [this] {
        if (m_pager)
            m_pager->removeEventListners();
        if (TavixCB *app = TavixCB::getInstance())
            app->popUpCallBack();
    });
}

void AddendumsNoticePopupCB::setPager(AddendumsNoticeGCB *pager)
{
    m_pager = pager;
    if (pager) {
        const QPointer<AddendumsNoticePopupCB> self(this);
        pager->setCloseCallback([self] {
            if (self)
                self->closePopUp();
        });
    }
    emit pagerChanged();
}
