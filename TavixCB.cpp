#include "TavixCB.h"

TavixCB *TavixCB::s_instance = nullptr;

TavixCB::TavixCB(QObject *parent) : QObject(parent)
{
    s_instance = this;
}

TavixCB::~TavixCB()
{
    if (s_instance == this)
        s_instance = nullptr;
}

TavixCB *TavixCB::getInstance()
{
    return s_instance;
}

void TavixCB::handleHTTPException(int code)
{
    emit httpExceptionRaised(code);
}

void TavixCB::sessionExpired()
{
    emit sessionExpiryRaised();
}
