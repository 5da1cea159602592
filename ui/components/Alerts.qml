import QtQuick
import QtQuick.Controls
import Tavix

// The message popup: the text and one OK button.
AlertsCB {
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
        Overlay.modal: Rectangle { color: "#4D000000" }
        background: Rectangle { radius: Math.round(10 * root.dp); color: "#FFFFFF"; border.color: "#D5DAE1" }

        contentItem: Column {
            spacing: 0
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
            PopupButton {
                objectName: "btnOk"
                width: popup.width
                height: root.okButtonHeight
                text: root.okCaption
                onClicked: root.okClicked()
            }
        }
    }
}
