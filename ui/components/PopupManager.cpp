#include "ui/components/PopupManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include "common/TraceCategories.h"
#include "common/Utilities.h"
#include "ui/components/PopupCB.h"
#include "ui/components/QmlForms.h"

void PopupManager::registerForm(const QString &sKind, std::function<PopupCB *()> creator)
{
    m_forms.insert(sKind, std::move(creator));
}

PopupCB *PopupManager::create(const QString &sKind, const QVariantMap &properties)
{
    bool bTried = false;
    PopupCB *popup = createFromQml(sKind, properties, bTried);
    if (!popup && !bTried) {
        const auto creator = m_forms.constFind(sKind);
        if (creator == m_forms.cend()) {
            fail(sKind, QStringLiteral("no form for popup ") + sKind);
            return nullptr;
        }
        popup = (*creator)();
        if (popup) {
            for (auto it = properties.cbegin(); it != properties.cend(); ++it)
                popup->setProperty(it.key().toUtf8().constData(), it.value());
        }
    }
    if (popup)
        popup->setParent(parent());
    return popup;
}

PopupCB *PopupManager::createFromQml(const QString &sKind, const QVariantMap &properties, bool &bTried)
{
    // The layer may be made by the window rather than by QML; the window then knows the engine.
    QObject *qmlOwner = m_layer;
    if (m_layer && !qmlContext(m_layer))
        qmlOwner = m_layer->window();
    QQmlContext *context = qmlOwner ? qmlContext(qmlOwner) : nullptr;
    const QUrl source = QmlForms::locate(sKind);
    if (!context || source.isEmpty())
        return nullptr;
    bTried = true;
    QQmlComponent component(context->engine(), source);
    // Made in steps rather than by createWithInitialProperties, which drops (and leaks) an object
    // whose required property is missing instead of handing it back to be deleted.
    QObject *object = component.beginCreate(context);
    if (object) {
        component.setInitialProperties(object, properties);
        component.completeCreate();
    }
    auto *popup = qobject_cast<PopupCB *>(object);
    // A property the form does not have is an error too, even when nothing required is missing.
    if (!popup || component.isError()) {
        delete object;
        fail(sKind, component.errorString().trimmed());
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::CppOwnership);
    return popup;
}

PopupCB *PopupManager::open(const QString &sKind, const QVariantMap &properties, PopupPlacement placement)
{
    PopupCB *popup = createPlaced(sKind, properties, placement);
    if (popup)
        show(popup, placement);
    return popup;
}

PopupCB *PopupManager::createPlaced(const QString &sKind, const QVariantMap &properties, PopupPlacement placement)
{
    if (placement.replacesEarlier) {
        if (QPointer<PopupCB> earlier = m_single.take(sKind))
            earlier->closePopUp();
    }
    PopupCB *popup = create(sKind, properties);
    if (popup && placement.replacesEarlier)
        m_single.insert(sKind, popup);
    return popup;
}

void PopupManager::show(PopupCB *popup, PopupPlacement placement)
{
    popup->open(*this, placement.centred);
    // Centring lays the popup out, and the form's own density rule applies there.
    if (placement.centred && m_dpi)
        popup->applyDensity(m_dpi());
}

void PopupManager::fail(const QString &sKind, const QString &sError)
{
    m_lastError = sKind + QLatin1String(": ") + sError;
    Utilities::writeTrace(lcUi(), QStringLiteral("PopupManager"), QStringLiteral("create"), m_lastError);
}

void PopupManager::add(PopupCB *popup)
{
    if (!popup || m_open.contains(popup))
        return;
    if (m_layer)
        popup->setParentItem(m_layer);
    m_open.append(popup);
    shieldBeneathNewest();
    emit countChanged();
}

void PopupManager::forget(PopupCB *popup)
{
    if (m_open.removeAll(popup) > 0) {
        shieldBeneathNewest();
        emit countChanged();
    }
}

void PopupManager::shieldBeneathNewest()
{
    PopupCB *newest = nullptr;
    for (auto it = m_open.crbegin(); it != m_open.crend() && !newest; ++it)
        newest = it->data();
    QList<QQuickItem *> beneath;
    if (newest && m_layer) {
        for (QQuickItem *item : m_layer->childItems()) {
            // The window's overlay draws the popups made with the toolkit's Popup, the newest one's too.
            if (item != newest && !item->inherits("QQuickOverlay"))
                beneath.append(item);
        }
    }
    m_shield.shieldOnly(beneath);
}

void PopupManager::closeAll()
{
    // Each close removes its entry, so always take the newest one left; a popup opened by a
    // close handler is closed as well.
    while (!m_open.isEmpty()) {
        QPointer<PopupCB> newest = m_open.takeLast();
        if (newest)
            newest->closePopUp();
    }
    shieldBeneathNewest();
    emit countChanged();
}

QList<PopupCB *> PopupManager::openPopups() const
{
    QList<PopupCB *> popups;
    for (const QPointer<PopupCB> &popup : m_open) {
        if (popup)
            popups.append(popup.data());
    }
    return popups;
}
