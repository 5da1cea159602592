#include "common/ConstantsNotifier.h"

#include <QJSEngine>

#include "common/Constants.h"

ConstantsNotifier *ConstantsNotifier::instance()
{
    static ConstantsNotifier notifier;
    return &notifier;
}

ConstantsNotifier *ConstantsNotifier::create(QQmlEngine *, QJSEngine *)
{
    ConstantsNotifier *notifier = instance();
    QJSEngine::setObjectOwnership(notifier, QJSEngine::CppOwnership);
    return notifier;
}

void ConstantsNotifier::announce(const char *sProperty, const QVariant &oldValue, const QVariant &newValue,
                                 void (ConstantsNotifier::*changed)())
{
    emit propertyChange(QString::fromLatin1(sProperty), oldValue, newValue);
    (this->*changed)();
}

QString ConstantsNotifier::strManagerVersion() const
{
    return Constants::strManagerVersion;
}

bool ConstantsNotifier::bShowChangePTN() const
{
    return Constants::bShowChangePTN;
}

QString ConstantsNotifier::C_S_TAVIX_APP_VERSION() const
{
    return Constants::C_S_TAVIX_APP_VERSION;
}

QString ConstantsNotifier::C_S_PRODUCT_NAME() const
{
    return Constants::C_S_PRODUCT_NAME;
}

QString ConstantsNotifier::C_S_PRODUCT_NAME_MOBILE_DISPLAY() const
{
    return Constants::C_S_PRODUCT_NAME_MOBILE_DISPLAY;
}

QString ConstantsNotifier::C_S_VENDOR_NAME() const
{
    return Constants::C_S_VENDOR_NAME;
}

QString ConstantsNotifier::C_S_ABOUT() const
{
    return Constants::C_S_ABOUT;
}

bool ConstantsNotifier::TERMS_AND_CONDITION_CHECK() const
{
    return Constants::TERMS_AND_CONDITION_CHECK;
}

bool ConstantsNotifier::SHOWPASSWORD() const
{
    return Constants::SHOWPASSWORD;
}

QString ConstantsNotifier::C_S_ACCEPT_BUTTON_CAPTION() const
{
    return Constants::C_S_ACCEPT_BUTTON_CAPTION;
}

QString ConstantsNotifier::C_S_REJECT_BUTTON_CAPTION() const
{
    return Constants::C_S_REJECT_BUTTON_CAPTION;
}

int ConstantsNotifier::isFirstHeight() const
{
    return Constants::isFirstHeight;
}

QString ConstantsNotifier::C_S_LITE_MODE_CAPTION() const
{
    return Constants::C_S_LITE_MODE_CAPTION;
}

QString ConstantsNotifier::C_S_STREAM_MODE_CAPTION() const
{
    return Constants::C_S_STREAM_MODE_CAPTION;
}

QString ConstantsNotifier::TERMS_AND_CONDITION_TEXT() const
{
    return Constants::TERMS_AND_CONDITION_TEXT;
}

QString ConstantsNotifier::SHOW_PASSWORD_POLICY_TEXT() const
{
    return Constants::SHOW_PASSWORD_POLICY_TEXT;
}

QString ConstantsNotifier::C_S_CIPHER_LABEL_VALUE() const
{
    return Constants::C_S_CIPHER_LABEL_VALUE;
}

QString ConstantsNotifier::C_S_CIPHER_TEXT_FIELD_LABEL() const
{
    return Constants::C_S_CIPHER_TEXT_FIELD_LABEL;
}

QString ConstantsNotifier::C_S_CIPHER_GENERATE_CIPHER_CAPTION() const
{
    return Constants::C_S_CIPHER_GENERATE_CIPHER_CAPTION;
}

QString ConstantsNotifier::C_S_CIPHER_BUTTON_CAPTION() const
{
    return Constants::C_S_CIPHER_BUTTON_CAPTION;
}

QString ConstantsNotifier::C_S_CIPHER_BLANK_ERROR_MSG() const
{
    return Constants::C_S_CIPHER_BLANK_ERROR_MSG;
}

QString ConstantsNotifier::C_S_PTN_SYNC_TEXT_FIELD_LABEL() const
{
    return Constants::C_S_PTN_SYNC_TEXT_FIELD_LABEL;
}

QString ConstantsNotifier::C_S_PTN_INVLAID_PWDTOKENSYNC() const
{
    return Constants::C_S_PTN_INVLAID_PWDTOKENSYNC;
}

