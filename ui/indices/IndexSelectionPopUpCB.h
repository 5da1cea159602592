#pragma once

#include <QtQml/qqmlregistration.h>

#include <functional>

#include "ui/components/PopupCB.h"
#include "ui/components/PopupForms.h"

// The modal host of the index selection form (`grpIndexList`). A save closes it and then runs
// the function its opener stored; closing without a save runs nothing.
class IndexSelectionPopUpCB : public PopupCB, public IndexSelectionForm
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit IndexSelectionPopUpCB(QQuickItem *parent = nullptr);

    void setCloseCallBackFunction(std::function<void()> callback) override { m_afterSave = std::move(callback); }

    // After a save: removes the popup, then runs the stored function.
    Q_INVOKABLE void closePopUp();
    Q_INVOKABLE void closeWithoutSave();

private:
    std::function<void()> m_afterSave;
};
