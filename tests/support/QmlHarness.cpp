/*
 * Builds QML objects for tests, finds them by name and feeds mouse events to a window. Both makers
 * end in one helper that turns a failed creation into a test failure, and lookups go through
 * objectNamed, which tries QObject children before visual children.
 */
#include "support/QmlHarness.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>

namespace standin {

namespace {

std::unique_ptr<QObject> create(QQmlComponent &component, const QVariantMap &initialProperties)
{
    // The caller owns what the component makes. ADD_FAILURE does not stop the test, so a null
    // pointer still reaches the caller.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(initialProperties));
    if (!object)
        ADD_FAILURE() << "could not make " << component.url().toString().toStdString() << ": "
                      << component.errorString().toStdString();
    return object;
}

} // namespace

std::unique_ptr<QObject> createQml(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &initialProperties,
                                   const QUrl &url)
{
    // Must precede setData, which compiles the text and resolves its imports against the engine's
    // paths.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(qml, url);
    return create(component, initialProperties);
}

std::unique_ptr<QObject> createQmlFile(QQmlEngine &engine, const QUrl &file, const QVariantMap &initialProperties)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, file);
    return create(component, initialProperties);
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        // Depth first: a child's name is tested before its subtree, and the root itself is never
        // matched.
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

QObject *objectNamed(QObject *root, const QString &name)
{
    QObject *found = root ? root->findChild<QObject *>(name) : nullptr;
    // A null root passes through the cast and itemNamed as null, ending in the failed expectation
    // below instead of a crash.
    if (!found)
        found = itemNamed(qobject_cast<QQuickItem *>(root), name);
    EXPECT_TRUE(found) << "no object named " << name.toStdString();
    return found;
}

QVariant propertyOf(QObject *root, const QString &name, const char *property)
{
    QObject *found = objectNamed(root, name);
    return found ? found->property(property) : QVariant();
}

QString scrollerOf(QQuickItem *list)
{
    // The attached property's name is resolved through the imports of the list's own QML context.
    auto *bar = QQmlProperty(list, QStringLiteral("ScrollBar.vertical"), qmlContext(list)).read().value<QObject *>();
    return bar ? (bar->objectName().isEmpty() ? QStringLiteral("other") : bar->objectName()) : QStringLiteral("none");
}

void sendMouse(QQuickWindow &window, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// The engine and window are declared before m_layer, so they outlive it. setParentItem sets only
// the visual parent; the unique_ptr keeps ownership.
PopupLayer::PopupLayer()
    : m_layer(createQml<QQuickItem>(engine, "import QtQuick\nItem { width: 360; height: 640 }", {},
                                    QUrl(QStringLiteral("qrc:/test/Layer.qml"))))
{
    // The forms' Popup opens in a window.
    if (m_layer)
        m_layer->setParentItem(window.contentItem());
}

} // namespace standin
