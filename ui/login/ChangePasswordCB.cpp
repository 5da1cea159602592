#include "ui/login/ChangePasswordCB.h"

#include "bl/user/User.h"
#include "common/Constants.h"

ChangePasswordCB::ChangePasswordCB(QQuickItem *parent) : PreLoginPageCB(parent) {}

QObject *ChangePasswordCB::oUser() const
{
    return m_user.data();
}

void ChangePasswordCB::setOUser(QObject *user)
{
    m_user = qobject_cast<User *>(user);
    m_sUserId = m_user ? m_user->getUserId() : QString();
    m_sMemberId = m_user && Constants::B_ZORBEL_ENABLED ? m_user->getGroupId() : QString();
    emit userChanged();
}
