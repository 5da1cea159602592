#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "ui/components/PopupCB.h"

class PopupManager;
class TimerSource;

// The message popup: a text and one OK button. OK closes the popup first and then runs the
// callback, with the component when one was given, so that a callback may open a new popup.
class AlertsCB : public PopupCB
{
    Q_OBJECT
    QML_ELEMENT
    // Writable so that the form receives it as its required initial property.
    Q_PROPERTY(QString message READ message WRITE setMessageText NOTIFY messageChanged)
    Q_PROPERTY(QString okCaption READ okCaption NOTIFY okCaptionChanged)
    Q_PROPERTY(int okButtonHeight READ okButtonHeight WRITE setOkButtonHeight NOTIFY okButtonHeightChanged)
    Q_PROPERTY(int messageType READ messageType NOTIFY messageChanged)

public:
    // Callers pass a type; every type looks and behaves the same.
    static constexpr int ALERTYPE_INFO = 1;
    static constexpr int ALERTYPE_WARNING = 2;
    static constexpr int ALERTYPE_ERROR = 3;

    // Called with the component given to setMessage, or with null when there is none.
    using Callback = std::function<void(QObject *component)>;

    explicit AlertsCB(QQuickItem *parent = nullptr);

    void setMessage(const QString &message, int type, Callback callback = {}, QObject *component = nullptr,
                    const QString &okCaption = QString());

    // Opens a message popup of the form "Alerts" above the others.
    static AlertsCB *display(PopupManager &popups, const QString &message, int type, Callback callback = {},
                             QObject *component = nullptr, const QString &okCaption = QString());
    // Opens a warning that closes itself after `timeoutMs` unless OK closed it first.
    static AlertsCB *displayTriggered(PopupManager &popups, TimerSource &timers, const QString &text, int timeoutMs);

    Q_INVOKABLE void okClicked();

    // OK button height by screen density, the limits inclusive.
    static int okButtonHeightForDpi(int dpi);
    // Applies the density rule; the form calls it when it is first laid out.
    Q_INVOKABLE void applyDensity(int dpi) override;

    QString message() const { return m_sMessage; }
    void setMessageText(const QString &message);
    QString okCaption() const { return m_sOkCaption; }
    int okButtonHeight() const { return m_iOkButtonHeight; }
    void setOkButtonHeight(int height);
    int messageType() const { return m_iType; }
    bool hasCallback() const { return bool(m_callback); }
    QObject *component() const { return m_component; }

signals:
    void messageChanged();
    void okCaptionChanged();
    void okButtonHeightChanged();

private:
    QString m_sMessage;
    QString m_sOkCaption = QStringLiteral("OK");
    int m_iOkButtonHeight = 55;
    int m_iType = ALERTYPE_INFO;
    Callback m_callback;
    QPointer<QObject> m_component;
};
