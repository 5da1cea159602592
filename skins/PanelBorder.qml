import QtQuick
import Tavix

// The background of a panel: a solid fill in most editions, a gradient in the one edition.
Item {
    id: panel
    readonly property bool gradientFill: Skins.gradientChrome
    anchors { fill: parent; leftMargin: 5; rightMargin: 5; topMargin: 2; bottomMargin: 2 }

    Rectangle {
        id: blueFill
        anchors.fill: parent
        visible: !panel.gradientFill
        radius: 6
        color: Skins.color("SolidColor_PanelBorder")
    }
    Rectangle {
        id: blueGrad
        anchors.fill: parent
        visible: panel.gradientFill
        radius: 6
        gradient: Gradient {
            GradientStop { position: 0.0; color: Skins.color("SolidColor_CBTSGredientStart") }
            GradientStop { position: 1.0; color: Skins.color("SolidColor_PanelBorder") }
        }
    }
}
