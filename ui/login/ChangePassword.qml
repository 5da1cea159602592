pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// The password change before login.
ChangePasswordCB {
    id: root
    txtMemberId: memberIdField
    txtLogin: loginField
    txtPassword: passwordField
    txtNewPassword: newPasswordField
    txtConfirmPassword: confirmField
    lblFooter: footer

    component Caption: Text {
        color: Theme.textLabel
        font.pixelSize: Theme.dp(13)
    }
    component Entry: InputField {
        Layout.fillWidth: true
        font.pixelSize: Theme.dp(15)
        implicitHeight: Theme.dp(40)
    }
    component PasswordEntry: Entry {
        maximumLength: root.iPasswordLength
        echoMode: root.bShowPassword ? TextInput.Normal : TextInput.Password
    }

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ViewActionBar {
        id: bar
        view: root
        width: parent.width
        z: 2
        ActionBarBackButton {
            objectName: "btnBack"
            onClicked: root.btnBack_clickHandler()
        }
    }

    ViewHeading {
        id: heading
        anchors.top: bar.bottom
        width: parent.width
        z: 1
        text: qsTr("Change Password")
    }

    Flickable {
        anchors { top: heading.bottom; left: parent.left; right: parent.right; bottom: footer.top }
        contentHeight: form.implicitHeight + 2 * Theme.spacingLarge
        clip: true

        ColumnLayout {
            id: form
            x: (parent.width - width) / 2
            y: Theme.spacingLarge
            width: Math.min(root.width - 2 * Theme.spacingLarge, Theme.dp(420))
            spacing: Theme.spacingSmall

            Caption { text: qsTr("Member Id"); visible: root.bMemberIdVisible }
            Entry {
                id: memberIdField
                objectName: "txtMemberId"
                visible: root.bMemberIdVisible
                maximumLength: 10
                validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9]*/ }
                text: root.sMemberId
                onTextEdited: root.sMemberId = text
            }
            Caption { text: qsTr("User Id") }
            Entry {
                id: loginField
                objectName: "txtLogin"
                maximumLength: 10
                validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9]*/ }
                text: root.sLogin
                onTextEdited: root.sLogin = text
            }
            Caption { text: qsTr("Password") }
            PasswordEntry {
                id: passwordField
                objectName: "txtPassword"
                text: root.sPassword
                onTextEdited: root.sPassword = text
            }
            Caption { text: qsTr("New Password") }
            PasswordEntry {
                id: newPasswordField
                objectName: "txtNewPassword"
                text: root.sNewPassword
                onTextEdited: root.sNewPassword = text
            }
            Caption { text: qsTr("Confirm Password") }
            PasswordEntry {
                id: confirmField
                objectName: "txtConfirmPassword"
                text: root.sConfirmPassword
                onTextEdited: root.sConfirmPassword = text
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingSmall
                TickBox {
                    objectName: "chkRememberMyId"
                    text: qsTr("Remember my Id")
                    font.pixelSize: Theme.dp(13)
                    checked: root.bRememberMyId
                    onToggled: root.bRememberMyId = checked
                }
                Item { Layout.fillWidth: true }
                StreamingToggleSwitchSkin {
                    objectName: "tglBtnStreaming"
                    checked: root.bStreaming
                    onToggled: root.bStreaming = checked
                }
            }
            RowLayout {
                Layout.fillWidth: true
                TickBox {
                    objectName: "chkTC"
                    font.pixelSize: Theme.dp(13)
                    text: qsTr("I accept the")
                    checked: root.bTCChecked
                    onToggled: root.chkTC_clickHandler(checked)
                }
                Text {
                    objectName: "lblTC"
                    text: qsTr("Terms and Conditions")
                    color: Theme.blueInk
                    font.pixelSize: Theme.dp(13)
                    font.underline: true
                    LinkTapHandler { onTapped: root.lblTC_clickHandler() }
                }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                Layout.fillWidth: true
                TickBox {
                    objectName: "chkPwdPolicy"
                    visible: ConstantsNotifier.SHOWPASSWORD
                    text: qsTr("Show password")
                    font.pixelSize: Theme.dp(13)
                    checked: root.bShowPassword
                    onToggled: root.bShowPassword = checked
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "lblPasswordPolicy"
                    text: qsTr("Password policy")
                    color: Theme.blueInk
                    font.pixelSize: Theme.dp(13)
                    font.underline: true
                    LinkTapHandler { onTapped: root.lblPasswordPolicy_clickHandler() }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingMedium
                spacing: Theme.spacingMedium
                KitButton {
                    objectName: "btnClear"
                    Layout.fillWidth: true
                    implicitHeight: Theme.buttonHeight
                    font.pixelSize: Theme.dp(16)
                    text: qsTr("Clear")
                    onClicked: root.btnClear_clickHandler()
                }
                PrimaryButton {
                    objectName: "imgLogin"
                    Layout.fillWidth: true
                    enabled: root.bLoginEnabled
                    opacity: enabled ? 1 : 0.5
                    text: qsTr("Submit")
                    onClicked: root.imgLogin_clickHandler()
                }
            }
        }
    }

    Text {
        id: footer
        objectName: "lblFooter"
        focus: false
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.spacingMedium }
        text: qsTr("Version %1").arg(ConstantsNotifier.C_S_TAVIX_APP_VERSION)
        color: Theme.textMuted
        font.pixelSize: Theme.dp(12)
    }
}
