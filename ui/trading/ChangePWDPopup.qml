import QtQuick
import Tavix

// The popup of the in-session change-password form, over the whole application on a grey backdrop.
ChangePWDPopupCB {
    id: root
    anchors.fill: parent
    visible: root.opened

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea { // modal: nothing below takes the taps
        anchors.fill: parent
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width * 0.9, Theme.dp(420))
        height: form.implicitHeight
        radius: Theme.popupRadius
        color: Theme.surface
        border.color: Theme.popupBorder

        ChangePWDG {
            id: form
            width: parent.width
            height: implicitHeight
            closeCallback: function() { root.closePopUp() }
        }
    }
}
