import QtQuick
import Tavix

// The About screen before login.
AboutLoginCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ViewActionBar {
        id: bar
        view: root
        width: parent.width
        z: 2
        ActionBarBackButton {
            objectName: "btnBack"
            onClicked: root.btnBack_clickHandler()
        }
    }

    ViewHeading {
        id: heading
        anchors.top: bar.bottom
        width: parent.width
        z: 1
        text: qsTr("About")
    }

    Flickable {
        anchors { top: heading.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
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
