import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Tavix

// The busy popup over a running request: a spinner and the text; no button.
ProgessIndicatorCB {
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
        width: Math.min(parent ? parent.width * 0.78 : 300, Theme.dp(380))
        padding: Theme.dp(20)
        Overlay.modal: Rectangle { color: Theme.scrim }
        background: Rectangle { radius: Theme.popupRadius; color: Theme.surface; border.color: Theme.popupBorder }

        contentItem: Row {
            spacing: Theme.dp(18)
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
                font.pixelSize: Theme.dp(16)
                color: Theme.textPrimary
            }
        }
    }
}
