import QtQuick
import Tavix

Rectangle {
    width: parent ? parent.width * 0.99 : 0
    height: parent ? parent.height : 0
    radius: 10
    color: Skins.color("SolidColor_BGRECT")
    border.color: Skins.color("SolidColor_BLINE1")
    border.width: 1
}
