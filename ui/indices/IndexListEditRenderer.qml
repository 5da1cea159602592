pragma ComponentBehavior: Bound

import QtQuick
import Tavix

// A row of the list that orders the chosen indices: description and exchange, and the drag
// handle that starts a drag of the row instead of a flick of the list.
IndexListEditRendererCB {
    id: root
    required property int index

    list: ListView.view
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: Theme.dp(320)
    implicitHeight: Math.max(Theme.dp(52), texts.implicitHeight + 2 * Theme.spacingSmall)
    look: ListView.isCurrentItem ? "selected" : "normal"
    z: root.dragMode ? 10 : 0

    states: [
        State { name: "normal" },
        State { name: "selected"; when: root.look === "selected" }
    ]

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
    Column {
        id: texts
        anchors {
            left: parent.left; right: imgDragItem.left; verticalCenter: parent.verticalCenter
            leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingSmall
        }
        spacing: Theme.dp(2)
        Text {
            objectName: "lblDescription"
            width: parent.width
            text: root.sDescription
            font.pixelSize: Theme.dp(15)
            font.bold: true
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
        Text {
            objectName: "lblExchangeName"
            width: parent.width
            text: root.sExchangeName
            font.pixelSize: Theme.dp(12)
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }
    Item {
        id: imgDragItem
        objectName: "imgDragItem"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; rightMargin: Theme.spacingSmall }
        width: Theme.dp(48)

        Column {
            anchors.centerIn: parent
            spacing: Theme.dp(4)
            Repeater {
                model: 3
                Rectangle {
                    width: Theme.dp(22)
                    height: Theme.dp(3)
                    radius: height / 2
                    color: Theme.textMuted
                }
            }
        }
        PointHandler {
            onActiveChanged: {
                if (active)
                    root.handleDragRegionMouseDown()
            }
        }
        DragHandler {
            target: root
            xAxis.enabled: false
        }
    }
}
