import QtQuick
import Tavix

// The option calculator as the report pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Option Calculator"

    OptionCalculatorG { objectName: "optionCalculator"; anchors.fill: parent }
}
