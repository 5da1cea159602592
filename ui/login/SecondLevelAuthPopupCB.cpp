/*
 * Copies the popup's fields into a hosted form once, so later changes to them do not reach it.
 */
#include "ui/login/SecondLevelAuthPopupCB.h"

#include <QPointer>

#include "ui/login/SecondLevelAuthGCB.h"
#include "ui/login/VarnisGCB.h"

SecondLevelAuthPopupCB::SecondLevelAuthPopupCB(QQuickItem *parent) : PopupCB(parent) {}

void SecondLevelAuthPopupCB::hostForm(SecondFactorFormCB &form)
{
    // Sets the visual parent only; QObject ownership of the form does not change.
    form.setParentItem(this);
    form.setUserId(sUserId);
    form.setGroupId(sGroupId);
    form.setMode(iMode);
    if (auto *token = qobject_cast<SecondLevelAuthGCB *>(&form))
        token->setVendorId(iVenderId);
    if (auto *cipher = qobject_cast<VarnisGCB *>(&form)) {
        cipher->setIsCipherLnkEnabled(bCipherLnkEnabled);
        cipher->setClipherValidity(iCipherValidity);
        cipher->setCipherLoginMessage(sCipherLoginMessage);
    }
    // The guarded pointer turns a close after the popup's destruction into a no-op.
    form.setCloseCallback([popup = QPointer<SecondLevelAuthPopupCB>(this)] {
        if (popup)
            popup->closePopUp();
    });
}
