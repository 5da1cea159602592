import QtQuick
import QtQuick.Layouts
import Tavix

// One broker message: subject and time, the text, and its sender details below.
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
        RowLayout {
            Layout.fillWidth: true
            Text { objectName: "lblSubject"; text: row.column(0); font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
            Text { objectName: "lblTime"; text: row.column(1); font.pixelSize: Theme.dp(12); color: Theme.textMuted }
        }
        Text { objectName: "lblMessage"; text: row.column(2); font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; wrapMode: Text.Wrap }
        RowLayout {
            objectName: "collapseState"
            Layout.fillWidth: true
            Text { objectName: "lblFrom"; text: row.column(3); font.pixelSize: Theme.dp(12); color: Theme.textSecondary; Layout.fillWidth: true; elide: Text.ElideRight }
            Text { objectName: "lblType"; text: row.column(4); font.pixelSize: Theme.dp(12); color: Theme.textSecondary }
            Text { objectName: "lblStatus"; text: row.column(5); font.pixelSize: Theme.dp(12); color: Theme.textSecondary }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
