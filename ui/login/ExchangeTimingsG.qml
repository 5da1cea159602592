pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavix

// The exchange timings before login.
ExchangeTiimingsGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ViewActionBar {
        id: bar
        view: root
        title: qsTr("Exchange Timings")
        width: parent.width
        z: 2
        ToolButton {
            objectName: "btnBack"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: qsTr("Back")
            font.pixelSize: Theme.dp(14)
            palette.buttonText: Theme.actionBarText
            onClicked: root.btnBack_clickHandler()
        }
    }

    ListView {
        id: lst
        objectName: "lst"
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: root.isData
        clip: true
        model: root.aExchangeTimingData
        delegate: ExchangeTimingsRenderer {
            width: lst.width
        }
    }

    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        visible: root.isNoData
        text: qsTr("Exchange timings are not available.")
        color: Theme.textSecondary
        font.pixelSize: Theme.dp(15)
    }
}
