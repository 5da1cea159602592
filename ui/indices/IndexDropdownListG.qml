pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The index drop-down's pop-up list: the indices in a frame, and the button that edits the list.
IndexDropdownListGCB {
    id: root

    Rectangle {
        id: listFrame
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.8, Math.max(parent.width * 0.6, 0))
        height: Math.min(parent.height * 0.7, selectListDisplay.contentHeight + btnEdit.height + 3 * Theme.spacingSmall)
        radius: 10
        color: Skins.color("SolidColor_DDSkinBG")
        border.color: Skins.color("SolidColor_BLINE1")
        border.width: 2
        clip: true

        MouseArea { anchors.fill: parent } // taps on the list frame stay inside

        ListView {
            id: selectListDisplay
            objectName: "selectListDisplay"
            anchors {
                left: parent.left; right: parent.right; top: parent.top; bottom: btnEdit.top
                margins: Theme.spacingSmall
            }
            model: root.dataProvider
            currentIndex: root.selectedIndex
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            delegate: ItemDelegate {
                id: row
                required property int index
                required property string label
                width: ListView.view.width
                height: Math.max(row.contentItem.implicitHeight * 2.2, Theme.dp(40))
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
                onClicked: root.selectIndex(row.index)
            }
        }

        AbstractButton {
            id: btnEdit
            objectName: "btnEdit"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacingSmall }
            height: Theme.dp(40)
            text: qsTr("Edit Index List")
            font.pixelSize: Theme.dp(16)
            font.bold: true
            // The frame is dark in every look.
            contentItem: Text {
                text: btnEdit.text
                font: btnEdit.font
                color: Theme.textOnDark
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 4
                color: btnEdit.down ? Theme.pressedShade : "transparent"
                border.color: Theme.textMuted
                border.width: 1
            }
            onClicked: root.btnEdit_clickHandler()
        }
    }
}
