/*
 * Runs one row of the profile list: it mirrors the profile's name and default mark and asks for
 * confirmation before a delete or a new default. A click first resets the rows of the list, then
 * opens this row's confirmation; OK closes it and raises an event on the stage with the profile,
 * Cancel just closes it. The row never changes the profile itself.
 */
#include "ui/profiles/PrListRendererCB.h"

#include <QList>

#include "app/TavixCB.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"

PrListRendererCB::PrListRendererCB(QQuickItem *parent) : QQuickItem(parent) {}

PrListRendererCB::~PrListRendererCB()
{
    // Cut here, while the row is still whole, so that no profile signal reaches it during the rest
    // of its destruction.
    for (const QMetaObject::Connection &connection : m_profileConnections)
        disconnect(connection);
}

void PrListRendererCB::setProfile(Profile *value)
{
    if (value == m_profile)
        return;
    // The old profile must be let go first, or its changes would go on refreshing a row that shows
    // another.
    for (const QMetaObject::Connection &connection : m_profileConnections)
        disconnect(connection);
    m_profileConnections.clear();
    m_profile = value;
    if (m_profile) {
        m_profileConnections.append(
            connect(m_profile, &Profile::sProfileNameChanged, this, &PrListRendererCB::profileFieldsChanged));
        m_profileConnections.append(
            connect(m_profile, &Profile::bDefaultChanged, this, &PrListRendererCB::profileFieldsChanged));
    }
    emit profileChanged();
    emit profileFieldsChanged();
    // The radio button is a state of its own, not bound to the mark, so it is set by hand for the
    // new profile; a null profile turns it off.
    setRBtnDefaultProfile(isDefault());
}

void PrListRendererCB::setList(QQuickItem *value)
{
    if (value == m_list)
        return;
    m_list = value;
    emit listChanged();
}

void PrListRendererCB::setRBtnDefaultProfile(bool value)
{
    if (value == m_rBtnDefaultProfile)
        return;
    m_rBtnDefaultProfile = value;
    emit rBtnDefaultProfileChanged();
}

void PrListRendererCB::setConfirmDefault(bool value)
{
    if (value == m_bConfirmDefault)
        return;
    m_bConfirmDefault = value;
    emit bConfirmDefaultChanged();
}

void PrListRendererCB::setConfirmDelete(bool value)
{
    if (value == m_bConfirmDelete)
        return;
    m_bConfirmDelete = value;
    emit bConfirmDeleteChanged();
}

void PrListRendererCB::resetRow()
{
    setConfirmDefault(false);
    setConfirmDelete(false);
    setRBtnDefaultProfile(isDefault());
}

void PrListRendererCB::resetList()
{
    if (!m_list) {
        resetRow();
        return;
    }
    m_list->setEnabled(false);
    // Delegates hang in the item tree of the list (under its content item), not as its children.
    QList<QQuickItem *> pending = m_list->childItems();
    // Goes through the tree level by level. A row found is reset and not searched further; only
    // rows that exist at this moment are reached.
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (auto *row = qobject_cast<PrListRendererCB *>(item)) {
            row->resetRow();
            continue;
        }
        pending.append(item->childItems());
    }
    m_list->setEnabled(true);
}

void PrListRendererCB::raiseOnStage(const QString &type)
{
    TavixCB *application = TavixCB::getInstance();
    QObject *stage = application ? application->stage.data() : nullptr;
    // Without an application or stage the request is dropped.
    if (!stage)
        return;
    CustomEvent event(type);
    event.oData = QVariant::fromValue<QObject *>(m_profile.data());
    EventTarget::dispatchEvent(stage, event);
}

void PrListRendererCB::btnDelete_clickHandler()
{
    resetList();
    // Must follow the reset, which would close it again.
    setConfirmDelete(true);
}

void PrListRendererCB::defaultProfileChange()
{
    resetList();
    // For a profile that is already the default there is nothing to confirm, and the reset has put
    // its button back on.
    if (!isDefault())
        setConfirmDefault(true);
}

void PrListRendererCB::ConfirmDeleteOK()
{
    // Closed before the event is raised, so nothing in the row is touched after the listeners have
    // run.
    setConfirmDelete(false);
    raiseOnStage(CustomEvent::PROFILE_DELETE);
}

void PrListRendererCB::ConfirmDeleteCancel()
{
    setConfirmDelete(false);
}

void PrListRendererCB::ConfirmDefaultOK()
{
    setConfirmDefault(false);
    raiseOnStage(CustomEvent::SET_DEFAULT_PROFILE);
}

void PrListRendererCB::ConfirmDefaultCancel()
{
    setConfirmDefault(false);
    setRBtnDefaultProfile(isDefault());
}
