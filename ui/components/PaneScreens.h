#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>

#include <functional>

// Makes the screens that the market-watch screen shows in its panes: a module QML file found by
// its class name, created with its initial properties inside a container whose whole area it
// fills. A screen whose file is missing or fails to load is no screen (null).
class PaneScreens
{
public:
    using Factory = std::function<QQuickItem *(const QString &sName, QQuickItem *container, const QVariantMap &properties)>;

    // The container's engine creates the screen; tests set their own factory.
    void setFactory(Factory factory) { m_factory = std::move(factory); }
    QQuickItem *create(const QString &sName, QQuickItem *container, const QVariantMap &properties = {}) const;

    // The module's QML file of the name, created in the container's QML context.
    static QQuickItem *fromModule(const QString &sName, QQuickItem *container, const QVariantMap &properties);

    // The class name a screen was created under.
    static QString nameOf(const QObject *screen);

private:
    Factory m_factory = &fromModule;
};
