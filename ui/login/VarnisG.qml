import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The cipher form of the second factor: the 2FA password the broker sent, Regenerate with its
// cooling-period countdown, and the cipher status of the login.
VarnisGCB {
    id: root
    implicitWidth: Theme.dp(300)
    implicitHeight: column.implicitHeight + 2 * Theme.popupPadding

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Theme.popupPadding }
        spacing: Theme.spacingSmall

        Text {
            objectName: "lblHeading"
            Layout.fillWidth: true
            text: ConstantsNotifier.C_S_CIPHER_LABEL_VALUE
            wrapMode: Text.Wrap
            font.pixelSize: Theme.dp(17)
            font.bold: true
            color: Theme.textPrimary
        }
        Text {
            objectName: "lblMatrixMsg"
            Layout.fillWidth: true
            visible: root.matrixText !== ""
            text: root.matrixText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.dp(14)
            color: Theme.blueInk
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            text: ConstantsNotifier.C_S_CIPHER_TEXT_FIELD_LABEL
            font.pixelSize: Theme.dp(13)
            color: Theme.textLabel
        }
        InputField {
            objectName: "txtCipher"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            font.pixelSize: Theme.dp(16)
            enabled: !root.bBusyIndicator
            text: root.cipher
            onTextEdited: root.cipher = text
        }
        Text {
            objectName: "lblError"
            Layout.fillWidth: true
            visible: root.errorText !== ""
            text: root.errorText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.dp(13)
            color: Theme.textFall
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: Theme.dp(32)
            Layout.preferredWidth: Theme.dp(32)
            visible: root.bBusyIndicator
            running: root.bBusyIndicator
        }
        PrimaryButton {
            objectName: "btnSubmit"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            text: ConstantsNotifier.C_S_CIPHER_BUTTON_CAPTION
            enabled: !root.bBusyIndicator
            onClicked: root.btnAuthenticate_ClickHandler()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            PopupButton {
                objectName: "btnRegenerate"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                visible: root.bRegenerate
                enabled: root.bRegenerateBtnEnabled
                opacity: enabled ? 1 : 0.45
                text: ConstantsNotifier.C_S_CIPHER_GENERATE_CIPHER_CAPTION
                ToolTip.visible: hovered && ConstantsNotifier.C_S_CIPHER_REGENERATE_TIP !== ""
                ToolTip.text: ConstantsNotifier.C_S_CIPHER_REGENERATE_TIP
                onClicked: root.btnRegenerate_ClickHandler()
            }
            Text {
                objectName: "lblTimer"
                visible: root.bTimerIsVisible
                text: root.sTImerValue
                font.pixelSize: Theme.dp(15)
                font.bold: true
                color: Theme.textSecondary
            }
            PopupButton {
                objectName: "btnCancel"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                text: qsTr("Cancel")
                onClicked: root.btnCancel_ClickHandler()
            }
        }
    }
}
