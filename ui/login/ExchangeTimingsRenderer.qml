import QtQuick
import QtQuick.Layouts
import Tavix

// One row of the exchange timings: exchange and segment, then opening and closing time, then the
// session's remark.
Rectangle {
    id: row
    required property var rowData
    required property int index
    // The row shown; an empty item keeps the one there is.
    property var aData: []
    onRowDataChanged: if (row.rowData) row.aData = row.rowData
    Component.onCompleted: if (row.rowData) row.aData = row.rowData

    function column(i) { return row.aData && row.aData.length > i ? row.aData[i] : "" }

    implicitHeight: content.implicitHeight + 2 * Theme.spacingMedium
    color: row.index % 2 === 0 ? Theme.surface : Theme.pageBackground

    ColumnLayout {
        id: content
        x: Theme.spacingLarge
        y: Theme.spacingMedium
        width: row.width - 2 * Theme.spacingLarge
        spacing: Theme.dp(2)
        RowLayout {
            Layout.fillWidth: true
            Text { objectName: "lblExchange"; text: row.column(0); font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary }
            Text { objectName: "lblSegment"; text: row.column(1); font.pixelSize: Theme.dp(13); color: Theme.textSecondary }
            Item { Layout.fillWidth: true }
            Text { objectName: "lblOpen"; text: row.column(2); font.pixelSize: Theme.dp(15); color: Theme.textPrimary }
            Text { text: "–"; visible: row.column(3) !== ""; font.pixelSize: Theme.dp(15); color: Theme.textMuted }
            Text { objectName: "lblClose"; text: row.column(3); font.pixelSize: Theme.dp(15); color: Theme.textPrimary }
        }
        Text {
            objectName: "lblRemark"
            Layout.fillWidth: true
            text: row.column(4)
            visible: text !== ""
            elide: Text.ElideRight
            font.pixelSize: Theme.dp(12)
            color: Theme.textMuted
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
