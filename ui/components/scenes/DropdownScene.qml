import QtQuick
import QtQuick.Layouts
import Tavix

// An order-entry-like form with three selectors; the exchange selector is opened by the tool.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Place Order"

    SelectorItemModel { id: exchanges }
    SelectorItemModel { id: products }
    SelectorItemModel { id: validities }

    Component.onCompleted: {
        for (const e of ["NSE", "BSE", "MCX", "NCDEX", "MCXSX", "DFM", "ADX"]) exchanges.append(e, e)
        for (const p of ["MARGIN", "DELIVERY", "INTRADAY"]) products.append(p, p)
        for (const v of ["DAY", "IOC", "GTD"]) validities.append(v, v)
        exchangeDropdown.dataProvider = exchanges
        exchangeDropdown.setSelectedItemByLabel("BSE")
        productDropdown.dataProvider = products
        productDropdown.setSelectedItemByIndex(1)
        validityDropdown.dataProvider = validities
        validityDropdown.setSelectedItemByIndex(0)
    }

    Rectangle {
        anchors.fill: parent
        color: Skins.color("SolidColor_BGRECT")
        GridLayout {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Math.round(view.nWidth * 0.05) }
            columns: 2
            rowSpacing: Math.round(view.nHeight * 0.025)
            columnSpacing: Math.round(view.nWidth * 0.04)
            StyledLabel { styleName: Skins.style("Style14Bld"); color: Skins.blueTheme ? Theme.blueInk : sheetColor; text: "Exchange" }
            Dropdown { id: exchangeDropdown; objectName: "exchangeDropdown"; Layout.fillWidth: true }
            StyledLabel { styleName: Skins.style("Style14Bld"); color: Skins.blueTheme ? Theme.blueInk : sheetColor; text: "Product" }
            Dropdown { id: productDropdown; Layout.fillWidth: true }
            StyledLabel { styleName: Skins.style("Style14Bld"); color: Skins.blueTheme ? Theme.blueInk : sheetColor; text: "Validity" }
            Dropdown { id: validityDropdown; Layout.fillWidth: true }
        }
    }
}
