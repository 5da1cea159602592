import QtQuick
import QtQuick.Controls
import Tavix

// The message popup whose text scrolls when it is longer than the screen allows.
AlertsScrollableCB {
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
            Flickable {
                id: scroller
                width: popup.width
                height: Math.min(message.implicitHeight, (popup.parent ? popup.parent.height : 600) * 0.55)
                contentHeight: message.implicitHeight
                clip: true
                ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                Text {
                    id: message
                    objectName: "txtaMessage"
                    width: scroller.width
                    padding: Math.round(22 * root.dp)
                    text: root.message
                    wrapMode: Text.Wrap
                    font.pixelSize: Math.round(16 * root.dp)
                    color: "#1E2A38"
                }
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
