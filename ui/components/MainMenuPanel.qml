pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// The slide-down main menu of the view that asks for one: the rows the view base built, in a
// holder that the base's opener and closer move; drawn over the view's content.
Item {
    id: holder
    required property BaseViewCB view

    visible: holder.view.menuBarVisible
    y: holder.view.menuHolderOffset

    Column {
        id: menuPanel
        y: -holder.view.menuPanelHeight
        width: holder.view.nWidth

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: holder.view.menuRowWidth
            height: holder.view.menuRowHeight * holder.view.menuRows.length
            color: Theme.menuBackground
            Column {
                id: menuVGroup
                visible: holder.view.moveMenuVisible
                Repeater {
                    model: holder.view.menuRows
                    delegate: Row {
                        id: menuRow
                        required property var modelData
                        Repeater {
                            model: menuRow.modelData
                            delegate: MwMenu {
                                id: menuEntry
                                required property var modelData
                                width: menuEntry.modelData.width
                                height: holder.view.menuRowHeight
                                styleName: "fs14"
                                fillColor: Theme.menuButtonFill
                                text: menuEntry.modelData.caption
                                onClicked: holder.view.menuRowClicked(menuEntry.modelData.target)
                            }
                        }
                    }
                }
            }
        }
        Item { // the empty strip below the rows
            anchors.horizontalCenter: parent.horizontalCenter
            width: holder.view.menuRowWidth
            height: holder.view.menuStripHeight
            Rectangle {
                width: parent.width
                height: Math.round(parent.height * 0.25)
                visible: holder.view.moveMenuVisible
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.menuShadeStart }
                    GradientStop { position: 1.0; color: Theme.menuShadeEnd }
                }
            }
        }
    }
}
