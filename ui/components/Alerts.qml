import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Tavix

// The message popup: the text and one OK button.
AlertsCB {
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
        Overlay.modal: Rectangle { color: Theme.scrimDark }
        background: Rectangle { radius: Theme.popupRadius; color: Theme.surface; border.color: Theme.popupBorder }

        contentItem: Column {
            spacing: 0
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
            PopupButton {
                objectName: "btnOk"
                width: popup.width
                // The density's OK height, but never less than a finger's 40 dp.
                height: Math.max(root.okButtonHeight, Theme.dp(40))
                text: root.okCaption
                onClicked: root.okClicked()
            }
        }
    }
}
