import QtQuick
import QtQuick.Layouts
import Tavix

// One order message: the instrument with its segment, then the message fields.
Rectangle {
    id: row
    required property var rowData
    required property string scripDesc
    required property int index
    // The row shown; an empty item keeps the one there is.
    property var aData: []
    property string sScrip: ""
    onRowDataChanged: row.take()
    Component.onCompleted: row.take()
    function take() { if (row.rowData) { row.aData = row.rowData; row.sScrip = row.scripDesc } }

    function column(i) { return row.aData && row.aData.length > i ? row.aData[i] : "" }

    implicitHeight: body.implicitHeight + 2 * Theme.spacingMedium
    color: row.index % 2 === 0 ? Theme.surface : Theme.pageBackground

    ColumnLayout {
        id: body
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.dp(2)
        RowLayout {
            Layout.fillWidth: true
            Text { objectName: "lblScrip"; text: row.sScrip; font.bold: true; font.pixelSize: Theme.dp(15); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
            Text { objectName: "lblExchange"; text: row.column(1); font.pixelSize: Theme.dp(13); color: Theme.textSecondary }
        }
        RowLayout {
            Layout.fillWidth: true
            Text { objectName: "lblSymbol"; text: row.column(2); font.pixelSize: Theme.dp(13); color: Theme.textSecondary }
            Text { objectName: "lblSeries"; text: row.column(3); font.pixelSize: Theme.dp(13); color: Theme.textSecondary }
            Text { objectName: "lblExpiry"; text: row.column(5); font.pixelSize: Theme.dp(13); color: Theme.textSecondary }
            Text { objectName: "lblStrike"; text: row.column(6) + " " + row.column(7); font.pixelSize: Theme.dp(13); color: Theme.textSecondary; Layout.fillWidth: true; elide: Text.ElideRight }
        }
        Text { objectName: "lblMessage"; text: row.column(8); font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; wrapMode: Text.Wrap }
        RowLayout {
            Layout.fillWidth: true
            Text { objectName: "lblOrderNo"; text: row.column(9); font.pixelSize: Theme.dp(12); color: Theme.textMuted; Layout.fillWidth: true; elide: Text.ElideRight }
            Text { objectName: "lblTime"; text: row.column(10); font.pixelSize: Theme.dp(12); color: Theme.textMuted }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
