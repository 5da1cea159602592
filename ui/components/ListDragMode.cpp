/*
 * Puts a list into drag mode and takes it out again, by switching its interactive property and
 * swapping its vertical scroller. begin also filters the window's events; the release that
 * eventFilter sees there calls restoreTouchMode, which gives the old scroller back after a later
 * frame. m_scrollerSwapped records whether a scroller has to be written back, so restoreScroller
 * can also run when no swap took place.
 */
#include "ui/components/ListDragMode.h"

#include <QEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/QmlForms.h"

namespace {

// The list's vertical scroller, an attached property that only the list's own QML context names.
QQmlProperty verticalScroller(QQuickItem *list)
{
    return QQmlProperty(list, QStringLiteral("ScrollBar.vertical"), qmlContext(list));
}

} // namespace

ListDragMode::ListDragMode(QQuickItem *row) : m_row(row) {}

ListDragMode::~ListDragMode()
{
    stopReleaseListening();
    if (m_active) {
        // The list may be gone before this object; its QPointer is then null and there is nothing
        // to undo on it.
        if (m_list)
            m_list->setProperty("interactive", true);
        restoreScroller();
    }
}

QUrl ListDragMode::dragModeScrollerSkin()
{
    return QmlForms::locate(QStringLiteral("NoScrollBarScrollerSkin"));
}

void ListDragMode::begin(QQuickItem *list)
{
    if (m_active)
        return;
    // Set before the signal, so a handler already reads isActive as true and a nested begin
    // returns at once.
    m_active = true;
    m_list = list;
    emit activeChanged();
    if (m_list) {
        m_list->setProperty("interactive", false);
        swapScroller();
    }
    // The release may come anywhere in the window, also outside the list.
    if (QQuickWindow *w = m_row ? m_row->window() : nullptr) {
        m_releaseWindow = w;
        w->installEventFilter(this);
    }
}

void ListDragMode::swapScroller()
{
    QQmlProperty scroller = verticalScroller(m_list);
    QQmlEngine *engine = qmlEngine(m_list);
    // Without such a property or an engine the bars stay as they are, and the drag mode only stops
    // the flicking.
    if (!scroller.isValid() || !engine)
        return;
    QQmlComponent component(engine, dragModeScrollerSkin());
    QObject *replacement = component.create(qmlContext(m_list));
    if (!replacement) {
        Utilities::writeTrace(lcUi(), QStringLiteral("ListDragMode"), QStringLiteral("swapScroller"),
                              component.errorString());
        return;
    }
    // create leaves the new object to its caller; with the list as parent it cannot outlive the
    // list.
    replacement->setParent(m_list);
    // The old scroller has to be read before the write below replaces it.
    m_initialScrollerSkin = scroller.read().value<QObject *>();
    m_dragScroller = replacement;
    m_scrollerSwapped = scroller.write(QVariant::fromValue(replacement));
}

void ListDragMode::restoreScroller()
{
    // If the former scroller has been destroyed meanwhile, this writes a null object.
    if (m_scrollerSwapped && m_list)
        verticalScroller(m_list).write(QVariant::fromValue(m_initialScrollerSkin.data()));
    m_scrollerSwapped = false;
    if (m_dragScroller)
        m_dragScroller->deleteLater();
    m_dragScroller = nullptr;
    m_initialScrollerSkin = nullptr;
}

void ListDragMode::restoreTouchMode()
{
    if (!m_active)
        return;
    stopReleaseListening();
    m_active = false;
    emit activeChanged();
    if (m_list)
        m_list->setProperty("interactive", true);
    // The scroller comes back once the list has drawn itself in touch mode again.
    QQuickWindow *w = m_row ? m_row->window() : nullptr;
    if (!w) {
        restoreScroller();
        return;
    }
    // The handler needs its own connection to end it after one frame, and the handle exists only
    // once connect returns; the shared pointer lets the lambda hold it beforehand.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(w, &QQuickWindow::frameSwapped, this, [this, connection] {
        disconnect(*connection);
        restoreScroller();
    });
    // An idle window draws nothing, so a frame is requested; otherwise frameSwapped could be long
    // in coming.
    w->update();
}

void ListDragMode::stopReleaseListening()
{
    if (m_releaseWindow)
        m_releaseWindow->removeEventFilter(this);
    m_releaseWindow = nullptr;
}

bool ListDragMode::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (watched == m_releaseWindow)
            restoreTouchMode();
        break;
    default:
        break;
    }
    // The base filter returns false, so the release still reaches the item it was meant for.
    return QObject::eventFilter(watched, event);
}
