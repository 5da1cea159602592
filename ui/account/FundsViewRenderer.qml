pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// One funds line: its caption and its value side by side.
Rectangle {
    id: row
    required property var rowData
    required property int index
    // The line shown; a row handed no line keeps the one it has.
    property var aData: []
    onRowDataChanged: if (row.rowData) row.aData = row.rowData
    Component.onCompleted: if (row.rowData) row.aData = row.rowData

    function column(i) { return row.aData && row.aData.length > i ? row.aData[i] : "" }

    implicitHeight: Math.max(Theme.dp(44), lblCaption.implicitHeight + Theme.spacingMedium)
    color: row.index % 2 === 0 ? Theme.surface : Theme.pageBackground

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.spacingMedium
        Text {
            id: lblCaption
            objectName: "lblCaption"
            text: row.column(0)
            font.pixelSize: Theme.dp(14)
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "lblValue"
            text: row.column(1)
            font.pixelSize: Theme.dp(15)
            font.bold: true
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignRight
            Layout.maximumWidth: row.width * 0.5
            elide: Text.ElideLeft
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
