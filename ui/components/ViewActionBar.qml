pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tavix

// The action bar of a full-screen view: the edition's logo and the bar colour that its view
// decided, the title and, for the view with the main menu, the menu toggle. Its face is its own,
// so it builds on the template tool bar.
T.ToolBar {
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

    // The inner edge of the shown controls on one half of the bar, the title left out: the
    // right end of the left ones, or the left end of the right ones.
    function edgeOfControls(title: Item, leftHalf: bool): real {
        const area = title.parent
        let edge = leftHalf ? 0 : area.width
        for (let i = 0; i < area.children.length; ++i) {
            const item = area.children[i]
            if (item === title || !item.visible || item.width <= 0)
                continue
            const onLeft = item.x + item.width / 2 < area.width / 2
            if (leftHalf && onLeft)
                edge = Math.max(edge, item.x + item.width)
            else if (!leftHalf && !onLeft)
                edge = Math.min(edge, item.x)
        }
        return edge
    }

    Image { // the navigation area: the edition's logo
        id: logo
        anchors { left: parent.left; leftMargin: Math.round(bar.barHeight * 0.2); verticalCenter: parent.verticalCenter }
        height: Math.round(bar.barHeight * 0.72)
        width: bar.view.headerLogoStretch ? Math.round(height * 256 / 76) : undefined
        source: bar.view.headerLogoSource
        fillMode: bar.view.headerLogoStretch ? Image.Stretch : Image.PreserveAspectFit
        smooth: true
        visible: bar.view.headerLogo !== ""
    }

    StyledLabel { // centred where it fits, else moved into the room between the left and the right controls
        id: titleLabel
        // The room the bar leaves: from the end of the controls on its left half (the logo, a
        // left button) to the start of those on its right half (the action buttons of the view).
        // The logo's picture and the buttons carry their own margins, so the title needs no gap.
        // Without a title there is no room to find: the search, which follows every control's
        // place and size, is left out.
        readonly property real roomStart: bar.title !== "" ? bar.edgeOfControls(titleLabel, true) : 0
        readonly property real roomEnd: bar.title !== "" ? bar.edgeOfControls(titleLabel, false) : 0
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, roomEnd - roomStart))
        x: Math.max(roomStart, Math.min((parent.width - width) / 2, roomEnd - width))
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        styleName: "txtbd fs16"
        color: Theme.actionBarText
        text: bar.title
    }

    // Made only for the view with the main menu: the entry screens have none.
    Repeater {
        model: bar.view.menuBarVisible ? 1 : 0
        delegate: ToolButton {
            id: menuToggle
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
}
