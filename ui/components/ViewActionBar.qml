import QtQuick
import QtQuick.Controls.Basic
import Tavix

// The action bar of a full-screen view: the edition's logo and the bar colour that its view
// decided, the title and, for the view with the main menu, the menu toggle.
ToolBar {
    id: bar
    required property BaseViewCB view
    property string title: ""
    readonly property int barHeight: Theme.dp(48)

    visible: !bar.view.hostedInPopup
    height: visible ? barHeight : 0
    background: Rectangle {
        color: bar.view.actionBarColor
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Math.max(1, Math.round(bar.barHeight / 40))
            color: Theme.actionBarLine
            opacity: 0.5
        }
    }

    Image { // the navigation area: the edition's logo
        id: logo
        anchors { left: parent.left; leftMargin: Math.round(bar.barHeight * 0.2); verticalCenter: parent.verticalCenter }
        height: Math.round(bar.barHeight * 0.72)
        width: bar.view.headerLogoStretch ? Math.round(height * 256 / 76) : undefined
        source: bar.view.headerLogo
        fillMode: bar.view.headerLogoStretch ? Image.Stretch : Image.PreserveAspectFit
        smooth: true
        visible: bar.view.headerLogo !== ""
    }

    StyledLabel { // centred, and kept clear of the logo and the menu toggle on either side
        readonly property real sideRoom: Math.max(logo.visible ? logo.x + logo.width : 0,
                                                  menuToggle.visible ? bar.width - menuToggle.x : 0) + Theme.spacingSmall
        anchors.centerIn: parent
        width: Math.max(0, Math.min(implicitWidth, bar.width - 2 * sideRoom))
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        styleName: "txtbd fs16"
        color: Theme.actionBarText
        text: bar.title
    }

    ToolButton {
        id: menuToggle
        visible: bar.view.menuBarVisible
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Math.round(bar.barHeight * 0.1) }
        height: bar.barHeight
        width: height
        icon.source: Skins.icon("BtnMenu")
        icon.color: "transparent"
        icon.width: Math.round(bar.barHeight * 0.6)
        icon.height: Math.round(bar.barHeight * 0.6)
        background: Rectangle { color: menuToggle.down || bar.view.moveMenuVisible ? Theme.pressedShade : "transparent"; radius: 4 }
        onClicked: bar.view.menuButton_clickHandler()
    }
}
