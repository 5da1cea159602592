#include "ui/indices/IndexSelectionPopUpCB.h"

IndexSelectionPopUpCB::IndexSelectionPopUpCB(QQuickItem *parent) : PopupCB(parent) {}

void IndexSelectionPopUpCB::closePopUp()
{
    if (!isOpen())
        return;
    // The popup is released after closing: the function is taken first.
    const std::function<void()> afterSave = std::move(m_afterSave);
    m_afterSave = {};
    PopupCB::closePopUp();
    if (afterSave)
        afterSave();
}

void IndexSelectionPopUpCB::closeWithoutSave()
{
    m_afterSave = {};
    PopupCB::closePopUp();
}
