pragma ComponentBehavior: Bound

import QtQuick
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
        spacing: Theme.dp(6)
        opacity: root.enabled ? 1 : 0.5

        // The value line keeps its whole width while it can; the drop-down gives way first.
        IndexDropDownG {
            id: ddlExchControl
            objectName: "ddlExch"
            Layout.fillWidth: true
            Layout.minimumWidth: Theme.dp(90)
            Layout.maximumWidth: Math.round(root.width * 0.42)
            Layout.preferredWidth: Layout.maximumWidth
            Layout.preferredHeight: Theme.dp(34)
        }
        IndexTickerObjG {
            id: ticker
            objectName: "IndexInfoTicker"
            Layout.preferredWidth: valueWidth.advanceWidth + Theme.dp(16) + Theme.spacingSmall + Theme.dp(2)
            Layout.minimumWidth: Math.min(ticker.Layout.preferredWidth, Theme.dp(200))
            clip: true
        }
        // The width of the value line as the ticker draws it.
        TextMetrics {
            id: valueWidth
            text: ticker.lblIndexDataText
            font.pixelSize: Theme.dp(14)
            font.bold: true
        }
        Item {
            Layout.fillWidth: true
        }
        ToolButton {
            id: btnCharts
            objectName: "btnCharts"
            Layout.preferredHeight: Theme.dp(36)
            Layout.preferredWidth: Theme.dp(36)
            icon.source: Skins.icon("charts")
            icon.color: "transparent"
            icon.width: Theme.dp(26)
            icon.height: Theme.dp(26)
            background: Rectangle { color: btnCharts.down ? Theme.pressedShade : "transparent"; radius: 4 }
            onClicked: root.btnCharts_clickhandler()
        }
    }
}
