#include "ui/setting/RegisterSettingCB.h"

RegisterSettingCB::RegisterSettingCB(QQuickItem *parent) : BaseViewCB(parent) {}
