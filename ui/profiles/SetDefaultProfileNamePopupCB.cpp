#include "ui/profiles/SetDefaultProfileNamePopupCB.h"

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"
#include "common/Utilities.h"
#include "ui/components/AlertsCB.h"
#include "common/InitFirst.h"

const QString SetDefaultProfileNamePopupCB::MsgInvalidName TAVIX_INIT_FIRST =
    QStringLiteral("Profile name contains invalid characters.");

SetDefaultProfileNamePopupCB::SetDefaultProfileNamePopupCB(QQuickItem *parent) : PopupCB(parent)
{
    connect(this, &PopupCB::closed, this, [] {
        if (TavixCB *app = TavixCB::getInstance())
            app->popUpCallBack();
    });
}

void SetDefaultProfileNamePopupCB::setProfileNameText(const QString &value)
{
    if (value == m_sProfileName)
        return;
    m_sProfileName = value;
    emit txtProfileNameChanged();
}

void SetDefaultProfileNamePopupCB::setNameField(QObject *value)
{
    if (value == m_nameField)
        return;
    m_nameField = value;
    emit nameFieldChanged();
}

void SetDefaultProfileNamePopupCB::btnOk_clickHandler()
{
    if (!Utilities::IsAlphaNumericForProfile(m_sProfileName)) {
        if (TavixCB *app = TavixCB::getInstance())
            app->displayPopup(
                MsgInvalidName, AlertsCB::ALERTYPE_INFO, [app](QObject *component) { app->setFocusToUIComp(component); },
                m_nameField);
        return;
    }
    // The callback may open popups of its own; this one closes afterwards, as Ok promises.
    const QPointer<SetDefaultProfileNamePopupCB> self(this);
    const std::function<void(const QString &)> callback = m_callback;
    const QString sName = m_sProfileName;
    if (callback)
        callback(sName);
    if (self)
        closePopUp();
}

void SetDefaultProfileNamePopupCB::btnCancel_clickHandler()
{
    closePopUp();
}