QString ConstantsNotifier::C_S_CIPHER_REGENERATE_TIP() const
{
    return Constants::C_S_CIPHER_REGENERATE_TIP;
}

void ConstantsNotifier::set_strManagerVersion(const QString &value)
{
    Constants::strManagerVersion = value;
}

void ConstantsNotifier::set_bShowChangePTN(bool value)
{
    Constants::bShowChangePTN = value;
}

void ConstantsNotifier::set_C_S_TAVIX_APP_VERSION(const QString &value)
{
    Constants::C_S_TAVIX_APP_VERSION = value;
}

void ConstantsNotifier::set_C_S_PRODUCT_NAME(const QString &value)
{
    Constants::C_S_PRODUCT_NAME = value;
}

void ConstantsNotifier::set_C_S_PRODUCT_NAME_MOBILE_DISPLAY(const QString &value)
{
    Constants::C_S_PRODUCT_NAME_MOBILE_DISPLAY = value;
}

void ConstantsNotifier::set_C_S_VENDOR_NAME(const QString &value)
{
    Constants::C_S_VENDOR_NAME = value;
}

void ConstantsNotifier::set_C_S_ABOUT(const QString &value)
{
    Constants::C_S_ABOUT = value;
}

void ConstantsNotifier::set_TERMS_AND_CONDITION_CHECK(bool value)
{
    Constants::TERMS_AND_CONDITION_CHECK = value;
}

void ConstantsNotifier::set_SHOWPASSWORD(bool value)
{
    Constants::SHOWPASSWORD = value;
}

void ConstantsNotifier::set_C_S_ACCEPT_BUTTON_CAPTION(const QString &value)
{
    Constants::C_S_ACCEPT_BUTTON_CAPTION = value;
}

void ConstantsNotifier::set_C_S_REJECT_BUTTON_CAPTION(const QString &value)
{
    Constants::C_S_REJECT_BUTTON_CAPTION = value;
}

void ConstantsNotifier::set_isFirstHeight(int value)
{
    Constants::isFirstHeight = value;
}

void ConstantsNotifier::set_C_S_LITE_MODE_CAPTION(const QString &value)
{
    Constants::C_S_LITE_MODE_CAPTION = value;
}

void ConstantsNotifier::set_C_S_STREAM_MODE_CAPTION(const QString &value)
{
    Constants::C_S_STREAM_MODE_CAPTION = value;
}

void ConstantsNotifier::set_TERMS_AND_CONDITION_TEXT(const QString &value)
{
    Constants::TERMS_AND_CONDITION_TEXT = value;
}

void ConstantsNotifier::set_SHOW_PASSWORD_POLICY_TEXT(const QString &value)
{
    Constants::SHOW_PASSWORD_POLICY_TEXT = value;
}

void ConstantsNotifier::set_C_S_CIPHER_LABEL_VALUE(const QString &value)
{
    Constants::C_S_CIPHER_LABEL_VALUE = value;
}

void ConstantsNotifier::set_C_S_CIPHER_TEXT_FIELD_LABEL(const QString &value)
{
    Constants::C_S_CIPHER_TEXT_FIELD_LABEL = value;
}

void ConstantsNotifier::set_C_S_CIPHER_GENERATE_CIPHER_CAPTION(const QString &value)
{
    Constants::C_S_CIPHER_GENERATE_CIPHER_CAPTION = value;
}

void ConstantsNotifier::set_C_S_CIPHER_BUTTON_CAPTION(const QString &value)
{
    Constants::C_S_CIPHER_BUTTON_CAPTION = value;
}

void ConstantsNotifier::set_C_S_CIPHER_BLANK_ERROR_MSG(const QString &value)
{
    Constants::C_S_CIPHER_BLANK_ERROR_MSG = value;
}

void ConstantsNotifier::set_C_S_PTN_SYNC_TEXT_FIELD_LABEL(const QString &value)
{
    Constants::C_S_PTN_SYNC_TEXT_FIELD_LABEL = value;
}

void ConstantsNotifier::set_C_S_PTN_INVLAID_PWDTOKENSYNC(const QString &value)
{
    Constants::C_S_PTN_INVLAID_PWDTOKENSYNC = value;
}

void ConstantsNotifier::set_C_S_CIPHER_REGENERATE_TIP(const QString &value)
{
    Constants::C_S_CIPHER_REGENERATE_TIP = value;
}
