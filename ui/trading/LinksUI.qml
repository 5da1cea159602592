pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// The broker's useful links: one underlined label per link; a tap opens it in the browser.
LinksGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    Flickable {
        anchors.fill: parent
        contentHeight: vGrpLinks.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        Column {
            id: vGrpLinks
            objectName: "vGrpLinks"
            x: Theme.spacingLarge
            y: Theme.spacingLarge
            width: parent.width - 2 * Theme.spacingLarge
            spacing: Theme.spacingLarge
            Repeater {
                model: root.aLinkTexts
                delegate: Text {
                    id: link
                    required property string modelData
                    width: vGrpLinks.width
                    text: link.modelData
                    font.pixelSize: Theme.dp(20)
                    font.bold: true
                    font.italic: true
                    font.underline: true
                    color: Theme.blueInk
                    wrapMode: Text.Wrap
                    TapHandler { onTapped: root.navigateToLink(link.modelData) }
                }
            }
        }
    }
}
