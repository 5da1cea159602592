#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "common/EventTarget.h"
#include "ui/components/BaseViewCB.h"

class ShellTimer;
class TavixCB;
struct EditionDetails;

// The broker registration screen's logic: the broker's web-server host, the directory of its
// settings page and the broker code; an update downloads the settings from the address built of
// them, stores them and hands over to the login screen.
class RegisterSettingCB : public BaseViewCB
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtBrokerIPOrDNS READ txtBrokerIPOrDNS WRITE setTxtBrokerIPOrDNS NOTIFY inputsChanged)
    Q_PROPERTY(QString txtBrokerVDir READ txtBrokerVDir WRITE setTxtBrokerVDir NOTIFY inputsChanged)
    Q_PROPERTY(QString txtBrokerCode READ txtBrokerCode WRITE setTxtBrokerCode NOTIFY inputsChanged)
    Q_PROPERTY(QString lblBrokerIPOrDNS READ lblBrokerIPOrDNS NOTIFY storedChanged)
    Q_PROPERTY(QString lblBrokerVDir READ lblBrokerVDir NOTIFY storedChanged)
    Q_PROPERTY(QString lblBrokerCode READ lblBrokerCode NOTIFY storedChanged)
    Q_PROPERTY(bool bEditable READ bEditable NOTIFY editableChanged)
    Q_PROPERTY(QString updateCaption READ updateCaption NOTIFY editableChanged)
    Q_PROPERTY(QStringList actionBarItems READ actionBarItems NOTIFY actionBarItemsChanged)
    Q_PROPERTY(bool backButtonVisible READ backButtonVisible NOTIFY actionBarItemsChanged)
    Q_PROPERTY(bool closeButtonVisible READ closeButtonVisible NOTIFY actionBarItemsChanged)
    Q_PROPERTY(int hostMaxLength READ hostMaxLength CONSTANT)
    Q_PROPERTY(int directoryMaxLength READ hostMaxLength CONSTANT)
    Q_PROPERTY(int codeMaxLength READ codeMaxLength CONSTANT)
    // What an empty input shows in its place.
    Q_PROPERTY(QString hostHint READ hostHint CONSTANT)
    Q_PROPERTY(QString directoryHint READ directoryHint CONSTANT)
    Q_PROPERTY(QString codeHint READ codeHint CONSTANT)
    // The inputs that validation messages give the focus back to.
    Q_PROPERTY(QQuickItem *hostInput MEMBER m_hostInput)
    Q_PROPERTY(QQuickItem *codeInput MEMBER m_codeInput)

public:
    explicit RegisterSettingCB(QQuickItem *parent = nullptr);
    ~RegisterSettingCB() override;

    // The layout's action-bar buttons, by name.
    static const QString BackItem;
    static const QString CloseItem;
    static const QString LogoItem;

    QString txtBrokerIPOrDNS() const { return m_sHostInput; }
    void setTxtBrokerIPOrDNS(const QString &value);
    QString txtBrokerVDir() const { return m_sDirectoryInput; }
    void setTxtBrokerVDir(const QString &value);
    QString txtBrokerCode() const { return m_sCodeInput; }
    void setTxtBrokerCode(const QString &value);
    QString lblBrokerIPOrDNS() const { return m_sStoredHost; }
    QString lblBrokerVDir() const { return m_sStoredDirectory; }
    QString lblBrokerCode() const { return m_sStoredCode; }
    bool bEditable() const { return m_bEditable; }
    QString updateCaption() const;
    QStringList actionBarItems() const { return m_actionBarItems; }
    bool backButtonVisible() const { return m_actionBarItems.contains(BackItem); }
    bool closeButtonVisible() const { return m_actionBarItems.contains(CloseItem); }
    static int hostMaxLength() { return 50; }
    static int codeMaxLength() { return 5; }
    // The hints are the texts that ask for a missing host and code.
    static const QString EnterHostText;
    static const QString EnterDirectoryText;
    static const QString EnterCodeText;
    static QString hostHint() { return EnterHostText; }
    static QString directoryHint() { return EnterDirectoryText; }
    static QString codeHint() { return EnterCodeText; }
    int attemptCount() const { return m_iAttemptCount; }
    QString builtBrokerURL() const { return sBrokerURL; }

    // A stored settings address cut into the host (with its scheme, when it has one) and the
    // directory of the settings page.
    struct StoredAddress
    {
        QString sHost;
        QString sDirectory;
    };
    static StoredAddress splitStoredAddress(const QString &sStoredURL);
    // Whether a stored settings address names a broker the user can be shown: the edition's
    // built-in fallback page (stored when the first download failed) names none.
    static bool isRegisteredBroker(const QString &sStoredURL, const EditionDetails *edition);
    // The settings address of a host and directory as typed (both already trimmed).
    static QString buildBrokerURL(const QString &sHost, const QString &sDirectory);

    void createCompleteHandler();
    void onactivate();
    void onDeactivate();
    void networkNotFound();
    void networkFound();
    void closeIndicator();

    Q_INVOKABLE void btnUpdate_clickHandler();
    Q_INVOKABLE void btnClear_clickHandler();
    Q_INVOKABLE void btnBack_clickHandler();
    Q_INVOKABLE void btnClose_clickHandler();
    bool isValidData(const QString &sHost, const QString &sCode);

    void onSettingsReply(const QString &sReply);
    void onSettingsFailure();

signals:
    void inputsChanged();
    void storedChanged();
    void editableChanged();
    void actionBarItemsChanged();

protected:
    void componentComplete() override;

private:
    static TavixCB &application();
    void download(int iAppCode);
    void showCodeMessage(const QString &sMessage, int iType);
    void showFieldMessage(const QString &sMessage, QQuickItem *field);
    void stopListeningForNetwork();

    QString m_sHostInput;
    QString m_sDirectoryInput;
    QString m_sCodeInput;
    QString m_sStoredHost;
    QString m_sStoredDirectory;
    QString m_sStoredCode;
    bool m_bEditable = false;
    int m_iAttemptCount = 0;
    QString sBrokerURL;
    QString sBrokerCode;
    QString sBrokerIPOrDNS;
    QString sBrokerVDir;
    QPointer<ShellTimer> oTimer;
    QStringList m_actionBarItems;
    EventListenerToken m_networkLost;
    EventListenerToken m_networkAvailable;
    QPointer<QQuickItem> m_hostInput;
    QPointer<QQuickItem> m_codeInput;
};
