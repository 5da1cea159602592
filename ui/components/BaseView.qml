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
    readonly property int actionBarHeight: Math.round(48 * StyleSheet.densityClass / 160)

    width: nWidth
    height: nHeight

    Rectangle {
        anchors.fill: parent
        color: Skins.blueTheme ? "#F4F5F8" : Skins.pairColor("COLOR_ALT_ARR", 0)
    }

    ToolBar {
        id: bar
        visible: !root.hostedInPopup
        width: parent.width
        height: visible ? root.actionBarHeight : 0
        z: 2
        background: Rectangle {
            color: root.actionBarColor
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: Math.max(1, Math.round(root.actionBarHeight / 40))
                color: Skins.blueTheme ? "#18307B" : "#000000"
                opacity: 0.5
            }
        }

        Image { // the navigation area: the edition's logo
            id: logo
            anchors { left: parent.left; leftMargin: Math.round(root.actionBarHeight * 0.2); verticalCenter: parent.verticalCenter }
            height: Math.round(root.actionBarHeight * 0.72)
            width: root.headerLogoStretch ? Math.round(height * 256 / 76) : undefined
            source: root.headerLogo
            fillMode: root.headerLogoStretch ? Image.Stretch : Image.PreserveAspectFit
            smooth: true
            visible: root.headerLogo !== ""
        }

        StyledLabel {
            anchors.centerIn: parent
            styleName: "txtbd fs16"
            color: Skins.blueTheme ? "#18307B" : "#FFFFFF"
            text: root.title
        }

        ToolButton {
            id: menuToggle
            visible: root.menuBarVisible
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Math.round(root.actionBarHeight * 0.1) }
            height: root.actionBarHeight
            width: height
            icon.source: Skins.icon("BtnMenu")
            icon.color: "transparent"
            icon.width: Math.round(root.actionBarHeight * 0.6)
            icon.height: Math.round(root.actionBarHeight * 0.6)
            background: Rectangle { color: menuToggle.down || root.moveMenuVisible ? "#30000000" : "transparent"; radius: 4 }
            onClicked: root.menuButton_clickHandler()
        }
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
                    color: "#2A2A2A"
                    Column {
                        id: menuVGroup
                        visible: root.moveMenuVisible
                        Repeater {
                            model: root.menuRows
                            delegate: Row {
                                required property var modelData
                                Repeater {
                                    model: modelData
                                    delegate: MwMenu {
                                        required property var modelData
                                        width: modelData.width
                                        height: root.menuRowHeight
                                        styleName: "fs14"
                                        fillColor: "#434343"
                                        text: modelData.caption
                                        onClicked: root.menuRowClicked(modelData.target)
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
                            GradientStop { position: 0.0; color: "#99000000" }
                            GradientStop { position: 1.0; color: "#00000000" }
                        }
                    }
                }
            }
        }
    }
}
