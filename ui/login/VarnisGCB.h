#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/login/SecondFactorFormCB.h"

class ShellTimer;

// The cipher form of the second factor: the 2FA password that the broker sent, a Regenerate that
// has a new one sent, with an optional cooling period and its countdown, and the cipher status of
// the login shown when the form opens.
class VarnisGCB : public SecondFactorFormCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool IsCipherLnkEnabled READ IsCipherLnkEnabled WRITE setIsCipherLnkEnabled NOTIFY IsCipherLnkEnabledChanged)
    Q_PROPERTY(int ClipherValidity READ ClipherValidity WRITE setClipherValidity NOTIFY ClipherValidityChanged)
    Q_PROPERTY(
        QString CipherLoginMessage READ CipherLoginMessage WRITE setCipherLoginMessage NOTIFY CipherLoginMessageChanged)
    Q_PROPERTY(QString cipher READ cipher WRITE setCipher NOTIFY cipherChanged)
    Q_PROPERTY(QString matrixText READ matrixText NOTIFY matrixTextChanged)
    Q_PROPERTY(bool bRegenerate READ bRegenerate NOTIFY regenerateChanged)
    Q_PROPERTY(bool bRegenerateBtnEnabled READ bRegenerateBtnEnabled NOTIFY regenerateChanged)
    Q_PROPERTY(bool bTimerIsVisible READ bTimerIsVisible NOTIFY timerChanged)
    Q_PROPERTY(QString sTImerValue READ sTImerValue NOTIFY timerChanged)

public:
    explicit VarnisGCB(QQuickItem *parent = nullptr);

    bool IsCipherLnkEnabled() const { return m_bCipherLnkEnabled; }
    void setIsCipherLnkEnabled(bool value);
    int ClipherValidity() const { return m_iValidity; }
    void setClipherValidity(int value);
    QString CipherLoginMessage() const { return m_sLoginMessage; }
    void setCipherLoginMessage(const QString &value);
    QString cipher() const { return m_sCipher; }
    void setCipher(const QString &value);
    QString matrixText() const { return m_sMatrix; }
    bool bRegenerate() const { return m_bRegenerate; }
    bool bRegenerateBtnEnabled() const { return m_bRegenerateEnabled; }
    bool bTimerIsVisible() const { return m_bTimerVisible; }
    QString sTImerValue() const { return m_sTimerValue; }

    // Reads the cooling-period settings and the cipher login message; runs when the form's
    // creation completes, after the popup has set its properties.
    void createCompleteHandler();

    Q_INVOKABLE void btnAuthenticate_ClickHandler();
    Q_INVOKABLE void btnRegenerate_ClickHandler();
    Q_INVOKABLE void btnCancel_ClickHandler();
    bool validateToken();
    void AuthenticateUser();
    void successCallbackAuthStatus(const QString &sReply);
    void failCallbackAuthStatus();
    void successCallbackRegenStatus(const QString &sReply);
    void failCallbackRegenStatus();

    // The countdown.
    void resetTimer();
    void setTimerValue();
    void updateRegenerateTimer();
    void timerComplete();

    // The marker in front of the form's own error texts.
    static const QString Marker;

signals:
    void IsCipherLnkEnabledChanged();
    void ClipherValidityChanged();
    void CipherLoginMessageChanged();
    void cipherChanged();
    void matrixTextChanged();
    void regenerateChanged();
    void timerChanged();

protected:
    void componentComplete() override;

private:
    bool regenerateOffered() const;
    void setMatrixText(const QString &sText);
    void setRegenerate(bool bShown, bool bEnabled);
    void onTick();

    bool m_bCipherLnkEnabled = false;
    int m_iValidity = 0;
    QString m_sLoginMessage;
    QString m_sCipher;
    QString m_sMatrix;
    bool m_bRegenerate = false;
    bool m_bRegenerateEnabled = true;
    bool m_bTimerVisible = false;
    QString m_sTimerValue;

    int nCoolingSeconds = 0;
    bool m_bCoolingOn = false;
    bool m_bCountdownVisible = false;
    QPointer<ShellTimer> timerRegenerate;
    int m_iTicks = 0;
    int m_iHours = 0;
    int m_iMinutes = 0;
    int m_iSeconds = 0;
};
