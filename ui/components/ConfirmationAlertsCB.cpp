/*
 * Asks a Yes/No question and runs the operation of the answer. display opens the form through
 * PopupManager and fills it by setMessage. A click on either button ends in closeAndRun, which
 * acts only while the popup is open.
 */
#include "ui/components/ConfirmationAlertsCB.h"

#include "ui/components/PopupManager.h"

ConfirmationAlertsCB::ConfirmationAlertsCB(QQuickItem *parent) : PopupCB(parent) {}

// An empty caption keeps the one already held, at first "Yes" or "No". The signal goes out even
// for an unchanged message, since the captions notify through it too.
void ConfirmationAlertsCB::setMessage(const QString &message, Operation onYes, Operation onNo, const QString &yesCaption,
                                      const QString &noCaption)
{
    m_sMessage = message;
    if (!yesCaption.isEmpty())
        m_sYesCaption = yesCaption;
    if (!noCaption.isEmpty())
        m_sNoCaption = noCaption;
    m_onYes = std::move(onYes);
    m_onNo = std::move(onNo);
    emit messageChanged();
}

ConfirmationAlertsCB *ConfirmationAlertsCB::display(PopupManager &popups, const QString &message, Operation onYes,
                                                    Operation onNo, const QString &yesCaption, const QString &noCaption)
{
    PopupCB *popup = popups.open<ConfirmationAlertsCB>(
        QStringLiteral("ConfirmationAlerts"), {{QStringLiteral("message"), message}}, {}, [&](ConfirmationAlertsCB &form) {
            form.setMessage(message, std::move(onYes), std::move(onNo), yesCaption, noCaption);
        });
    return qobject_cast<ConfirmationAlertsCB *>(popup);
}

void ConfirmationAlertsCB::setMessageText(const QString &message)
{
    if (message == m_sMessage)
        return;
    m_sMessage = message;
    emit messageChanged();
}

void ConfirmationAlertsCB::yesClicked()
{
    closeAndRun(m_onYes);
}

void ConfirmationAlertsCB::noClicked()
{
    closeAndRun(m_onNo);
}

// The operation is taken by value: the copy stays callable even if closing the popup replaces or
// destroys the members.
void ConfirmationAlertsCB::closeAndRun(Operation operation)
{
    if (!isOpen())
        return; // a second press while the popup leaves runs nothing twice
    closePopUp();
    if (operation)
        operation();
}
