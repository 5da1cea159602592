import QtQuick
import QtQuick.Controls
import Tavix

// The Yes/No popup.
ConfirmationAlertsCB {
    id: root
    // Given by the opener at creation; a form made without it is an error, not an empty popup.
    required message
    readonly property real dp: StyleSheet.densityClass / 160

    Popup {
        id: popup
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.opened
        anchors.centerIn: root.centred ? parent : undefined
        width: Math.min(parent ? parent.width * 0.86 : 320, 420 * root.dp)
        padding: 0
        Overlay.modal: Rectangle { color: "#4DA1A1A1" }
        background: Rectangle { radius: Math.round(10 * root.dp); color: "#FFFFFF"; border.color: "#D5DAE1" }

        contentItem: Column {
            Text {
                objectName: "txtaMessage"
                width: popup.width
                padding: Math.round(22 * root.dp)
                text: root.message
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Math.round(17 * root.dp)
                color: "#1E2A38"
            }
            Rectangle { width: popup.width; height: 1; color: "#E3E7EC" }
            Row {
                PopupButton {
                    objectName: "btnNo"
                    width: popup.width / 2
                    height: Math.round(52 * root.dp)
                    text: root.noCaption
                    font.bold: false
                    onClicked: root.noClicked()
                }
                Rectangle { width: 1; height: Math.round(52 * root.dp); color: "#E3E7EC" }
                PopupButton {
                    objectName: "btnYes"
                    width: popup.width / 2 - 1
                    height: Math.round(52 * root.dp)
                    text: root.yesCaption
                    onClicked: root.yesClicked()
                }
            }
        }
    }
}
