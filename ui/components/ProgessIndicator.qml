import QtQuick
import QtQuick.Controls
import Tavix

// The busy popup over a running request: a spinner and the text; no button.
ProgessIndicatorCB {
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
        width: Math.min(parent ? parent.width * 0.78 : 300, 380 * root.dp)
        padding: Math.round(20 * root.dp)
        Overlay.modal: Rectangle { color: "#4DA1A1A1" }
        background: Rectangle { radius: Math.round(10 * root.dp); color: "#FFFFFF"; border.color: "#D5DAE1" }

        contentItem: Row {
            spacing: Math.round(18 * root.dp)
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
                font.pixelSize: Math.round(16 * root.dp)
                color: "#1E2A38"
            }
        }
    }
}
