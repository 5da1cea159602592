#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/components/PopupCB.h"

class SecondFactorFormCB;

// The second-factor popup: the application object sets its fields before it opens, and it hosts
// the token form, or the cipher form when the vendor is the cipher vendor. The opener listens on
// the popup for the success event that the hosted form raises.
class SecondLevelAuthPopupCB : public PopupCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sUserId MEMBER sUserId NOTIFY fieldsChanged)
    Q_PROPERTY(QString sGroupId MEMBER sGroupId NOTIFY fieldsChanged)
    Q_PROPERTY(int iMode MEMBER iMode NOTIFY fieldsChanged)
    Q_PROPERTY(int iVenderId MEMBER iVenderId NOTIFY fieldsChanged)
    Q_PROPERTY(bool bSecondLevelAuthVisible MEMBER bSecondLevelAuthVisible NOTIFY fieldsChanged)
    Q_PROPERTY(bool bCipherLnkEnabled MEMBER bCipherLnkEnabled NOTIFY fieldsChanged)
    Q_PROPERTY(int iCipherValidity MEMBER iCipherValidity NOTIFY fieldsChanged)
    Q_PROPERTY(QString sCipherLoginMessage MEMBER sCipherLoginMessage NOTIFY fieldsChanged)

public:
    explicit SecondLevelAuthPopupCB(QQuickItem *parent = nullptr);

    // Hands a form written in C++ the popup's fields and close operation and places it in the
    // popup, as the layout does for its forms.
    void hostForm(SecondFactorFormCB &form);

    QString sUserId;
    QString sGroupId;
    int iMode = 0;
    int iVenderId = 0;
    bool bSecondLevelAuthVisible = true;
    bool bCipherLnkEnabled = true;
    int iCipherValidity = 0;
    QString sCipherLoginMessage;

signals:
    void fieldsChanged();
};
