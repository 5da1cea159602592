import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Tavix

// The Yes/No popup.
ConfirmationAlertsCB {
    id: root
    // Given by the opener at creation; a form made without it is an error, not an empty popup.
    required message

    Popup {
        id: popup
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.opened
        anchors.centerIn: root.centred ? parent : undefined
        width: Math.min(parent ? parent.width * 0.86 : 320, Theme.dp(420))
        padding: 0
        Overlay.modal: Rectangle { color: Theme.scrim }
        background: Rectangle { radius: Theme.popupRadius; color: Theme.surface; border.color: Theme.popupBorder }

        contentItem: Column {
            Text {
                objectName: "txtaMessage"
                width: popup.width
                padding: Theme.popupPadding
                text: root.message
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.dp(17)
                color: Theme.textPrimary
            }
            Rectangle { width: popup.width; height: 1; color: Theme.divider }
            Row {
                PopupButton {
                    objectName: "btnNo"
                    width: popup.width / 2
                    height: Theme.dp(52)
                    text: root.noCaption
                    font.bold: false
                    onClicked: root.noClicked()
                }
                Rectangle { width: 1; height: Theme.dp(52); color: Theme.divider }
                PopupButton {
                    objectName: "btnYes"
                    width: popup.width / 2 - 1
                    height: Theme.dp(52)
                    text: root.yesCaption
                    onClicked: root.yesClicked()
                }
            }
        }
    }
}
