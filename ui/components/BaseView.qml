pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The layout half of every full-screen view: the action bar with the edition's logo, the content
// area for the view's own controls, and the slide-down main menu over it for the view that asks.
BaseViewCB {
    id: root
    default property alias content: contentArea.data
    property string title: ""
    property alias actionBar: bar
    readonly property alias actionBarHeight: bar.barHeight

    width: nWidth
    height: nHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.viewBackground
    }

    ViewActionBar {
        id: bar
        view: root
        title: root.title
        width: parent.width
        z: 2
    }

    Item {
        id: viewport
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true

        Item {
            id: contentArea
            anchors.fill: parent
        }

        Item { // the menu's holder, drawn over the content and moved by opener and closer
            id: menuHolder
            visible: root.menuBarVisible
            width: parent.width
            y: root.menuHolderOffset

            Column {
                id: menuPanel
                y: -root.menuPanelHeight
                width: root.nWidth

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.menuRowWidth
                    height: root.menuRowHeight * root.menuRows.length
                    color: Theme.menuBackground
                    Column {
                        id: menuVGroup
                        visible: root.moveMenuVisible
                        Repeater {
                            model: root.menuRows
                            delegate: Row {
                                id: menuRow
                                required property var modelData
                                Repeater {
                                    model: menuRow.modelData
                                    delegate: MwMenu {
                                        id: menuEntry
                                        required property var modelData
                                        width: menuEntry.modelData.width
                                        height: root.menuRowHeight
                                        styleName: "fs14"
                                        fillColor: Theme.menuButtonFill
                                        text: menuEntry.modelData.caption
                                        onClicked: root.menuRowClicked(menuEntry.modelData.target)
                                    }
                                }
                            }
                        }
                    }
                }
                Item { // the empty strip below the rows
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.menuRowWidth
                    height: root.menuStripHeight
                    Rectangle {
                        width: parent.width
                        height: Math.round(parent.height * 0.25)
                        visible: root.moveMenuVisible
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Theme.menuShadeStart }
                            GradientStop { position: 1.0; color: Theme.menuShadeEnd }
                        }
                    }
                }
            }
        }
    }
}
