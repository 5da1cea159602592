pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// The exchange master: one row per segment of the brokerage table, or the no-data label.
ExchangeMasterGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ListView {
        id: lstExchangeMaster
        objectName: "lstExchangeMaster"
        anchors.fill: parent
        visible: !root.bNoData
        clip: true
        model: root.lstDataProvider
        delegate: ExchangeMasterRenderer {
            width: lstExchangeMaster.width
        }
    }

    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingLarge
        visible: root.bNoData
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("No exchange details available.")
        color: Theme.textSecondary
        font.pixelSize: Theme.dp(15)
    }
}
