import QtQuick
import QtQuick.Layouts
import Tavix

// One membership of the broker: the exchange, the segment and the registration number.
Rectangle {
    id: row
    required property var rowData
    required property int index
    // The row shown; an empty item keeps the one there is.
    property var aData: []
    onRowDataChanged: if (row.rowData) row.aData = row.rowData
    Component.onCompleted: if (row.rowData) row.aData = row.rowData

    function column(i) { return row.aData && row.aData.length > i ? row.aData[i] : "" }

    // Long segment names and registration numbers wrap rather than being cut.
    implicitHeight: Math.max(Theme.dp(52), cells.implicitHeight + Theme.spacingMedium * 2)
    color: row.index % 2 === 0 ? Theme.surface : Theme.pageBackground

    RowLayout {
        id: cells
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.spacingMedium
        Text { objectName: "lblExchange"; text: row.column(0); font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary; Layout.preferredWidth: parent.width * 0.22 }
        Text { objectName: "lblSegment"; text: row.column(1); font.pixelSize: Theme.dp(14); color: Theme.textSecondary; Layout.preferredWidth: parent.width * 0.32; wrapMode: Text.Wrap }
        Text { objectName: "lblNumber"; text: row.column(2); font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; wrapMode: Text.WrapAtWordBoundaryOrAnywhere }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
