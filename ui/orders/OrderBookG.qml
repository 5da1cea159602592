pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The order book: the session's orders, or a note while there are none.
OrderBookGCB {
    id: root

    Keys.priority: Keys.BeforeItem
    // The host handles the back and menu keys; the book only keeps their default action away.
    Keys.onPressed: (event) => { event.accepted = false }
    Keys.onReleased: (event) => { event.accepted = false }

    Item {
        objectName: "noOrdersState"
        anchors.fill: parent
        visible: !root.orderListVisible
        Text {
            objectName: "lblNoOrders"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "No orders"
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
            delegate: OrderBookRenderer {
                required property var row
                required property int index
                width: lstOrders.width
                record: row
                onItemMenuOpened: root.selectedIndex = index
                onItemMenuShown: lstOrders.positionViewAtIndex(index, ListView.Contain)
            }
        }
    }
}
