import QtQuick
import QtQuick.Controls.Basic
import Tavix

// A toggle switch that shows its caption inside the track: `onCaption` when on, `offCaption` when off.
Switch {
    id: control
    property string onCaption: "On"
    property string offCaption: "Off"
    property string styleName: "fcW txtbd fs12"

    implicitWidth: track.width + leftPadding + rightPadding
    implicitHeight: track.height + topPadding + bottomPadding
    padding: 2

    indicator: Rectangle {
        id: track
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        height: Math.round(caption.implicitHeight * 1.8)
        width: Math.max(caption.implicitWidth + height + 20, height * 2.6)
        radius: height / 2
        color: control.checked ? "#2E7D32" : "#4B4B4B"
        border.color: control.checked ? "#1B5E20" : "#333232"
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
            color: control.down ? "#E2E3E8" : "#FFFFFF"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Item {}
}
