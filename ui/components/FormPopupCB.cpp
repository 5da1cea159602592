/*
 * Turns a share of the application's screen height into whole pixels for the heading.
 */
#include "ui/components/FormPopupCB.h"

#include "app/TavixCB.h"
#include "ui/components/PopupCB.h"

namespace {
constexpr double kDefaultHeadingShare = 0.098;
}

FormPopupCB::FormPopupCB(QQuickItem *parent) : PopupCB(parent)
{
    setHeadingShare(kDefaultHeadingShare);
}

void FormPopupCB::setHeadingShare(double nShare)
{
    const TavixCB *app = TavixCB::getInstance();
    // A screen height of 800 gives int(78.4), that is 78.
    m_nHeadingHeight = app ? int(app->iScreenHeight * nShare) : 0;
    emit headingHeightChanged();
}
