import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Tavix

// The modal host of the profile-management form.
ProfilePopUpCB {
    id: root
    grpProfile: grpProfile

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

        ProfileG {
            id: grpProfile
            objectName: "grpProfile"
            width: popup.width
            closeCallback: function(raise) { root.closePopUp(raise) }
        }
    }
}
