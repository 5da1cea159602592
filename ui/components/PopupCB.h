#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class PopupManager;

// The base of every modal popup: the logic item that a QML popup form has as its root. The
// application object opens it through its popup manager; closing removes it for good, since a
// closed popup is never reused. The QML side shows its modal Popup while `opened` holds and
// centres it on the application when `centred` is set.
class PopupCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PopupCB is the base of the popup forms")
    Q_PROPERTY(bool opened READ isOpen NOTIFY openedChanged)
    Q_PROPERTY(bool centred READ isCentred NOTIFY centredChanged)

public:
    explicit PopupCB(QQuickItem *parent = nullptr);
    ~PopupCB() override;

    // Opens the popup modally above the application, on top of every popup open before it.
    void open(PopupManager &manager, bool centred);
    // Removes the popup; nothing when it is not open. The object is released afterwards, so
    // callers keep it behind a QPointer.
    Q_INVOKABLE void closePopUp();

    // The form's sizes by screen density, applied when it opens centred; none by default.
    virtual void applyDensity(int dpi) { Q_UNUSED(dpi); }

    bool isOpen() const { return m_bOpen; }
    bool isCentred() const { return m_bCentred; }

signals:
    void openedChanged();
    void centredChanged();
    // Emitted once, after the popup left the display.
    void closed();

private:
    QPointer<PopupManager> m_manager;
    bool m_bOpen = false;
    bool m_bCentred = false;
};
