import QtQuick
import QtQuick.Templates as T
import Tavix

// A check box sized by density, with its caption beside the box. The whole control is the touch
// area: at least 40 dp either way, however small its caption. Its box and caption are its own, so
// it builds on the template check box, not the style's.
T.CheckBox {
    id: control
    font.pixelSize: Theme.dp(13)
    spacing: Theme.spacingSmall
    padding: Theme.dp(6)
    implicitWidth: Math.max(Theme.dp(40), implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.dp(40), implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    indicator: Rectangle {
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.dp(20)
        implicitHeight: Theme.dp(20)
        radius: Theme.dp(3)
        color: Theme.surface
        border.color: control.checked ? Theme.primaryButton : Theme.cardBorder
        border.width: Math.max(1, Theme.dp(1.5))
        // Made only while the box is ticked: a hidden mark would still load its font at start-up.
        Loader {
            anchors.centerIn: parent
            active: control.checked
            sourceComponent: Text {
                text: "✓"
                color: Theme.blueInk
                font.pixelSize: Theme.dp(15)
                font.bold: true
            }
        }
    }
    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: Theme.textPrimary
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
