pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// The market status screen: a row per segment session, or the no-market label.
MarketStatusGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    Item {
        objectName: "MarketList"
        anchors.fill: parent
        visible: root.bMarketListVisible
        ListView {
            id: lstMarket
            objectName: "lstMarket"
            anchors.fill: parent
            clip: true
            model: root.aMarketStatus
            delegate: MarketStatusRenderer {
                width: lstMarket.width
            }
        }
    }

    Item {
        objectName: "noMarketList"
        anchors.fill: parent
        visible: !root.bMarketListVisible
        Text {
            objectName: "lblNoMarket"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Market status is not available.")
            color: Theme.textSecondary
            font.pixelSize: Theme.dp(15)
        }
    }
}
