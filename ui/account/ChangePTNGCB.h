#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "ui/components/FormCloseCallback.h"

class SessionLink;

// The PTN change of a logged-in user, inside its popup: three entries checked exactly as typed,
// the change request -35, and the answer in a message popup; a success closes the form.
class ChangePTNGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sPTN MEMBER m_sPTN NOTIFY inputsChanged)
    Q_PROPERTY(QString sNewPTN MEMBER m_sNewPTN NOTIFY inputsChanged)
    Q_PROPERTY(QString sConfirmPTN MEMBER m_sConfirmPTN NOTIFY inputsChanged)
    Q_PROPERTY(bool bBusyIndicator READ busy NOTIFY busyChanged)
    Q_PROPERTY(int nHeadingHeight READ headingHeight NOTIFY metricsChanged)
    Q_PROPERTY(int iPTNLength READ ptnLength NOTIFY metricsChanged)
    Q_PROPERTY(QJSValue closeCallback READ closeCallbackFunction WRITE setCloseCallback NOTIFY closeCallbackChanged)
    Q_PROPERTY(QQuickItem *txtPTN MEMBER m_txtPTN)
    Q_PROPERTY(QQuickItem *txtNewPTN MEMBER m_txtNewPTN)
    Q_PROPERTY(QQuickItem *txtConfirmPTN MEMBER m_txtConfirmPTN)
    Q_PROPERTY(QString sFocusedInput READ focusedInput NOTIFY focusedInputChanged)

public:
    explicit ChangePTNGCB(QQuickItem *parent = nullptr);

    void setSessionLink(SessionLink &oLink) { m_link = &oLink; }
    void setCloseCallback(std::function<void()> operation) { m_closeCallback.set(std::move(operation)); }
    void setCloseCallback(const QJSValue &function);
    const QJSValue &closeCallbackFunction() const { return m_closeCallback.function(); }

    // Opening: the heading height and the PTN length limit.
    void creationCompleteHandler();

    Q_INVOKABLE void btnSubmit_clickHandler();
    Q_INVOKABLE void btnCancel_clickHandler();
    // True when the entries pass; otherwise the failure's popup is shown.
    bool validatePTN();
    void setPTN();

    bool busy() const { return m_bBusy; }
    int headingHeight() const { return m_nHeadingHeight; }
    int ptnLength() const { return m_iPTNLength; }
    QString focusedInput() const { return m_sFocusedInput; }

signals:
    void inputsChanged();
    void busyChanged();
    void metricsChanged();
    void closeCallbackChanged();
    void focusedInputChanged();

protected:
    void componentComplete() override;

private:
    enum class Input
    {
        None,
        PTN,
        NewPTN,
        ConfirmPTN
    };
    void showRefusal(const QString &sMessage, Input input);
    void successCallbackAuthStatus(const QString &sReply);
    void failCallbackAuthStatus();
    void setBusy(bool bBusy);
    SessionLink &link() const;

    SessionLink *m_link = nullptr;
    QString m_sPTN, m_sNewPTN, m_sConfirmPTN;
    bool m_bBusy = false;
    int m_nHeadingHeight = 0;
    int m_iPTNLength = 0;
    QString m_sFocusedInput;
    FormCloseCallback m_closeCallback;
    QPointer<QQuickItem> m_txtPTN, m_txtNewPTN, m_txtConfirmPTN;
};
