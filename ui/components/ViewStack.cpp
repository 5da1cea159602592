/*
 * Turns each stack operation into signals for the window. An operation changes the entry list
 * first, then show() resolves the view's name to a form and asks the window for it. The window
 * answers through setActiveView with the item it made, and there the old view is deactivated and
 * the new one activated. The background flag holds back these notifications while the application
 * is away.
 */
#include "ui/components/ViewStack.h"

#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/BaseViewCB.h"
#include "ui/components/QmlForms.h"

ViewStack::ViewStack(QObject *parent) : QObject(parent) {}

void ViewStack::setDefaultPushTransition(int crossFadeMs)
{
    m_iPushMs = crossFadeMs;
    emit transitionsChanged();
}

void ViewStack::setDefaultPopTransition(int crossFadeMs)
{
    m_iPopMs = crossFadeMs;
    emit transitionsChanged();
}

void ViewStack::pushView(const QString &sViewName, const QVariantMap &data)
{
    // The entry goes in before any signal, so a slot on depthChanged already reads the new depth
    // and name.
    m_entries.append(Entry{sViewName, data});
    emit depthChanged();
    show(m_entries.last(), PushTransition);
}

void ViewStack::replaceView(const QString &sViewName, const QVariantMap &data)
{
    // On an empty stack there is no last entry to overwrite, so this becomes a push and depth goes
    // from 0 to 1. Otherwise depth stays the same and depthChanged is not sent.
    if (m_entries.isEmpty()) {
        pushView(sViewName, data);
        return;
    }
    m_entries.last() = Entry{sViewName, data};
    show(m_entries.last(), ReplaceTransition);
}

void ViewStack::popView()
{
    if (m_entries.size() < 2)
        return; // the bottom view stays; there is nothing beneath it to show
    m_entries.removeLast();
    emit depthChanged();
    // The uncovered view gets the data it was pushed with: after pushing A and then B, a pop shows
    // A with A's stored properties.
    show(m_entries.last(), PopTransition);
}

void ViewStack::popAll()
{
    if (m_entries.isEmpty() && !m_activeView)
        return;
    m_entries.clear();
    emit depthChanged();
    // In the background the view was already deactivated by moveToBackground, so a second notice
    // is left out.
    if (!m_bBackground)
        deactivate(m_activeView);
    m_activeView.clear();
    emit activeViewChanged();
    emit clearViews();
}

QStringList ViewStack::viewNames() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names.append(entry.sName);
    return names;
}

QString ViewStack::activeViewName() const
{
    return m_entries.isEmpty() ? QString() : m_entries.last().sName;
}

QVariantMap ViewStack::activeViewData() const
{
    return m_entries.isEmpty() ? QVariantMap() : m_entries.last().data;
}

void ViewStack::setActiveView(QQuickItem *view)
{
    if (m_activeView == view)
        return;
    if (!m_bBackground)
        deactivate(m_activeView);
    m_activeView = view;
    emit activeViewChanged();
    if (!m_bBackground)
        activate(m_activeView);
}

void ViewStack::moveToBackground()
{
    if (m_bBackground)
        return;
    // The flag is set before the view is told, so a repeated call made from within the
    // notification stops at the check above.
    m_bBackground = true;
    deactivate(m_activeView);
}

void ViewStack::returnToForeground()
{
    if (!m_bBackground)
        return;
    m_bBackground = false;
    activate(m_activeView);
}

void ViewStack::activate(QQuickItem *view)
{
    // The cast gives null for a null item and for one that is not a BaseViewCB; both are passed
    // over without a notice.
    if (auto *base = qobject_cast<BaseViewCB *>(view))
        base->notifyActivated();
}

void ViewStack::deactivate(QQuickItem *view)
{
    if (auto *base = qobject_cast<BaseViewCB *>(view))
        base->notifyDeactivated();
}

void ViewStack::show(const Entry &entry, Operation operation)
{
    const QUrl source = QmlForms::locate(entry.sName);
    if (source.isEmpty())
        Utilities::writeTrace(lcUi(), QStringLiteral("ViewStack"), QStringLiteral("show"),
                              QStringLiteral("no form for view ") + entry.sName);
    emit showView(source, entry.data, operation);
}
