#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/components/PopupCB.h"

class TavixCB;

// The modal pop-up over a news list: a news screen in pop-up mode for TavixCB::newsScrip and a
// close button.
class NewsPopUpCB : public PopupCB
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NewsPopUpCB(QQuickItem *parent = nullptr);

    // Opens the pop-up modally, in place of an earlier one.
    static PopupCB *display(TavixCB &app);
};
