pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// The about screen: product and version lines, the broker's vendor and trademark lines.
AboutGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.spacingLarge
        clip: true

        Column {
            id: column
            x: Theme.spacingLarge
            y: Theme.spacingLarge
            width: parent.width - 2 * Theme.spacingLarge
            spacing: Theme.spacingMedium

            Text {
                objectName: "lblProductName"
                width: parent.width
                text: root.sProductName
                font.bold: true
                font.pixelSize: Theme.dp(22)
                color: Theme.textPrimary
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "lblProductVersion"
                width: parent.width
                text: root.sMgrVersion
                font.pixelSize: Theme.dp(15)
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "lblLoggedIn"
                width: parent.width
                visible: root.bUserVisible
                text: qsTr("Connected to the broker's trading server.")
                font.pixelSize: Theme.dp(14)
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            Text {
                objectName: "lblVendor"
                width: parent.width
                text: ConstantsNotifier.C_S_VENDOR_NAME
                font.pixelSize: Theme.dp(15)
                color: Theme.textPrimary
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "lblTrademark"
                width: parent.width
                text: ConstantsNotifier.C_S_ABOUT
                font.pixelSize: Theme.dp(13)
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
    }
}
