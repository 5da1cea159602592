import QtQuick
import Tavix

Rectangle {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    border.color: Skins.color("SolidColor_BLINE1")
    border.width: 1
    gradient: Gradient {
        GradientStop { position: 0.0; color: Qt.lighter(Skins.color("SolidColor_HRect"), 1.6) }
        GradientStop { position: 1.0; color: Skins.color("SolidColor_HRect") }
    }
}
