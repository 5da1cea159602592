#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class SessionLink;
class TimerSource;

// What the token form and the cipher form share: the ids and purpose that the second-factor
// popup hands them, the close operation of that popup, the busy flag and the error line, the
// check of a passed reply and the success event of the purpose.
class SecondFactorFormCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the second-factor forms")
    Q_PROPERTY(QString UserId READ UserId WRITE setUserId NOTIFY UserIdChanged)
    Q_PROPERTY(QString GroupId READ GroupId WRITE setGroupId NOTIFY GroupIdChanged)
    Q_PROPERTY(int Mode READ Mode WRITE setMode NOTIFY ModeChanged)
    Q_PROPERTY(QJSValue closeCallback READ closeCallback WRITE setCloseCallback NOTIFY closeCallbackChanged)
    Q_PROPERTY(bool bBusyIndicator READ bBusyIndicator NOTIFY bBusyIndicatorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    explicit SecondFactorFormCB(QQuickItem *parent = nullptr);

    QString UserId() const { return m_sUserId; }
    void setUserId(const QString &value);
    QString GroupId() const { return m_sGroupId; }
    void setGroupId(const QString &value);
    int Mode() const { return m_iMode; }
    void setMode(int value);
    QJSValue closeCallback() const { return m_jsClose; }
    void setCloseCallback(const QJSValue &callback);
    // The C++ form of the close operation (the popup's closePopUp).
    void setCloseCallback(std::function<void()> callback);
    bool bBusyIndicator() const { return m_bBusy; }
    QString errorText() const { return m_sError; }

    // Where the requests go and whose session token is compared; the application's by default.
    void setSessionLink(SessionLink &link) { m_link = &link; }

    // The success event of each purpose: "18" login, "19" password change, "20" order, "21"
    // cancel order; empty for anything else.
    static QString successEventOf(int iMode);

    // Text of a refused typed value (a "|" or "=" that would break the request's fields).
    static const QString InvalidCharactersText;

signals:
    void UserIdChanged();
    void GroupIdChanged();
    void ModeChanged();
    void closeCallbackChanged();
    void bBusyIndicatorChanged();
    void errorTextChanged();

protected:
    SessionLink &link() const;
    TimerSource &timerSource() const;

    void setBusy(bool bBusy);
    void setErrorText(const QString &sText);

    // Callbacks that run only while the form is still open: a reply after Cancel is ignored.
    template <typename Form>
    std::function<void(const QString &)> replyWhileOpen(Form *form, void (Form::*handler)(const QString &))
    {
        return [self = QPointer<Form>(form), handler](const QString &sReply) {
            if (self && !self->isEnded())
                (self.data()->*handler)(sReply);
        };
    }
    template <typename Form>
    std::function<void()> failureWhileOpen(Form *form, void (Form::*handler)())
    {
        return [self = QPointer<Form>(form), handler]() {
            if (self && !self->isEnded())
                (self.data()->*handler)();
        };
    }
    bool isEnded() const { return m_bEnded; }

    // Sends one request built by `send`. A typed value refused for its characters shows
    // `sInvalidText` in the error line; any other failure to build or send ends like a failed
    // transport (`onFailure`). Either way the busy flag goes off.
    void sendRequest(const std::function<void()> &send, const QString &sInvalidText, const std::function<void()> &onFailure);

    // -101 and -100 at the start of a reply: the application's server-failure popup or its
    // session expiry. True when the reply was one of them.
    bool handledAsReplyCode(const QString &sReply);
    // Field 0 equals the logged-on user's session token; always true in mode 2.
    bool tokenCheckPasses(const QStringList &aFields) const;
    bool fieldIs(const QStringList &aFields, int i, QStringView sValue) const;
    // The mode's success event, raised on the form so that it bubbles to the popup's listeners,
    // then the popup's close.
    void passed();
    void callClose();
    // The application's logout: the logout request when a user is logged on, then a fresh login screen.
    void logout();

private:
    QString m_sUserId;
    QString m_sGroupId;
    int m_iMode = 0;
    QJSValue m_jsClose;
    std::function<void()> m_close;
    bool m_bBusy = false;
    bool m_bEnded = false;
    QString m_sError;
    SessionLink *m_link = nullptr;
};
