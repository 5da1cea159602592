pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The trade book: the session's trades, or a note while there are none.
TradeBookGCB {
    id: root

    Keys.priority: Keys.BeforeItem
    // The host handles the back and menu keys; the book only keeps their default action away.
    Keys.onPressed: (event) => { event.accepted = false }
    Keys.onReleased: (event) => { event.accepted = false }

    Item {
        objectName: "noTradeState"
        anchors.fill: parent
        visible: !root.orderListVisible
        Text {
            objectName: "lblNoTrades"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "No trades"
            font.pixelSize: Theme.dp(15)
            color: Theme.textSecondary
        }
    }

    Item {
        objectName: "orderListState"
        anchors.fill: parent
        visible: root.orderListVisible
        ListView {
            id: lstOrders
            objectName: "lstOrders"
            anchors.fill: parent
            clip: true
            model: root.alOrders
            currentIndex: root.selectedIndex
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: TradeBookRenderer {
                required property var row
                width: lstOrders.width
                record: row
            }
        }
    }
}
