import QtQuick
import Tavix

// The login-mode switch: "Streaming" when on, "Lite" when off, or the broker's captions as they
// stand when the switch is created.
CaptionedSwitch {
    Component.onCompleted: {
        onCaption = Skins.streamingCaption(true)
        offCaption = Skins.streamingCaption(false)
    }
}
