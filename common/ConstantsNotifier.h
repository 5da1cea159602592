#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QJSEngine;
class QQmlEngine;

// The one change notifier of the bindable configuration globals. Every change is announced twice,
// synchronously: as `propertyChange` with the global's name, old and new value for code that
// listens to all of them, and as the global's own NOTIFY signal, so QML can bind to each global
// as a property of this singleton (`ConstantsNotifier.C_S_PRODUCT_NAME`).
class ConstantsNotifier : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString strManagerVersion READ strManagerVersion WRITE set_strManagerVersion NOTIFY strManagerVersionChanged)
    Q_PROPERTY(bool bShowChangePTN READ bShowChangePTN WRITE set_bShowChangePTN NOTIFY bShowChangePTNChanged)
    Q_PROPERTY(QString C_S_TAVIX_APP_VERSION READ C_S_TAVIX_APP_VERSION WRITE set_C_S_TAVIX_APP_VERSION NOTIFY
                   C_S_TAVIX_APP_VERSIONChanged)
    Q_PROPERTY(QString C_S_PRODUCT_NAME READ C_S_PRODUCT_NAME WRITE set_C_S_PRODUCT_NAME NOTIFY C_S_PRODUCT_NAMEChanged)
    Q_PROPERTY(QString C_S_PRODUCT_NAME_MOBILE_DISPLAY READ C_S_PRODUCT_NAME_MOBILE_DISPLAY WRITE
                   set_C_S_PRODUCT_NAME_MOBILE_DISPLAY NOTIFY C_S_PRODUCT_NAME_MOBILE_DISPLAYChanged)
    Q_PROPERTY(QString C_S_VENDOR_NAME READ C_S_VENDOR_NAME WRITE set_C_S_VENDOR_NAME NOTIFY C_S_VENDOR_NAMEChanged)
    Q_PROPERTY(QString C_S_ABOUT READ C_S_ABOUT WRITE set_C_S_ABOUT NOTIFY C_S_ABOUTChanged)
    Q_PROPERTY(bool TERMS_AND_CONDITION_CHECK READ TERMS_AND_CONDITION_CHECK WRITE set_TERMS_AND_CONDITION_CHECK NOTIFY
                   TERMS_AND_CONDITION_CHECKChanged)
    Q_PROPERTY(bool SHOWPASSWORD READ SHOWPASSWORD WRITE set_SHOWPASSWORD NOTIFY SHOWPASSWORDChanged)
    Q_PROPERTY(QString C_S_ACCEPT_BUTTON_CAPTION READ C_S_ACCEPT_BUTTON_CAPTION WRITE set_C_S_ACCEPT_BUTTON_CAPTION NOTIFY
                   C_S_ACCEPT_BUTTON_CAPTIONChanged)
    Q_PROPERTY(QString C_S_REJECT_BUTTON_CAPTION READ C_S_REJECT_BUTTON_CAPTION WRITE set_C_S_REJECT_BUTTON_CAPTION NOTIFY
                   C_S_REJECT_BUTTON_CAPTIONChanged)
    Q_PROPERTY(int isFirstHeight READ isFirstHeight WRITE set_isFirstHeight NOTIFY isFirstHeightChanged)
    Q_PROPERTY(QString C_S_LITE_MODE_CAPTION READ C_S_LITE_MODE_CAPTION WRITE set_C_S_LITE_MODE_CAPTION NOTIFY
                   C_S_LITE_MODE_CAPTIONChanged)
    Q_PROPERTY(QString C_S_STREAM_MODE_CAPTION READ C_S_STREAM_MODE_CAPTION WRITE set_C_S_STREAM_MODE_CAPTION NOTIFY
                   C_S_STREAM_MODE_CAPTIONChanged)
    Q_PROPERTY(QString TERMS_AND_CONDITION_TEXT READ TERMS_AND_CONDITION_TEXT WRITE set_TERMS_AND_CONDITION_TEXT NOTIFY
                   TERMS_AND_CONDITION_TEXTChanged)
    Q_PROPERTY(QString SHOW_PASSWORD_POLICY_TEXT READ SHOW_PASSWORD_POLICY_TEXT WRITE set_SHOW_PASSWORD_POLICY_TEXT NOTIFY
                   SHOW_PASSWORD_POLICY_TEXTChanged)
    Q_PROPERTY(QString C_S_CIPHER_LABEL_VALUE READ C_S_CIPHER_LABEL_VALUE WRITE set_C_S_CIPHER_LABEL_VALUE NOTIFY
                   C_S_CIPHER_LABEL_VALUEChanged)
    Q_PROPERTY(QString C_S_CIPHER_TEXT_FIELD_LABEL READ C_S_CIPHER_TEXT_FIELD_LABEL WRITE set_C_S_CIPHER_TEXT_FIELD_LABEL
                   NOTIFY C_S_CIPHER_TEXT_FIELD_LABELChanged)
    Q_PROPERTY(QString C_S_CIPHER_GENERATE_CIPHER_CAPTION READ C_S_CIPHER_GENERATE_CIPHER_CAPTION WRITE
                   set_C_S_CIPHER_GENERATE_CIPHER_CAPTION NOTIFY C_S_CIPHER_GENERATE_CIPHER_CAPTIONChanged)
    Q_PROPERTY(QString C_S_CIPHER_BUTTON_CAPTION READ C_S_CIPHER_BUTTON_CAPTION WRITE set_C_S_CIPHER_BUTTON_CAPTION NOTIFY
                   C_S_CIPHER_BUTTON_CAPTIONChanged)
    Q_PROPERTY(QString C_S_CIPHER_BLANK_ERROR_MSG READ C_S_CIPHER_BLANK_ERROR_MSG WRITE set_C_S_CIPHER_BLANK_ERROR_MSG NOTIFY
                   C_S_CIPHER_BLANK_ERROR_MSGChanged)
    Q_PROPERTY(QString C_S_PTN_SYNC_TEXT_FIELD_LABEL READ C_S_PTN_SYNC_TEXT_FIELD_LABEL WRITE
                   set_C_S_PTN_SYNC_TEXT_FIELD_LABEL NOTIFY C_S_PTN_SYNC_TEXT_FIELD_LABELChanged)
    Q_PROPERTY(QString C_S_PTN_INVLAID_PWDTOKENSYNC READ C_S_PTN_INVLAID_PWDTOKENSYNC WRITE set_C_S_PTN_INVLAID_PWDTOKENSYNC
                   NOTIFY C_S_PTN_INVLAID_PWDTOKENSYNCChanged)
    Q_PROPERTY(QString C_S_CIPHER_REGENERATE_TIP READ C_S_CIPHER_REGENERATE_TIP WRITE set_C_S_CIPHER_REGENERATE_TIP NOTIFY
                   C_S_CIPHER_REGENERATE_TIPChanged)

