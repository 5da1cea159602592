#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "ui/components/SelectorItemModel.h"

#include "ui/components/PopupCB.h"

// The user settings screen: the product types new equity and derivative orders start with, the
// banned-instrument warning (kept by the broker's server), the administrator-message popups, and
// the change-PTN and change-password popups. Every change applies at once; nothing is undone.
class UserSettingsGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectorItemModel *aEQProductTypes READ equityTypes CONSTANT)
    Q_PROPERTY(SelectorItemModel *aDERProductTypes READ derivativeTypes CONSTANT)
    Q_PROPERTY(int iEQSelected READ equitySelected NOTIFY selectionChanged)
    Q_PROPERTY(int iDERSelected READ derivativeSelected NOTIFY selectionChanged)
    Q_PROPERTY(int iDDHeight READ ddHeight NOTIFY ddHeightChanged)
    Q_PROPERTY(bool bBannedScript READ bannedScript NOTIFY settingsChanged)
    Q_PROPERTY(bool bBannedScripWarning READ bannedScripWarning NOTIFY settingsChanged)
    Q_PROPERTY(bool bAdminMsgPopupDisabled READ adminMsgPopupDisabled NOTIFY settingsChanged)
    Q_PROPERTY(QStringList aMainButtons READ mainButtons NOTIFY settingsChanged)

public:
    static const QString ChangePTNCaption;
    static const QString ChangePWDCaption;
    static const QString SaveFailedText;

    explicit UserSettingsGCB(QQuickItem *parent = nullptr);

    // Fills the controls from the logged-in user and the globals.
    void userSettings_CreationCompleteHandler();
    // The same from given values: the allowed product list (equity types, then derivative types,
    // each joined by "$"), the banned-instrument warning status and feature flag.
    void fillControls(const std::optional<QStringList> &products, bool bWarningStatus, bool bBannedFeature);
    void setDDHeight(int dpi);

    Q_INVOKABLE void ddlEQProductType_changeHandler(int index);
    Q_INVOKABLE void ddlDERProductType_changeHandler(int index);
    Q_INVOKABLE void SaveBannedScripUserConfig(bool bOn);
    Q_INVOKABLE void AdminMsgType_changeHandler(bool bOn);
    Q_INVOKABLE void btnChangePTN_clickHandler();
    Q_INVOKABLE void btnChangePWD_clickHandler();
    // A button of the main group by its caption.
    Q_INVOKABLE void mainButton_clickHandler(const QString &sCaption);

    void successSaveBannedScripStatus(const QString &sReply);
    void failBannedScripStatus();

    SelectorItemModel *equityTypes() { return &m_equityTypes; }
    SelectorItemModel *derivativeTypes() { return &m_derivativeTypes; }
    int equitySelected() const { return m_iEQSelected; }
    int derivativeSelected() const { return m_iDERSelected; }
    int ddHeight() const { return m_iDDHeight; }
    bool bannedScript() const { return m_bBannedScript; }
    bool bannedScripWarning() const { return m_bBannedScripWarning; }
    bool adminMsgPopupDisabled() const { return m_bAdminMsgPopupDisabled; }
    QStringList mainButtons() const { return m_mainButtons; }
    PopupCB *changePTNPopup() const { return oChangePTNPopup; }
    PopupCB *changePWDPopup() const { return oChangePWDPopup; }

signals:
    void selectionChanged();
    void ddHeightChanged();
    void settingsChanged();

protected:
    void componentComplete() override;

private:
    // The item to show: the default when the list holds it, else the first; -1 for no list.
    static int preselect(SelectorItemModel &model, const QStringList &types, const QString &sDefault);
    // Makes the chosen type the default and keeps it under the store key; false when nothing changed.
    bool chooseType(SelectorItemModel &model, int &iSelected, int index, QString &sDefault, const QString &sKey);
    static void storeSetting(const QString &sKey, const QString &sValue);

    SelectorItemModel m_equityTypes;
    SelectorItemModel m_derivativeTypes;
    int m_iEQSelected = -1;
    int m_iDERSelected = -1;
    int m_iDDHeight = 35;
    bool m_bBannedScript = false;
    bool m_bBannedScripWarning = false;
    bool m_bAdminMsgPopupDisabled = false;
    QStringList m_mainButtons;
    QPointer<PopupCB> oChangePTNPopup;
    QPointer<PopupCB> oChangePWDPopup;
};
