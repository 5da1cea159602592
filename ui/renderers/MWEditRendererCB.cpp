#include "ui/renderers/MWEditRendererCB.h"

#include <QEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>

#include <memory>

#include "common/CustomEvent.h"
#include "common/EventTarget.h"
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

MWEditRendererCB::MWEditRendererCB(QQuickItem *parent) : QQuickItem(parent) {}

MWEditRendererCB::~MWEditRendererCB()
{
    stopReleaseListening();
    disconnect(m_reorderConnection);
    if (m_dragMode) {
        if (m_list)
            m_list->setProperty("interactive", true);
        restoreScroller();
    }
}

QUrl MWEditRendererCB::dragModeScrollerSkin()
{
    return QmlForms::locate(QStringLiteral("NoScrollBarScrollerSkin"));
}

void MWEditRendererCB::setRow(MWRObject *value)
{
    if (value == m_row)
        return;
    disconnect(m_reorderConnection);
    m_row = value;
    if (m_row)
        m_reorderConnection = connect(m_row, &MWRObject::bReorderScripsVisibleChanged, this,
                                      &MWEditRendererCB::dragEnabledChanged);
    emit rowChanged();
    emit dragEnabledChanged();
}

void MWEditRendererCB::setList(QQuickItem *value)
{
    if (value == m_list)
        return;
    m_list = value;
    emit listChanged();
}

void MWEditRendererCB::setLook(const QString &value)
{
    if (value == m_sLook)
        return;
    m_sLook = value;
    emit lookChanged();
}

void MWEditRendererCB::imgDeleteItem_clickHandler()
{
    CustomEvent event(CustomEvent::DELETE_SCRIP_MW);
    event.oData = QVariant::fromValue<QObject *>(m_row.data());
    EventTarget::dispatchEvent(this, event);
}

void MWEditRendererCB::handleDragRegionMouseDown()
{
    if (!isDragEnabled() || m_dragMode)
        return;
    m_dragMode = true;
    emit dragModeChanged();
    if (m_list) {
        m_list->setProperty("interactive", false);
        swapScroller();
    }
    // The release may come anywhere in the window, also outside the list.
    if (QQuickWindow *w = window()) {
        m_releaseWindow = w;
        w->installEventFilter(this);
    }
}

void MWEditRendererCB::swapScroller()
{
    QQmlProperty scroller = verticalScroller(m_list);
    QQmlEngine *engine = qmlEngine(m_list);
    if (!scroller.isValid() || !engine)
        return;
    QQmlComponent component(engine, dragModeScrollerSkin());
    QObject *replacement = component.create(qmlContext(m_list));
    if (!replacement) {
        Utilities::writeTrace(lcUi(), QStringLiteral("MWEditRendererCB"), QStringLiteral("swapScroller"),
                              component.errorString());
        return;
    }
    replacement->setParent(m_list);
    m_initialScrollerSkin = scroller.read().value<QObject *>();
    m_dragScroller = replacement;
    m_scrollerSwapped = scroller.write(QVariant::fromValue(replacement));
}

void MWEditRendererCB::restoreScroller()
{
    if (m_scrollerSwapped && m_list)
        verticalScroller(m_list).write(QVariant::fromValue(m_initialScrollerSkin.data()));
    m_scrollerSwapped = false;
    if (m_dragScroller)
        m_dragScroller->deleteLater();
    m_dragScroller = nullptr;
    m_initialScrollerSkin = nullptr;
}

void MWEditRendererCB::restoreTouchMode()
{
    if (!m_dragMode)
        return;
    stopReleaseListening();
    m_dragMode = false;
    emit dragModeChanged();
    if (m_list)
        m_list->setProperty("interactive", true);
    // The scroller comes back once the list has drawn itself in touch mode again.
    QQuickWindow *w = window();
    if (!w) {
        restoreScroller();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(w, &QQuickWindow::frameSwapped, this, [this, connection] {
        disconnect(*connection);
        restoreScroller();
    });
    w->update();
}

void MWEditRendererCB::stopReleaseListening()
{
    if (m_releaseWindow)
        m_releaseWindow->removeEventFilter(this);
    m_releaseWindow = nullptr;
}

bool MWEditRendererCB::eventFilter(QObject *watched, QEvent *event)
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
    return QQuickItem::eventFilter(watched, event);
}
