pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Tavix

// An instrument of an open profile row: its description and the delete image.
ProfileScriptListRendererCB {
    id: root
    required property int index

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: Theme.dp(300)
    implicitHeight: Theme.dp(40)

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
    Text {
        objectName: "lblScriptDesc"
        anchors {
            left: parent.left; right: btnScripDelete.left; verticalCenter: parent.verticalCenter
            leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingSmall
        }
        text: root.scrip ? (root.scrip.sScripDesc.length > 0 ? root.scrip.sScripDesc : root.scrip.sSymbol) : ""
        font.pixelSize: Theme.dp(13)
        color: Theme.textPrimary
        elide: Text.ElideRight
    }
    ToolButton {
        id: btnScripDelete
        objectName: "btnScripDelete"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Theme.dp(40)
        height: Theme.dp(40)
        icon.source: "qrc:/Tavix/assets/icons/" + (Skins.blueTheme ? "blue" : "default") + "/"
                     + Skins.iconBucket + "/delete_up.png"
        icon.color: Skins.blueTheme ? "transparent" : Theme.textSecondary
        icon.width: Theme.dp(22)
        icon.height: Theme.dp(22)
        onClicked: root.btnScripDelete_clickHandler()
    }
}
