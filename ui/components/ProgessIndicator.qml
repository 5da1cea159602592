import QtQuick
import QtQuick.Controls
import Tavix

// The busy popup over a running request: a spinner and the text; no button.
ProgessIndicatorCB {
    id: root

    Popup {
        id: popup
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.opened
        anchors.centerIn: root.centred ? parent : undefined
        width: Math.min(parent ? parent.width * 0.78 : 300, 380)
        padding: 20
        Overlay.modal: Rectangle { color: "#4DA1A1A1" }
        background: Rectangle { radius: 10; color: "#FFFFFF"; border.color: "#D5DAE1" }

        contentItem: Row {
            spacing: 18
            BusyIndicator {
                objectName: "busyIndicator"
                width: root.busyIndicatorSize
                height: root.busyIndicatorSize
                running: root.opened
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "txtaMessage"
                width: popup.availableWidth - root.busyIndicatorSize - 18
                anchors.verticalCenter: parent.verticalCenter
                text: root.message
                wrapMode: Text.Wrap
                font.pixelSize: 16
                color: "#1E2A38"
            }
        }
    }
}