public:
    static ConstantsNotifier *instance();
    // The QML engine shares the process-wide instance and must not delete it.
    static ConstantsNotifier *create(QQmlEngine *, QJSEngine *);

    // Called by a bindable global after it took its new value.
    void announce(const char *sProperty, const QVariant &oldValue, const QVariant &newValue,
                  void (ConstantsNotifier::*changed)());

    QString strManagerVersion() const;
    bool bShowChangePTN() const;
    QString C_S_TAVIX_APP_VERSION() const;
    QString C_S_PRODUCT_NAME() const;
    QString C_S_PRODUCT_NAME_MOBILE_DISPLAY() const;
    QString C_S_VENDOR_NAME() const;
    QString C_S_ABOUT() const;
    bool TERMS_AND_CONDITION_CHECK() const;
    bool SHOWPASSWORD() const;
    QString C_S_ACCEPT_BUTTON_CAPTION() const;
    QString C_S_REJECT_BUTTON_CAPTION() const;
    int isFirstHeight() const;
    QString C_S_LITE_MODE_CAPTION() const;
    QString C_S_STREAM_MODE_CAPTION() const;
    QString TERMS_AND_CONDITION_TEXT() const;
    QString SHOW_PASSWORD_POLICY_TEXT() const;
    QString C_S_CIPHER_LABEL_VALUE() const;
    QString C_S_CIPHER_TEXT_FIELD_LABEL() const;
    QString C_S_CIPHER_GENERATE_CIPHER_CAPTION() const;
    QString C_S_CIPHER_BUTTON_CAPTION() const;
    QString C_S_CIPHER_BLANK_ERROR_MSG() const;
    QString C_S_PTN_SYNC_TEXT_FIELD_LABEL() const;
    QString C_S_PTN_INVLAID_PWDTOKENSYNC() const;
    QString C_S_CIPHER_REGENERATE_TIP() const;

    void set_strManagerVersion(const QString &value);
    void set_bShowChangePTN(bool value);
    void set_C_S_TAVIX_APP_VERSION(const QString &value);
    void set_C_S_PRODUCT_NAME(const QString &value);
    void set_C_S_PRODUCT_NAME_MOBILE_DISPLAY(const QString &value);
    void set_C_S_VENDOR_NAME(const QString &value);
    void set_C_S_ABOUT(const QString &value);
    void set_TERMS_AND_CONDITION_CHECK(bool value);
    void set_SHOWPASSWORD(bool value);
    void set_C_S_ACCEPT_BUTTON_CAPTION(const QString &value);
    void set_C_S_REJECT_BUTTON_CAPTION(const QString &value);
    void set_isFirstHeight(int value);
    void set_C_S_LITE_MODE_CAPTION(const QString &value);
    void set_C_S_STREAM_MODE_CAPTION(const QString &value);
    void set_TERMS_AND_CONDITION_TEXT(const QString &value);
    void set_SHOW_PASSWORD_POLICY_TEXT(const QString &value);
    void set_C_S_CIPHER_LABEL_VALUE(const QString &value);
    void set_C_S_CIPHER_TEXT_FIELD_LABEL(const QString &value);
    void set_C_S_CIPHER_GENERATE_CIPHER_CAPTION(const QString &value);
    void set_C_S_CIPHER_BUTTON_CAPTION(const QString &value);
    void set_C_S_CIPHER_BLANK_ERROR_MSG(const QString &value);
    void set_C_S_PTN_SYNC_TEXT_FIELD_LABEL(const QString &value);
    void set_C_S_PTN_INVLAID_PWDTOKENSYNC(const QString &value);
    void set_C_S_CIPHER_REGENERATE_TIP(const QString &value);

