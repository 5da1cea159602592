#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "ui/components/FormPopupCB.h"

class ProfileGCB;

// The profile-management popup around its form. Closing it without a new profile tells the
// market-watch screen, which waits for one from the opening on, to stop waiting.
class ProfilePopUpCB : public FormPopupCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileGCB *grpProfile READ form WRITE setForm NOTIFY grpProfileChanged)

public:
    explicit ProfilePopUpCB(QQuickItem *parent = nullptr);

    ProfileGCB *form() const { return m_form; }
    // The form closes the popup through closePopUp.
    void setForm(ProfileGCB *form);

    // `bRaise`: raise NEW_PROFILE without a profile on the stage first. Then the popup goes and
    // the application hears that a popup closed.
    Q_INVOKABLE void closePopUp(bool bRaise = true);

signals:
    void grpProfileChanged();

private:
    QPointer<ProfileGCB> m_form;
};
