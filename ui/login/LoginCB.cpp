#include "ui/login/LoginCB.h"

LoginCB::LoginCB(QQuickItem *parent) : BaseViewCB(parent) {}
