pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// One holding as the reply gives it: symbol and exchange, then quantity, average and last price,
// current value and gain or loss. A missing field shows empty.
Rectangle {
    id: row
    required property var rowData
    required property int index
    // The record shown; a row handed none keeps the one it has.
    property var aData: []
    onRowDataChanged: if (row.rowData) row.aData = row.rowData
    Component.onCompleted: if (row.rowData) row.aData = row.rowData

    function column(i) { return row.aData && row.aData.length > i ? row.aData[i] : "" }

    // A figure and its caption, right-aligned so that the columns read as a table.
    component Figure: ColumnLayout {
        property alias caption: lblCaption.text
        property alias value: lblValue.text
        property alias valueName: lblValue.objectName
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 0
        Text { id: lblCaption; font.pixelSize: Theme.dp(11); color: Theme.textMuted; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight }
        Text { id: lblValue; font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; elide: Text.ElideLeft }
    }

    implicitHeight: layout.implicitHeight + 2 * Theme.spacingMedium
    color: row.index % 2 === 0 ? Theme.surface : Theme.pageBackground

    ColumnLayout {
        id: layout
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.spacingSmall
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            Text { objectName: "lblSymbol"; text: row.column(3); font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
            Text { objectName: "lblExchange"; text: row.column(2); font.pixelSize: Theme.dp(13); color: Theme.textSecondary }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            Figure { caption: qsTr("Qty"); value: row.column(5); valueName: "lblHoldingQty" }
            Figure { caption: qsTr("Avg"); value: row.column(6); valueName: "lblHoldAvgPrice" }
            Figure { caption: qsTr("LTP"); value: row.column(16); valueName: "lblLTP" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            Figure { caption: qsTr("Free"); value: row.column(15); valueName: "lblFreeBalance" }
            Figure { caption: qsTr("Value"); value: row.column(19); valueName: "lblCurrValue" }
            Figure { caption: qsTr("Gain/Loss"); value: row.column(20); valueName: "lblGainLoss" }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
