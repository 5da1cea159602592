pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Tavix

// The message popup whose text scrolls when it is longer than the screen allows.
AlertsScrollableCB {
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
            MessageScroller { width: popup.width }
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

    // The scrolling text, a component of its own so that the popup's deferred content holds no ids.
    component MessageScroller: Flickable {
        id: scroller
        height: Math.min(message.implicitHeight, (popup.parent ? popup.parent.height : 600) * 0.55)
        contentHeight: message.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
        Text {
            id: message
            objectName: "txtaMessage"
            width: scroller.width
            padding: Theme.popupPadding
            text: root.message
            wrapMode: Text.Wrap
            font.pixelSize: Theme.dp(16)
            color: Theme.textPrimary
        }
    }
}
