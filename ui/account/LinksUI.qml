pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// The broker's useful links: one entry per link, its label underlined and in italics; a tap
// opens it in the browser.
LinksGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    Flickable {
        anchors.fill: parent
        contentHeight: vGrpLinks.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        // The links as one list, 80% of the page's width, the way the main menu stacks its rows.
        Column {
            id: vGrpLinks
            objectName: "vGrpLinks"
            x: Math.round((parent.width - width) / 2)
            y: Theme.spacingLarge
            width: Math.round(parent.width * 0.8)
            Repeater {
                model: root.aLinkTexts
                delegate: MenuEntry {
                    id: link
                    required property string modelData
                    width: vGrpLinks.width
                    text: link.modelData
                    styleName: Skins.style("Style20Bld")
                    linkLabel: true
                    onClicked: root.navigateToLink(link.modelData)
                }
            }
        }
    }
}
