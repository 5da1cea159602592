import QtQuick
import Tavix

// The gradient chrome of popups, drawn in a 274 by 171 box and stretched to its parent.
Rectangle {
    implicitWidth: 273.999
    implicitHeight: 171
    radius: 12
    border.color: Qt.lighter(Skins.color("SolidColor_CBTSGredientStart"), 1.4)
    border.width: 1
    gradient: Gradient {
        GradientStop { position: 0.0; color: Skins.color("SolidColor_CBTSGredientStart") }
        GradientStop { position: 1.0; color: Skins.color("SolidColor_CBTSGredientEnd") }
    }
}
