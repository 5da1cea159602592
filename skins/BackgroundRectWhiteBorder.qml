import QtQuick
import Tavix

Rectangle {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Skins.color("SolidColor_BGRECT")
    border.color: Theme.lineLight
    border.width: 1
}
