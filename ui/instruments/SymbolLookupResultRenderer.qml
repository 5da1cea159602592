import QtQuick
import QtQuick.Layouts
import Tavix

// A lookup result row: the instrument's description and Add.
SymbolLookupResultRendererCB {
    id: root
    implicitHeight: Math.max(Theme.dp(48), row.implicitHeight + 2 * Theme.spacingSmall)

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingSmall }
        spacing: Theme.spacingSmall

        Text {
            objectName: "lblScripDesc"
            Layout.fillWidth: true
            text: root.scrip ? root.scrip.sScripDesc : ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.dp(14)
            color: Theme.textPrimary
        }
        PopupButton {
            id: btnAdd
            objectName: "btnAdd"
            Layout.preferredHeight: Theme.dp(34)
            text: qsTr("Add")
            onClicked: root.btnAdd_clickHandler(btnAdd)
        }
    }
}
