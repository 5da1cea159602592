import QtQuick
import Tavix

// The login-mode switch: "Streaming" when on, "Lite" when off, or the broker's captions as they
// stand when the switch is created.
CaptionedSwitch {
    id: control
    Component.onCompleted: {
        control.onCaption = Skins.streamingCaption(true)
        control.offCaption = Skins.streamingCaption(false)
    }
}
