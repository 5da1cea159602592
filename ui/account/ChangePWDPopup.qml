import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Tavix

// The modal host of the in-session password change form.
FormPopupCB {
    id: root

    Popup {
        id: popup
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.opened
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width * 0.92 : 340, Theme.dp(440))
        padding: 0
        Overlay.modal: Rectangle { color: Theme.scrim }
        background: Rectangle { radius: Theme.popupRadius; color: Theme.surface; border.color: Theme.popupBorder }

        contentItem: ChangePWDG {
            objectName: "form"
            width: popup.width
            closeCallback: function() { root.closePopUp() }
        }
    }
}
