pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// The exchange timings before login.
ExchangeTiimingsGCB {
    id: root
    objectName: "ExchangeTimingsG"

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ViewActionBar {
        id: bar
        view: root
        width: parent.width
        z: 2
        ActionBarBackButton {
            objectName: "btnBack"
            onClicked: root.btnBack_clickHandler()
        }
    }

    ViewHeading {
        id: heading
        anchors.top: bar.bottom
        width: parent.width
        z: 1
        text: qsTr("Exchange Timings")
    }

    ListView {
        id: lst
        objectName: "lst"
        anchors { top: heading.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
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
