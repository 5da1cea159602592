pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavix

// A toggle switch that shows its caption inside the track: `onCaption` when on, `offCaption` when off.
// The track is its own, so it builds on the template switch, not the style's.
T.Switch {
    id: control
    property string onCaption: "On"
    property string offCaption: "Off"
    property string styleName: "fcW txtbd fs12"

    // The track keeps its size; the control around it is the touch area, at least 40 dp high.
    implicitWidth: Math.max(Theme.dp(40), implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.dp(40), implicitIndicatorHeight + topPadding + bottomPadding)
    padding: Theme.dp(2)

    indicator: Track {}
    contentItem: Item {}

    // The track with the caption and the knob, a component of its own so that the deferred
    // indicator holds no ids.
    component Track: Rectangle {
        id: track
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: Math.round(caption.implicitHeight * 1.8)
        implicitWidth: Math.max(caption.implicitWidth + height + 20, height * 2.6)
        radius: height / 2
        color: control.checked ? Theme.positive : Theme.switchOff
        border.color: control.checked ? Theme.positiveBorder : Theme.switchOffBorder
        Behavior on color { ColorAnimation { duration: 120 } }

        StyledLabel {
            id: caption
            styleName: control.styleName
            text: control.checked ? control.onCaption : control.offCaption
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? (parent.width - knob.width - implicitWidth) / 2
                               : knob.width + (parent.width - knob.width - implicitWidth) / 2
        }
        Rectangle {
            id: knob
            width: parent.height - 6
            height: width
            radius: width / 2
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: control.down ? Theme.knobDown : Theme.knob
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
