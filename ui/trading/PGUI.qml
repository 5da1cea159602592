pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavix

// Funds management: fund transfer, payout and the back-office page, each opened in the browser.
PGGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    Flickable {
        anchors.fill: parent
        contentHeight: vGrpLinks.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        Column {
            id: vGrpLinks
            objectName: "vGrpLinks"
            y: Theme.spacingLarge
            width: parent.width
            spacing: Theme.spacingLarge
            Repeater {
                model: root.aButtons
                delegate: Button {
                    id: button
                    required property string label
                    required property var itemData
                    objectName: "btn" + button.itemData
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    width: vGrpLinks.width * 0.8
                    implicitHeight: Theme.buttonHeight
                    text: button.label
                    font.pixelSize: Theme.dp(16)
                    font.bold: true
                    contentItem: Text {
                        text: button.text
                        font: button.font
                        color: Theme.textOnDark
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle { radius: Theme.buttonRadius; color: button.down ? Theme.pressedShade : Theme.menuButtonFill }
                    onClicked: root.btn_clickHandler(button.itemData)
                }
            }
        }
    }
}
