import QtQuick
import Tavix

// The pre-login Exchange Timings screen; its content comes with the pre-login information screens.
ExchangeTiimingsGCB {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.viewBackground
    }
    ViewActionBar {
        id: bar
        view: root
        title: qsTr("Exchange Timings")
        width: parent.width
        z: 2
    }
    PrimaryButton {
        objectName: "btnBack"
        anchors { top: bar.bottom; topMargin: Theme.spacingLarge; horizontalCenter: parent.horizontalCenter }
        width: Math.min(root.width - 2 * Theme.spacingLarge, Theme.dp(320))
        text: qsTr("Back")
        onClicked: root.btnBack_clickHandler()
    }
}
