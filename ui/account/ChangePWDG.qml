pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The password change of a logged-in user, shown inside its popup.
ChangePWDGCB {
    id: root
    txtPassword: passwordField
    implicitHeight: form.implicitHeight + 2 * Theme.popupPadding

    component Caption: Text {
        color: Theme.textLabel
        font.pixelSize: Theme.dp(13)
    }
    component PasswordEntry: InputField {
        Layout.fillWidth: true
        implicitHeight: Theme.dp(40)
        font.pixelSize: Theme.dp(15)
        maximumLength: root.iPasswordLength
        echoMode: root.bShowPassword ? TextInput.Normal : TextInput.Password
    }

    ColumnLayout {
        id: form
        x: Theme.popupPadding
        y: Theme.popupPadding
        width: root.width - 2 * Theme.popupPadding
        spacing: Theme.spacingSmall

        PopupHeader {
            objectName: "lblHeading"
            Layout.fillWidth: true
            text: qsTr("Change Password")
            color: Theme.textPrimary
        }
        Caption { text: qsTr("Member Id"); visible: root.bMemberIdVisible }
        InputField {
            objectName: "txtMemberId"
            Layout.fillWidth: true
            visible: root.bMemberIdVisible
            enabled: false
            font.pixelSize: Theme.dp(15)
            text: root.sMemberId
        }
        Caption { text: qsTr("User Id") }
        InputField {
            objectName: "txtLogin"
            Layout.fillWidth: true
            enabled: false
            font.pixelSize: Theme.dp(15)
            text: root.sLogin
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
            objectName: "txtNewPassword"
            text: root.sNewPassword
            onTextEdited: root.sNewPassword = text
        }
        Caption { text: qsTr("Confirm Password") }
        PasswordEntry {
            objectName: "txtConfirmPassword"
            text: root.sConfirmPassword
            onTextEdited: root.sConfirmPassword = text
        }
        RowLayout {
            Layout.fillWidth: true
            TickBox {
                objectName: "chkPwdPolicy"
                text: qsTr("Show password")
                font.pixelSize: Theme.dp(13)
                checked: root.bShowPassword
                onToggled: root.chkPwdPolicy_clickHandler(checked)
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "lblPwdPolicy"
                visible: root.lblPwdPolicyVisible
                text: qsTr("Password policy")
                color: Theme.blueInk
                font.underline: true
                font.pixelSize: Theme.dp(13)
                LinkTapHandler { onTapped: root.btnPasswdPolicy_clickHandler() }
            }
        }
        Text {
            objectName: "lblError"
            Layout.fillWidth: true
            text: root.lblError
            visible: text !== ""
            wrapMode: Text.Wrap
            color: Theme.textFall
            font.pixelSize: Theme.dp(13)
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            spacing: Theme.spacingMedium
            KitButton {
                objectName: "btnCancel"
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                font.pixelSize: Theme.dp(16)
                text: qsTr("Cancel")
                onClicked: root.btnCancel_clickHandler()
            }
            PrimaryButton {
                objectName: "btnSubmit"
                Layout.fillWidth: true
                enabled: !root.bBusyIndicator
                opacity: enabled ? 1 : 0.5
                text: qsTr("Submit")
                onClicked: root.btnSubmit_clickHandler()
            }
        }
    }

    BusyIndicator {
        objectName: "busySubmit"
        anchors.centerIn: parent
        running: root.bBusyIndicator
        visible: root.bBusyIndicator
    }
}
