/*
 * Links the drop-down to a pop-up list that exists only while it is open: a non-empty listSource
 * names the list's form, prepareList fills the list, and the list's signals lead back to
 * chooseItem and closeList.
 */
#include "ui/indices/IndexDropDownGCB.h"

#include "ui/components/QmlForms.h"
#include "ui/indices/IndexDropdownListGCB.h"

IndexDropDownGCB::IndexDropDownGCB(QQuickItem *parent) : DropdownCB(parent) {}

void IndexDropDownGCB::setPopUpOrientation(bool value)
{
    if (value == m_popUpOrientation)
        return;
    m_popUpOrientation = value;
    emit popUpOrientationChanged();
}

QUrl IndexDropDownGCB::listSource() const
{
    return isListOpen() ? QmlForms::locate(QStringLiteral("IndexDropdownListG")) : QUrl();
}

void IndexDropDownGCB::prepareList(IndexDropdownListGCB *list)
{
    if (!list)
        return;
    list->setDataProvider(listItems());
    list->setSelectedIndex(selectedIndex());
    // The list gets its own copy of the callback; one set on the drop-down later reaches only
    // lists prepared after that.
    list->CloseCallBackSetter(m_closeCallBack);
    connect(list, &IndexDropdownListGCB::indexChosen, this, &IndexDropDownGCB::chooseItem, Qt::UniqueConnection);
    // The index selection opens over the stage: the list under it has done its work.
    connect(list, &IndexDropdownListGCB::editStarted, this, &IndexDropDownGCB::closeList, Qt::UniqueConnection);
}
