pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// A trade book row: instrument and side, then order number, quantity, price, product, time and
// trade number under their captions.
TradeBookRendererCB {
    id: root
    implicitHeight: column.implicitHeight + 2 * Theme.spacingSmall

    Rectangle { // the theme's book-row face
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Skins.color("SolidColor_OBRGradStart") }
            GradientStop { position: 1; color: Skins.color("SolidColor_OBRGradEnd") }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingMedium }
        spacing: Theme.spacingSmall / 2

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "lblSscripDesc"
                Layout.fillWidth: true
                text: root.sScripDesc
                elide: Text.ElideRight
                font.pixelSize: Theme.dp(15)
                font.bold: true
                color: Theme.textPrimary
            }
            Text {
                objectName: "lbltxtSide"
                text: root.sSide
                font.pixelSize: Theme.dp(14)
                font.bold: true
                color: root.sSideColor !== "" ? root.sSideColor : Theme.textPrimary
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 4
            columnSpacing: Theme.spacingMedium
            rowSpacing: 0
            BookCaption { objectName: "lblOrderNo"; text: "Order No" }
            BookValue { objectName: "lbltxtOrderNo"; Layout.columnSpan: 3; text: root.sOrderNo }
            BookCaption { objectName: "lblTradeNo"; text: "Trade No" }
            BookValue { objectName: "lbltxtTradeNo"; share: 3; text: root.sTradeNo }
            BookCaption { objectName: "lblPQty"; text: "Qty" }
            BookValue { objectName: "lbltxtQty"; share: 2; figure: true; text: root.sQty }
            BookCaption { objectName: "lblPrice"; text: "Price" }
            BookValue { objectName: "lbltxtPrice"; share: 3; figure: true; text: root.sPrice }
            BookCaption { objectName: "lblProduct"; text: "Product" }
            BookValue { objectName: "lbltxtProduct"; share: 2; text: root.sProduct }
            BookCaption { objectName: "lblTime"; text: "Time" }
            BookValue {
                objectName: "lbltxtTime"
                Layout.columnSpan: 3
                text: (root.strOrderDate + " " + root.strOrderTime).trim()
            }
        }
    }
}
