#include "ui/profiles/ProfilePopUpCB.h"

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "ui/profiles/ProfileGCB.h"

ProfilePopUpCB::ProfilePopUpCB(QQuickItem *parent) : FormPopupCB(parent)
{
    // However it closes, the form stops answering the rows and the focus goes back.
    connect(this, &PopupCB::closed, this, [this] {
        if (m_form)
            m_form->removeEventListeners();
        if (TavixCB *app = TavixCB::getInstance())
            app->popUpCallBack();
    });
}

void ProfilePopUpCB::setForm(ProfileGCB *form)
{
    if (form == m_form)
        return;
    m_form = form;
    if (form) {
        const QPointer<ProfilePopUpCB> self(this);
        form->setCloseCallback([self](bool bRaise) {
            if (self)
                self->closePopUp(bRaise);
        });
    }
    emit grpProfileChanged();
}

void ProfilePopUpCB::closePopUp(bool bRaise)
{
    if (!isOpen())
        return;
    TavixCB *app = TavixCB::getInstance();
    if (bRaise && app && app->stage) {
        CustomEvent event(CustomEvent::NEW_PROFILE);
        EventTarget::dispatchEvent(app->stage.data(), event);
    }
    PopupCB::closePopUp();
}
