pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// DP gateway: the holding view and transaction report pages, opened in the browser.
DPGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    Flickable {
        anchors.fill: parent
        contentHeight: vGrpLinks.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        // The entries as one list, 80% of the page's width, the way the main menu stacks its rows.
        Column {
            id: vGrpLinks
            objectName: "vGrpLinks"
            x: Math.round((parent.width - width) / 2)
            y: Theme.spacingLarge
            width: Math.round(parent.width * 0.8)
            Repeater {
                model: root.aButtons
                delegate: MenuEntry {
                    id: button
                    required property string label
                    required property var itemData
                    objectName: "btn" + button.itemData
                    width: vGrpLinks.width
                    text: button.label
                    onClicked: root.btn_clickHandler(button.itemData)
                }
            }
        }
    }
}
