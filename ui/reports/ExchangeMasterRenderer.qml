import QtQuick
import QtQuick.Layouts
import Tavix

// One segment of the brokerage table: its name and description, then the percentage, the flat
// brokerage and the minimum brokerage.
Rectangle {
    id: row
    required property var rowData
    required property int index
    // The record shown; an empty item keeps the one there is.
    property var aData: []
    onRowDataChanged: if (row.rowData) row.aData = row.rowData
    Component.onCompleted: if (row.rowData) row.aData = row.rowData

    function column(i) { return row.aData && row.aData.length > i ? row.aData[i] : "" }

    implicitHeight: cells.implicitHeight + Theme.spacingMedium * 2
    color: row.index % 2 === 0 ? Theme.surface : Theme.pageBackground

    ColumnLayout {
        id: cells
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.dp(4)
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            Text { objectName: "lblExchangeName"; text: row.column(5); font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary }
            Text { objectName: "lblExchangeDesc"; text: row.column(1); font.pixelSize: Theme.dp(14); color: Theme.textSecondary; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; wrapMode: Text.Wrap }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: Theme.spacingMedium
            rowSpacing: 0
            Text { text: qsTr("Brokerage %"); font.pixelSize: Theme.dp(12); color: Theme.textLabel; Layout.fillWidth: true; Layout.preferredWidth: 1; elide: Text.ElideRight }
            Text { text: qsTr("Flat"); font.pixelSize: Theme.dp(12); color: Theme.textLabel; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
            Text { text: qsTr("Minimum"); font.pixelSize: Theme.dp(12); color: Theme.textLabel; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight }
            Text { objectName: "lblBrokeragePercent"; text: row.column(2); font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; Layout.preferredWidth: 1; elide: Text.ElideRight }
            Text { objectName: "lblFlatBrokerage"; text: row.column(3); font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
            Text { objectName: "lblMinBrokerage"; text: row.column(4); font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
