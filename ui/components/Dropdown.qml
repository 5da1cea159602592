pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Tavix

// The selector: a toggle button showing `text`; tapping it opens the modal list of choices.
DropdownCB {
    id: root
    implicitWidth: toggleButton.implicitWidth
    // At least a finger high where its layout leaves the height to the selector.
    implicitHeight: Math.max(Theme.dp(40), toggleButton.implicitHeight)

    ComboBoxToggleButtonSkin {
        id: toggleButton
        anchors.fill: parent
        text: root.text
        checked: root.listOpen
        onClicked: {
            checked = Qt.binding(function() { return root.listOpen })
            root.openList()
        }
    }

    Popup {
        id: listPopup
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        padding: 0
        closePolicy: Popup.NoAutoClose // the back key and taps are the selector's own
        visible: root.listOpen
        background: Rectangle { color: Theme.scrim }
        Overlay.modal: Item {}

        contentItem: MouseArea { // the surrounding group: a tap outside the list closes it
            onClicked: root.closeList()

            ChoiceList {}
        }
    }

    // The framed list of choices, a component of its own so that the popup's deferred content holds no ids.
    component ChoiceList: Rectangle {
        id: listFrame
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.8, Math.max(parent.width * 0.6, 0))
        height: Math.min(parent.height * 0.7, selectListDisplay.contentHeight + 2 * border.width + 8)
        radius: 10
        color: Skins.color("SolidColor_DDSkinBG")
        border.color: Skins.color("SolidColor_BLINE1")
        border.width: 2
        clip: true

        MouseArea { anchors.fill: parent } // taps on the list frame stay inside

        ListView {
            id: selectListDisplay
            anchors { fill: parent; margins: 4 }
            model: root.listItems
            currentIndex: root.selectedIndex
            boundsBehavior: Flickable.StopAtBounds
            delegate: ItemDelegate {
                id: row
                required property int index
                required property string label
                width: ListView.view.width
                height: Math.max(row.contentItem.implicitHeight * 2.2, 40)
                background: Rectangle {
                    color: row.down ? Skins.color("SolidColor_SelectionGrey")
                         : row.index === root.selectedIndex ? Skins.color("SolidColor_CDLRBlue")
                         : Skins.pairColor("COLOR_ALT_ARR", row.index % 2)
                    radius: 4
                    BlackLine1 { anchors.bottom: parent.bottom; opacity: 0.35 }
                }
                contentItem: StyledLabel {
                    styleName: Skins.style("StyleCDLR") + " fs16" + (row.index === root.selectedIndex ? " txtbd" : "")
                    color: row.index !== root.selectedIndex ? Theme.listText : Theme.textOnDark
                    text: row.label
                    leftPadding: 12
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: root.chooseItem(row.index)
            }
        }
    }
}
