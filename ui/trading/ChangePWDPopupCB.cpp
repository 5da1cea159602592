#include "ui/trading/ChangePWDPopupCB.h"

ChangePWDPopupCB::ChangePWDPopupCB(QQuickItem *parent) : PopupCB(parent) {}
