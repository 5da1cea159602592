import QtQuick
import Tavix

// The trade-history period choice: a date picker open over the screen.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Trade History"

    Rectangle {
        anchors.fill: parent
        color: Skins.color("SolidColor_BGRECT")
        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Math.round(view.nWidth * 0.05) }
            spacing: Math.round(view.nHeight * 0.02)
            StyledLabel { styleName: Skins.style("Style14Bld"); color: Skins.blueTheme ? Theme.blueInk : sheetColor; text: "From: 15 Mar 2024" }
            StyledLabel { styleName: Skins.style("Style14Bld"); color: Skins.blueTheme ? Theme.blueInk : sheetColor; text: "To: 29 Mar 2024" }
        }
    }

    DatePicker {
        id: fromDate
        objectName: "fromDate"
        currentDate: new Date(2024, 2, 15)
    }
}
