#pragma once

#include <QString>
#include <functional>

#include "ui/components/PopupCB.h"

class PopupManager;

// The Yes/No popup. Either button closes it first and then runs its own operation, if any.
class ConfirmationAlertsCB : public PopupCB
{
    Q_OBJECT
    QML_ELEMENT
    // Writable so that the form receives it as its required initial property.
    Q_PROPERTY(QString message READ message WRITE setMessageText NOTIFY messageChanged)
    Q_PROPERTY(QString yesCaption READ yesCaption NOTIFY messageChanged)
    Q_PROPERTY(QString noCaption READ noCaption NOTIFY messageChanged)

public:
    using Operation = std::function<void()>;

    explicit ConfirmationAlertsCB(QQuickItem *parent = nullptr);

    void setMessage(const QString &message, Operation onYes, Operation onNo, const QString &yesCaption = QString(),
                    const QString &noCaption = QString());

    // Opens a Yes/No popup of the form "ConfirmationAlerts" above the others.
    static ConfirmationAlertsCB *display(PopupManager &popups, const QString &message, Operation onYes = {},
                                         Operation onNo = {}, const QString &yesCaption = QString(),
                                         const QString &noCaption = QString());
    void setMessageText(const QString &message);
    Q_INVOKABLE void yesClicked();
    Q_INVOKABLE void noClicked();

    QString message() const { return m_sMessage; }
    QString yesCaption() const { return m_sYesCaption; }
    QString noCaption() const { return m_sNoCaption; }

signals:
    void messageChanged();

private:
    void closeAndRun(Operation operation);

    QString m_sMessage;
    QString m_sYesCaption = QStringLiteral("Yes");
    QString m_sNoCaption = QStringLiteral("No");
    Operation m_onYes;
    Operation m_onNo;
};
