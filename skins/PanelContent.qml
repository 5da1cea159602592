import QtQuick
import Tavix

Rectangle {
    anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
    color: Skins.color("SolidColor_ScripMW")
}
