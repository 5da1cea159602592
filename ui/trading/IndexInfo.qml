pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The index strip: the drop-down of the chosen indices, the shown index's live value and the
// chart icon that opens the index chart.
IndexInfoCB {
    id: root
    implicitHeight: Theme.dp(44)
    ddlExch: ddlExchControl
    indexInfoTicker: ticker

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spacingSmall; rightMargin: Theme.dp(2) }
        spacing: Theme.spacingSmall
        opacity: root.enabled ? 1 : 0.5

        IndexDropDownG {
            id: ddlExchControl
            objectName: "ddlExch"
            Layout.preferredWidth: Math.round(root.width * 0.42)
            Layout.preferredHeight: Theme.dp(34)
        }
        IndexTickerObjG {
            id: ticker
            objectName: "IndexInfoTicker"
            Layout.fillWidth: true
            clip: true
        }
        ToolButton {
            id: btnCharts
            objectName: "btnCharts"
            Layout.preferredHeight: Theme.dp(40)
            Layout.preferredWidth: Theme.dp(40)
            icon.source: Skins.icon("charts")
            icon.color: "transparent"
            icon.width: Theme.dp(26)
            icon.height: Theme.dp(26)
            background: Rectangle { color: btnCharts.down ? Theme.pressedShade : "transparent"; radius: 4 }
            onClicked: root.btnCharts_clickhandler()
        }
    }
}
