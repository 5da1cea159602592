import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The name prompt for saving the system-defined profile's instruments under a new name.
SetDefaultProfileNamePopupCB {
    id: root
    nameField: txtProfileName

    Popup {
        id: popup
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.opened
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width * 0.92 : 340, Theme.dp(400))
        padding: Theme.popupPadding
        Overlay.modal: Rectangle { color: Theme.scrim }
        background: Rectangle { radius: Theme.popupRadius; color: Theme.surface; border.color: Theme.popupBorder }

        ColumnLayout {
            width: popup.availableWidth
            spacing: Theme.spacingMedium

            Text {
                objectName: "lblPrompt"
                Layout.fillWidth: true
                text: "Enter a name for the profile"
                wrapMode: Text.Wrap
                font.pixelSize: Theme.dp(16)
                font.bold: true
                color: Theme.textPrimary
            }
            InputField {
                id: txtProfileName
                objectName: "txtProfileName"
                Layout.fillWidth: true
                implicitHeight: Theme.dp(40)
                font.pixelSize: Theme.dp(15)
                maximumLength: 20
                focus: true
                text: root.txtProfileName
                onTextEdited: root.txtProfileName = text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingMedium
                KitButton {
                    objectName: "btnCancel"
                    Layout.fillWidth: true
                    implicitHeight: Theme.buttonHeight
                    font.pixelSize: Theme.dp(16)
                    text: "Cancel"
                    onClicked: root.btnCancel_clickHandler()
                }
                PrimaryButton {
                    objectName: "btnOk"
                    Layout.fillWidth: true
                    text: "Ok"
                    onClicked: root.btnOk_clickHandler()
                }
            }
        }
    }
}
