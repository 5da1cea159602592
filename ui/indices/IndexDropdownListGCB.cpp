/*
 * Holds what the drop-down hands over and reports back by signals, leaving it to the drop-down to
 * act on a pick or close the list.
 */
#include "ui/indices/IndexDropdownListGCB.h"

#include "app/TavixCB.h"

IndexDropdownListGCB::IndexDropdownListGCB(QQuickItem *parent) : QQuickItem(parent) {}

void IndexDropdownListGCB::setDataProvider(SelectorItemModel *items)
{
    if (items == m_dataProvider)
        return;
    m_dataProvider = items;
    emit dataProviderChanged();
}

void IndexDropdownListGCB::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void IndexDropdownListGCB::selectIndex(int index)
{
    // The setter is silent for an unchanged row, but indexChosen is sent even then.
    setSelectedIndex(index);
    emit indexChosen(index);
}

void IndexDropdownListGCB::btnEdit_clickHandler()
{
    if (TavixCB *application = TavixCB::getInstance())
        application->displayIndexSelectionList(m_closeCallBack);
    emit editStarted();
}
