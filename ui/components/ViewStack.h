#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The application's stack of full-screen views. Only the top view is alive: the window's
// StackView holds one item at a time, and a view that comes back to the top by a pop is
// created anew, with an empty form and fresh subscriptions. This class keeps the order of the
// views and tells the window which view to show with which transition.
class ViewStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application object owns the view stack")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(int pushTransitionDuration READ pushTransitionDuration NOTIFY transitionsChanged)
    Q_PROPERTY(int popTransitionDuration READ popTransitionDuration NOTIFY transitionsChanged)
    Q_PROPERTY(QQuickItem *activeView READ activeView NOTIFY activeViewChanged)

public:
    // How the window moves to the next view; the values of StackView's operations.
    enum Operation
    {
        Immediate = 0,
        PushTransition = 1,
        ReplaceTransition = 2,
        PopTransition = 3
    };
    Q_ENUM(Operation)

    explicit ViewStack(QObject *parent = nullptr);

    // Cross-fade durations in milliseconds; 0 shows the next view at once.
    void setDefaultPushTransition(int crossFadeMs);
    void setDefaultPopTransition(int crossFadeMs);
    int pushTransitionDuration() const { return m_iPushMs; }
    int popTransitionDuration() const { return m_iPopMs; }

    // Views by their class name ("Login", "RegisterSetting", ...), with the properties the new
    // view is given.
    void pushView(const QString &sViewName, const QVariantMap &data = {});
    void replaceView(const QString &sViewName, const QVariantMap &data = {});
    void popView();
    void popAll();

    int depth() const { return int(m_entries.size()); }
    QStringList viewNames() const;
    QString activeViewName() const;
    // The properties the top view was given.
    QVariantMap activeViewData() const;
    QQuickItem *activeView() const { return m_activeView; }

    // The window reports the item it created for the top view. The view it replaces is
    // deactivated, the new one activated (unless the application is in the background).
    Q_INVOKABLE void setActiveView(QQuickItem *view);

    // The application went to the background (suspended, hidden, its window minimised) or came
    // back: the top view is deactivated or activated. Repeated reports of one state do nothing.
    void moveToBackground();
    void returnToForeground();
    bool isInBackground() const { return m_bBackground; }

signals:
    void depthChanged();
    void transitionsChanged();
    void activeViewChanged();
    // The window shows this view in place of the one it holds.
    void showView(const QUrl &source, const QVariantMap &properties, int operation);
    // The window drops the view it holds.
    void clearViews();

private:
    struct Entry
    {
        QString sName;
        QVariantMap data;
    };
    void show(const Entry &entry, Operation operation);

    static void activate(QQuickItem *view);
    static void deactivate(QQuickItem *view);

    QList<Entry> m_entries;
    bool m_bBackground = false;
    int m_iPushMs = 0;
    int m_iPopMs = 0;
    QPointer<QQuickItem> m_activeView;
};
