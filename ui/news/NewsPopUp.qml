import QtQuick
import QtQuick.Layouts
import Tavix

// The news of the watch-list row's instrument over a translucent backdrop, with a close button.
NewsPopUpCB {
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
        width: Math.min(root.width * 0.94, Theme.dp(460))
        height: root.height * 0.86
        radius: Theme.popupRadius
        color: Theme.surface
        border.color: Theme.popupBorder
        clip: true

        ColumnLayout {
            anchors { fill: parent; margins: 1 }
            spacing: 0
            NewsMainAS {
                objectName: "grpNews"
                Layout.fillWidth: true
                Layout.fillHeight: true
                isSetAsPopup: true
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
            PopupButton {
                objectName: "btnClose"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.buttonHeight
                text: qsTr("Close")
                onClicked: root.closePopUp()
            }
        }
    }
}
