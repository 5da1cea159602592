#include "ui/setting/RegisterSettingCB.h"

RegisterSettingCB::RegisterSettingCB(QQuickItem *parent) : QQuickItem(parent) {}
