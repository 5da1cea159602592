#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/login/SecondFactorFormCB.h"

// The token form of the second factor: one password, token or PTN, or in the synchronise mode
// two consecutive tokens with which the server resynchronises the user's token.
class SecondLevelAuthGCB : public SecondFactorFormCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int VendorId READ VendorId WRITE setVendorId NOTIFY VendorIdChanged)
    Q_PROPERTY(bool synchronizeVisible READ synchronizeVisible NOTIFY synchronizeVisibleChanged)
    Q_PROPERTY(QString synchronizeCaption READ synchronizeCaption NOTIFY synchronizeVisibleChanged)
    Q_PROPERTY(int iPTNLength READ iPTNLength CONSTANT)
    Q_PROPERTY(QString token1 READ token1 WRITE setToken1 NOTIFY token1Changed)
    Q_PROPERTY(QString token2 READ token2 WRITE setToken2 NOTIFY token2Changed)
    Q_PROPERTY(QQuickItem *txtToken1 MEMBER m_txtToken1)
    Q_PROPERTY(QQuickItem *txtToken2 MEMBER m_txtToken2)

public:
    explicit SecondLevelAuthGCB(QQuickItem *parent = nullptr);

    // Held for the layout; the logic never reads it.
    int VendorId() const { return m_iVendorId; }
    void setVendorId(int value);
    bool synchronizeVisible() const { return m_bSynchronize; }
    QString synchronizeCaption() const;
    int iPTNLength() const { return m_iPTNLength; }
    QString token1() const { return m_sToken1; }
    void setToken1(const QString &value);
    QString token2() const { return m_sToken2; }
    void setToken2(const QString &value);

    Q_INVOKABLE void btnSubmit_clickHandler();
    Q_INVOKABLE void btnSynchronize_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();
    // Shows the first missing entry and answers false, or answers true. Inputs are not trimmed.
    bool validateToken();
    void AuthenticateUser();
    void successCallbackAuthStatus(const QString &sReply);
    void failCallbackAuthStatus();

signals:
    void VendorIdChanged();
    void synchronizeVisibleChanged();
    void token1Changed();
    void token2Changed();

private:
    int m_iVendorId = 0;
    bool m_bSynchronize = false;
    int m_iPTNLength;
    QString m_sToken1;
    QString m_sToken2;
    QPointer<QQuickItem> m_txtToken1;
    QPointer<QQuickItem> m_txtToken2;
};
