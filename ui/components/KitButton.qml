import QtQuick
import QtQuick.Templates as T
import Tavix

// The kit's push button, in one of three kinds:
// - "primary": the screen's main action, filled in the brand colour;
// - "secondary": every other action, the style sheet's push-button face (near-black to #333333
//   under a #666666 frame, white text);
// - "destructive": an action that cancels or removes something, filled in a deep sell red.
// Its size is in dp, at least 40 dp either way, so a finger finds it at every density. It draws
// every part itself, so it builds on the template button, not the style's.
T.Button {
    id: control
    property string kind: "secondary"

    readonly property bool filled: control.kind === "primary" || control.kind === "destructive"
    readonly property color faceColor: control.kind === "primary" ? Theme.primaryButton : Theme.destructiveButton
    readonly property color faceDownColor: control.kind === "primary" ? Theme.primaryButtonDown : Theme.destructiveButtonDown

    implicitHeight: Math.max(Theme.dp(40), implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(Theme.dp(40), implicitContentWidth + leftPadding + rightPadding)
    leftPadding: Theme.spacingSmall
    rightPadding: Theme.spacingSmall
    topPadding: Theme.dp(4)
    bottomPadding: Theme.dp(4)
    font.pixelSize: Theme.dp(15)
    font.bold: true

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.textOnDark
        opacity: control.enabled ? 1 : 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.buttonRadius
        opacity: control.enabled ? 1 : 0.4
        border.width: control.filled ? 0 : Math.max(1, Theme.dp(1))
        border.color: Theme.pushButtonBorder
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: control.filled ? (control.down ? control.faceDownColor : control.faceColor)
                                      : (control.down ? Theme.pushButtonFaceEnd : Theme.pushButtonFaceStart)
            }
            GradientStop {
                position: 1.0
                color: control.filled ? (control.down ? control.faceDownColor : control.faceColor)
                                      : Theme.pushButtonFaceEnd
            }
        }
    }
}
