#pragma once

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// What the tests of QML layouts share: making a component, finding its items, the rows its lists
// show, mouse events as the platform delivers them, and a popup layer in a window.
namespace standin {

// An object made from QML text, with the module's types importable; a failure to make it (or an
// object of another type than T) fails the test with the component's errors and gives nullptr.
// `url` names the text in those errors and resolves its relative imports.
std::unique_ptr<QObject> createQml(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &initialProperties = {},
                                   const QUrl &url = QUrl(QStringLiteral("qrc:/test/Scene.qml")));
// The same from a file of the module, e.g. QmlForms::locate("IndexInfo").
std::unique_ptr<QObject> createQmlFile(QQmlEngine &engine, const QUrl &file, const QVariantMap &initialProperties = {});

template <class T>
std::unique_ptr<T> as(std::unique_ptr<QObject> object)
{
    T *typed = qobject_cast<T *>(object.get());
    if (!typed) {
        if (object)
            ADD_FAILURE() << "made a " << object->metaObject()->className() << ", not a " << T::staticMetaObject.className();
        return nullptr;
    }
    object.release();
    return std::unique_ptr<T>(typed);
}

template <class T>
std::unique_ptr<T> createQml(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &initialProperties = {},
                             const QUrl &url = QUrl(QStringLiteral("qrc:/test/Scene.qml")))
{
    return as<T>(createQml(engine, qml, initialProperties, url));
}

template <class T>
std::unique_ptr<T> createQmlFile(QQmlEngine &engine, const QUrl &file, const QVariantMap &initialProperties = {})
{
    return as<T>(createQmlFile(engine, file, initialProperties));
}

// The first item of the name in the item tree below root, or nullptr. The items a repeater or a
// list makes hang there, not among the QObject children.
QQuickItem *itemNamed(QQuickItem *root, const QString &name);
// The object of the name among root's QObject children, else in its item tree; a missing one
// fails the test and gives nullptr.
QObject *objectNamed(QObject *root, const QString &name);
// A property of that object, invalid when it is missing.
QVariant propertyOf(QObject *root, const QString &name, const char *property);
inline QString textOf(QObject *root, const QString &name, const char *property = "text")
{
    return propertyOf(root, name, property).toString();
}

// The delegates of type Row that a list shows, top to bottom: the visible ones in its item tree,
// without looking inside a found one.
template <class Row>
QList<Row *> rowsOf(QQuickItem *list)
{
    QList<Row *> found;
    QList<QQuickItem *> pending = list ? list->childItems() : QList<QQuickItem *>();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (auto *row = qobject_cast<Row *>(item)) {
            if (row->isVisible())
                found.append(row);
        } else {
            pending.append(item->childItems());
        }
    }
    std::stable_sort(found.begin(), found.end(), [](Row *a, Row *b) { return a->y() < b->y(); });
    return found;
}
// The delegate of type Row that shows the list's row `index`, or nullptr while none does.
template <class Row>
Row *rowAt(QQuickItem *list, int index)
{
    QList<QQuickItem *> pending = list ? list->childItems() : QList<QQuickItem *>();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        auto *row = qobject_cast<Row *>(item);
        if (row && row->property("index").toInt() == index)
            return row;
        pending.append(item->childItems());
    }
    return nullptr;
}

// The object name of the list's vertical scroll bar: "none" without one, "other" for one without
// a name.
QString scrollerOf(QQuickItem *list);

// A left-button mouse event straight to the window at a point of its scene, as the platform
// delivers it: the button is held from the press until the release.
void sendMouse(QQuickWindow &window, QEvent::Type type, QPointF at);
inline void press(QQuickWindow &window, QPointF at)
{
    sendMouse(window, QEvent::MouseButtonPress, at);
}
inline void move(QQuickWindow &window, QPointF at)
{
    sendMouse(window, QEvent::MouseMove, at);
}
inline void release(QQuickWindow &window, QPointF at)
{
    sendMouse(window, QEvent::MouseButtonRelease, at);
}

// A popup layer made by QML (an item of 360 by 640 in a window), so that what opens popups on it
// makes the module's real forms, in the layer's engine, in a window.
class PopupLayer
{
public:
    PopupLayer();
    Q_DISABLE_COPY_MOVE(PopupLayer)

    // nullptr when the layer could not be made (the test has failed then).
    QQuickItem *item() const { return m_layer.get(); }

    QQmlEngine engine;
    QQuickWindow window;

private:
    std::unique_ptr<QQuickItem> m_layer;
};

} // namespace standin
