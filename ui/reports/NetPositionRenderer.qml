pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// One net position: the instrument and product, the net, bought and sold quantity, average and
// value, the last price and profit or loss of the extended form. The selected row adds
// Convert and Square-off, the conversion choices and the quantity entry.
NetPositionRendererCB {
    id: root
    required property int index
    readonly property bool isSelected: ListView.view ? ListView.view.currentIndex === root.index : false
    readonly property string iconFolder: "qrc:/Tavix/assets/icons/" + (Skins.blueTheme ? "blue" : "default") + "/"
                                         + Skins.iconBucket + "/"

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: Theme.dp(320)
    implicitHeight: layout.implicitHeight + 2 * Theme.spacingMedium
    txtQty: qtyBox

    state: root.isSelected ? "selected" : "normal"
    states: [
        State { name: "normal" },
        State { name: "selected" },
        State { name: "disabled"; PropertyChanges { btnSubmit.opacity: 0.3; btnCancel.opacity: 0.3 } }
    ]
    onStateChanged: root.viewStateChanged()

    // A figure and its caption, right-aligned so that the columns read as a table.
    component Figure: ColumnLayout {
        property alias caption: lblCaption.text
        property alias value: lblValue.text
        property alias valueName: lblValue.objectName
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 0
        Text { id: lblCaption; font.pixelSize: Theme.dp(11); color: Theme.textMuted; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight }
        Text { id: lblValue; font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; elide: Text.ElideLeft }
    }
    component ActionButton: KitButton {
        kind: "primary"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.dp(36)
        font.pixelSize: Theme.dp(13)
    }

    function field(i) { return root.aData && root.aData.length > i ? root.aData[i] : "" }

    Rectangle {
        anchors.fill: parent
        color: root.isSelected ? Theme.surfaceRaised : (root.index % 2 === 0 ? Theme.surface : Theme.pageBackground)
    }
    TapHandler {
        onTapped: if (root.ListView.view) root.ListView.view.currentIndex = root.index
    }

    ColumnLayout {
        id: layout
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            Text { objectName: "lblScripDesc"; text: root.sScripDesc; font.bold: true; font.pixelSize: Theme.dp(14); color: Theme.textPrimary; Layout.fillWidth: true; elide: Text.ElideRight }
            Text { objectName: "lblProduct"; text: root.field(19) + "  " + root.field(0); font.pixelSize: Theme.dp(12); color: Theme.textSecondary }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            Figure { caption: qsTr("Net Qty"); value: root.field(6); valueName: "lblNetQty" }
            Figure { caption: qsTr("Net Avg"); value: root.sNetAvg; valueName: "lblNetAvg" }
            Figure { caption: qsTr("Net Value"); value: root.sNetValue; valueName: "lblNetValue" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            Figure { caption: qsTr("Buy Qty"); value: root.field(12); valueName: "lblBuyQty" }
            Figure { caption: qsTr("Buy Avg"); value: root.sBuyAvg; valueName: "lblBuyAvg" }
            Figure { caption: qsTr("Buy Value"); value: root.sBuyValue; valueName: "lblBuyValue" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            Figure { caption: qsTr("Sell Qty"); value: root.field(9); valueName: "lblSellQty" }
            Figure { caption: qsTr("Sell Avg"); value: root.sSellAvg; valueName: "lblSellAvg" }
            Figure { caption: qsTr("Sell Value"); value: root.sSellValue; valueName: "lblSellValue" }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: !root.bIS_SP16BVERSION
            spacing: Theme.spacingMedium
            Figure { caption: qsTr("LTP"); value: root.sLTP; valueName: "lblLTP" }
            Figure { caption: qsTr("MTM P/L"); value: root.sMTMProfitLoss; valueName: "lblMTMProfitLoss" }
            Figure { caption: qsTr("Booked P/L"); value: root.sBookedProfitLoss; valueName: "lblBookedProfitLoss" }
        }

        // The actions of the selected row.
        RowLayout {
            Layout.fillWidth: true
            visible: root.isSelected && root.bPositionConversionSquareOffVisible
            spacing: Theme.spacingMedium
            ActionButton {
                objectName: "btnConvert"
                text: qsTr("Convert")
                enabled: root.bConversionEnabled
                onClicked: root.btnConvert_clickHandler()
            }
            ActionButton {
                objectName: "btnSquareOff"
                text: qsTr("Square Off")
                enabled: root.bSquareOffEnabled
                onClicked: root.btnSquareOff_clickHandler()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: root.isSelected && !root.bPositionConversionSquareOffVisible
            spacing: Theme.spacingSmall
            Text { objectName: "lblToProduct"; text: root.sToProduct; font.pixelSize: Theme.dp(13); color: Theme.textLabel; Layout.fillWidth: true; elide: Text.ElideRight }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingSmall
                ActionButton { objectName: "btnConvertNet"; text: qsTr("Net"); visible: root.bNetConversionVisible; onClicked: root.btnConvertNet_clickHandler() }
                ActionButton { objectName: "btnConvertBuy"; text: qsTr("Buy"); visible: root.bBuyConversionVisible; onClicked: root.btnConvertBuy_clickHandler() }
                ActionButton { objectName: "btnConvertSell"; text: qsTr("Sell"); visible: root.bSellConversionVisible; onClicked: root.btnConvertSell_clickHandler() }
                ActionButton { objectName: "btnCnacelPositionConversion"; text: qsTr("Cancel"); onClicked: root.btnCnacelPositionConversion_clickHandler() }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: root.bConversionVisible
                spacing: Theme.spacingSmall
                Text { objectName: "lblQty"; text: root.sQtyLabel; font.pixelSize: Theme.dp(13); color: Theme.textLabel }
                InputField {
                    id: qtyBox
                    objectName: "txtQty"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.dp(36)
                    font.pixelSize: Theme.dp(14)
                    maximumLength: 9
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    text: root.sQtyText
                    onTextEdited: root.sQtyText = qtyBox.text
                }
                ToolButton {
                    id: btnSubmit
                    objectName: "btnSubmit"
                    Layout.preferredWidth: Theme.dp(36)
                    Layout.preferredHeight: Theme.dp(36)
                    icon.source: root.iconFolder + "ok.png"
                    icon.color: "transparent"
                    icon.width: Theme.dp(26)
                    icon.height: Theme.dp(26)
                    onClicked: root.btnSubmit_clickHandler()
                }
                ToolButton {
                    id: btnCancel
                    objectName: "btnCancel"
                    Layout.preferredWidth: Theme.dp(36)
                    Layout.preferredHeight: Theme.dp(36)
                    icon.source: root.iconFolder + "cancel.png"
                    icon.color: "transparent"
                    icon.width: Theme.dp(26)
                    icon.height: Theme.dp(26)
                    onClicked: root.btnCancel_clickHandler()
                }
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
}
