pragma ComponentBehavior: Bound

import QtQuick
import Tavix

// The modal host of the index selection form over a black half-transparent backdrop.
IndexSelectionPopUpCB {
    id: root
    anchors.fill: parent
    visible: root.opened

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimBlack
    }
    MouseArea { // modal: nothing below takes the taps
        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width * 0.94, Theme.dp(460))
        height: Math.min(root.height * 0.86, Theme.dp(620))
        radius: Theme.popupRadius
        color: Theme.surface
        border.color: Theme.popupBorder
        clip: true

        IndexSelectionSettingsG {
            objectName: "grpIndexList"
            anchors { fill: parent; margins: 1 }
            closeCallback: function() { root.closePopUp() }
            closeWithoutSave: function() { root.closeWithoutSave() }
        }
    }
}