signals:
    void propertyChange(const QString &sProperty, const QVariant &oldValue, const QVariant &newValue);
    void strManagerVersionChanged();
    void bShowChangePTNChanged();
    void C_S_TAVIX_APP_VERSIONChanged();
    void C_S_PRODUCT_NAMEChanged();
    void C_S_PRODUCT_NAME_MOBILE_DISPLAYChanged();
    void C_S_VENDOR_NAMEChanged();
    void C_S_ABOUTChanged();
    void TERMS_AND_CONDITION_CHECKChanged();
    void SHOWPASSWORDChanged();
    void C_S_ACCEPT_BUTTON_CAPTIONChanged();
    void C_S_REJECT_BUTTON_CAPTIONChanged();
    void isFirstHeightChanged();
    void C_S_LITE_MODE_CAPTIONChanged();
    void C_S_STREAM_MODE_CAPTIONChanged();
    void TERMS_AND_CONDITION_TEXTChanged();
    void SHOW_PASSWORD_POLICY_TEXTChanged();
    void C_S_CIPHER_LABEL_VALUEChanged();
    void C_S_CIPHER_TEXT_FIELD_LABELChanged();
    void C_S_CIPHER_GENERATE_CIPHER_CAPTIONChanged();
    void C_S_CIPHER_BUTTON_CAPTIONChanged();
    void C_S_CIPHER_BLANK_ERROR_MSGChanged();
    void C_S_PTN_SYNC_TEXT_FIELD_LABELChanged();
    void C_S_PTN_INVLAID_PWDTOKENSYNCChanged();
    void C_S_CIPHER_REGENERATE_TIPChanged();

private:
    ConstantsNotifier() = default;
};
