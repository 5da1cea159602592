import QtQuick
import QtQuick.Layouts
import Tavix

// One exchange message: its time, its text (with its "|" restored) and its source.
Rectangle {
    id: row
    required property var rowData
    required property int index
    // The row shown; an empty item keeps the one there is.
    property var aData: []
    onRowDataChanged: if (row.rowData) row.aData = row.rowData
    Component.onCompleted: if (row.rowData) row.aData = row.rowData

    function column(i) { return row.aData && row.aData.length > i ? row.aData[i] : "" }

    implicitHeight: body.implicitHeight + 2 * Theme.spacingMedium
    color: row.index % 2 === 0 ? Theme.surface : Theme.pageBackground

    ColumnLayout {
        id: body
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.dp(2)
        Text { objectName: "lblTime"; text: row.column(0); font.pixelSize: Theme.dp(12); color: Theme.textMuted; Layout.fillWidth: true; elide: Text.ElideRight }
        Text { objectName: "lblMessage"; text: row.column(1); font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; wrapMode: Text.Wrap }
        Text { objectName: "lblSource"; text: row.column(2); font.pixelSize: Theme.dp(12); color: Theme.textSecondary; Layout.fillWidth: true; elide: Text.ElideRight }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
