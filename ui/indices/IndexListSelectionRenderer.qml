pragma ComponentBehavior: Bound

import QtQuick
import Tavix

// A row of the index selection list: description and exchange, with the check box that chooses
// the index. No background of its own for selection or hover.
IndexListSelectionRendererCB {
    id: root
    required property int index

    records: ListView.view ? ListView.view.model as IndexListRows : null
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: Theme.dp(320)
    implicitHeight: Math.max(Theme.dp(52), texts.implicitHeight + 2 * Theme.spacingSmall)

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
    Column {
        id: texts
        anchors {
            left: parent.left; right: rbtnSelectedIndex.left; verticalCenter: parent.verticalCenter
            leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingSmall
        }
        spacing: Theme.dp(2)
        Text {
            objectName: "lblDescription"
            width: parent.width
            text: root.sDescription
            font.pixelSize: Theme.dp(15)
            font.bold: true
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
        Text {
            objectName: "lblExchangeName"
            width: parent.width
            text: root.sExchangeName
            font.pixelSize: Theme.dp(12)
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }
    TickBox {
        id: rbtnSelectedIndex
        objectName: "rbtnSelectedIndex"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.spacingSmall }
        checked: root.rbtnSelectedIndex
        onToggled: {
            root.rbtnSelectedIndex = checked
            root.rbtnSelectedIndex_changeHandler()
        }
    }
}
