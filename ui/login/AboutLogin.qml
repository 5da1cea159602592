import QtQuick
import QtQuick.Controls
import Tavix

// The About screen before login.
AboutLoginCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ViewActionBar {
        id: bar
        view: root
        title: qsTr("About")
        width: parent.width
        z: 2
        ToolButton {
            objectName: "btnBack"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: qsTr("Back")
            font.pixelSize: Theme.dp(14)
            palette.buttonText: Theme.actionBarText
            onClicked: root.btnBack_clickHandler()
        }
    }

    Flickable {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentHeight: content.implicitHeight + 2 * Theme.spacingLarge
        clip: true

        Rectangle {
            id: content
            x: Theme.spacingLarge
            y: Theme.spacingLarge
            width: parent.width - 2 * Theme.spacingLarge
            implicitHeight: lblAbout.implicitHeight + 2 * Theme.spacingLarge
            radius: Theme.popupRadius
            color: Theme.surface
            border.color: Theme.cardBorder

            Text {
                id: lblAbout
                objectName: "lblAbout"
                x: Theme.spacingLarge
                y: Theme.spacingLarge
                width: parent.width - 2 * Theme.spacingLarge
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                lineHeight: 1.3
                color: Theme.textPrimary
                font.pixelSize: Theme.dp(15)
                text: qsTr("%1\nVersion %2\n\n%3\n\n%4").arg(ConstantsNotifier.C_S_PRODUCT_NAME)
                          .arg(ConstantsNotifier.C_S_TAVIX_APP_VERSION).arg(ConstantsNotifier.C_S_VENDOR_NAME)
                          .arg(ConstantsNotifier.C_S_ABOUT)
            }
        }
    }
}
