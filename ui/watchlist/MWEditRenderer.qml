pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The watch-list row while the profile is edited: the instrument, with the delete image in
// delete mode or the drag handle in reorder mode.
MWEditRendererCB {
    id: root
    required property int index

    list: ListView.view
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: Theme.dp(360)
    implicitHeight: Math.max(Theme.dp(56), texts.implicitHeight + 2 * Theme.spacingMedium)
    look: ListView.isCurrentItem ? "selected" : "normal"
    z: root.dragMode ? 10 : 0

    states: [
        State { name: "normal" },
        State { name: "selected"; when: root.look === "selected" }
    ]

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        border.width: root.state === "selected" ? 2 : 0
        border.color: Theme.brand
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }

    Column {
        id: texts
        anchors {
            left: parent.left; right: handles.left; verticalCenter: parent.verticalCenter
            leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingSmall
        }
        spacing: Theme.dp(2)
        Text {
            objectName: "lblSymbol"
            width: parent.width
            text: root.row && root.row.oScrip ? root.row.oScrip.sSymbol : ""
            font.pixelSize: Theme.dp(16)
            font.bold: true
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
        Text {
            objectName: "lblScripDesc"
            width: parent.width
            text: root.row && root.row.oScrip ? root.row.oScrip.sScripDesc : ""
            font.pixelSize: Theme.dp(12)
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }

    Item {
        id: handles
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; rightMargin: Theme.spacingSmall }
        width: Theme.dp(48)

        ToolButton {
            objectName: "imgDeleteItem"
            anchors.centerIn: parent
            width: Theme.dp(44)
            height: Theme.dp(44)
            visible: root.row !== null && root.row.bDeleteScripVisible
            icon.source: "qrc:/Tavix/assets/icons/" + (Skins.blueTheme ? "blue" : "default") + "/"
                         + Skins.iconBucket + "/delete_up.png"
            // The default icons are drawn for dark backgrounds: tinted here.
            icon.color: Skins.blueTheme ? "transparent" : Theme.textSecondary
            icon.width: Theme.dp(28)
            icon.height: Theme.dp(28)
            onClicked: root.imgDeleteItem_clickHandler()
        }

        // The grip: pressing it starts a drag of the row instead of a flick of the list.
        Item {
            id: imgDragItem
            objectName: "imgDragItem"
            anchors.fill: parent
            visible: root.row !== null && root.row.bReorderScripsVisible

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
                enabled: root.dragEnabled
                onActiveChanged: {
                    if (active)
                        root.handleDragRegionMouseDown()
                }
            }
            DragHandler {
                enabled: root.dragEnabled
                target: root
                xAxis.enabled: false
            }
        }
    }
}
