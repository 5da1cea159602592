import QtQuick
import QtQuick.Layouts
import Tavix

// One segment's trading session: the segment, the session type and its status.
Rectangle {
    id: row
    required property var rowData
    required property int index
    // The row shown; an empty item keeps the one there is.
    property var aData: []
    onRowDataChanged: if (row.rowData) row.aData = row.rowData
    Component.onCompleted: if (row.rowData) row.aData = row.rowData

    function column(i) { return row.aData && row.aData.length > i ? row.aData[i] : "" }

    implicitHeight: Theme.dp(56)
    color: row.index % 2 === 0 ? Theme.surface : Theme.pageBackground

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.spacingMedium
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.dp(2)
            Text { objectName: "lblMarketDesc"; text: row.column(0); font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
            Text { objectName: "lblType"; text: row.column(1); font.pixelSize: Theme.dp(13); color: Theme.textSecondary; Layout.fillWidth: true; elide: Text.ElideRight }
        }
        Text { objectName: "lblStatus"; text: row.column(2); font.bold: true; font.pixelSize: Theme.dp(14); color: row.column(2) === "Open" ? Theme.blueInk : Theme.textSecondary; horizontalAlignment: Text.AlignRight }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
