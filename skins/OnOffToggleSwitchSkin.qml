import QtQuick
import Tavix

// The on/off switch. Its captions are set once it exists: "onCaption:" would read as a signal handler.
CaptionedSwitch {
    id: control
    Component.onCompleted: {
        control.onCaption = Skins.onOffCaption(true)
        control.offCaption = Skins.onOffCaption(false)
    }
}
