/*
 * Obtains a screen from the factory and fits it into its container; fromModule is the factory that
 * loads it from a QML file. create also stores the name on the screen as a dynamic property, which
 * nameOf reads back.
 */
#include "ui/components/PaneScreens.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/QmlForms.h"

namespace {
const char kScreenName[] = "paneScreenName";
}

QQuickItem *PaneScreens::create(const QString &sName, QQuickItem *container, const QVariantMap &properties) const
{
    if (!container || !m_factory)
        return nullptr;
    QQuickItem *screen = m_factory(sName, container, properties);
    if (!screen)
        return nullptr;
    screen->setProperty(kScreenName, sName);
    // The object parent makes the container delete the screen; the parent item below makes it
    // appear there.
    screen->setParent(container);
    screen->setParentItem(container);
    QQmlProperty(screen, QStringLiteral("anchors.fill")).write(QVariant::fromValue(container));
    // A fallback for a screen that still has no area after the anchors were written.
    if (screen->width() <= 0 || screen->height() <= 0)
        screen->setSize(container->size());
    return screen;
}

QQuickItem *PaneScreens::fromModule(const QString &sName, QQuickItem *container, const QVariantMap &properties)
{
    const QUrl source = QmlForms::locate(sName);
    QQmlEngine *engine = qmlEngine(container);
    if (source.isEmpty() || !engine) {
        Utilities::writeDebugTrace(lcUi(), QStringLiteral("PaneScreens"), QStringLiteral("fromModule"),
                                   QStringLiteral("no screen ") + sName);
        return nullptr;
    }
    QQmlComponent component(engine, source);
    QObject *object = component.createWithInitialProperties(properties, qmlContext(container));
    auto *screen = qobject_cast<QQuickItem *>(object);
    if (!screen) {
        Utilities::writeTrace(lcUi(), QStringLiteral("PaneScreens"), QStringLiteral("fromModule"),
                              sName + QStringLiteral(": ") + component.errorString());
        // The file may have loaded with a root that is no QQuickItem; that object is deleted here,
        // and deleting null does nothing.
        delete object;
        return nullptr;
    }
    // Keeps QML's garbage collector from deleting the screen, whose lifetime its C++ parent
    // decides.
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
    return screen;
}

QString PaneScreens::nameOf(const QObject *screen)
{
    // Empty for null and for an object that create did not name.
    return screen ? screen->property(kScreenName).toString() : QString();
}
