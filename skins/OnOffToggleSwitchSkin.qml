import QtQuick
import Tavix

CaptionedSwitch {
    onCaption: Skins.onOffCaption(true)
    offCaption: Skins.onOffCaption(false)
}
