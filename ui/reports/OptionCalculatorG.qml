pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The option calculator pane: the input face and the result face share one scroller and keep their
// controls while the pane lives, so typed inputs survive a visit to the results.
// While the faces change, the one left fades out over the one shown.
OptionCalculatorGCB {
    id: root
    readonly property color textColor: Skins.color("SolidColor_FV")
    readonly property bool showingInput: currentState === "INPUT"
    readonly property int gap: Theme.dp(10)

    Rectangle { anchors.fill: parent; color: Skins.color("SolidColor_BGRECT") }

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: grpMain.height + 2 * root.gap
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Item {
            id: grpMain
            x: root.gap
            y: root.gap
            width: scroller.width - 2 * root.gap
            height: root.showingInput ? inputFace.implicitHeight : resultFace.implicitHeight

            ColumnLayout {
                id: inputFace
                width: parent.width
                visible: root.showingInput || root.ResultFaderOUT.playing
                opacity: root.showingInput ? root.ResultFaderIN.alpha : root.ResultFaderOUT.alpha
                spacing: root.gap
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    rowSpacing: Theme.dp(8)
                    columnSpacing: root.gap
                    Caption { text: "Spot Price" }
                    NumberField {
                        objectName: "txtSpotPrice"; value: root.sSpotPrice; onEdited: (t) => root.sSpotPrice = t
                    }
                    Caption { text: "Strike Price" }
                    NumberField {
                        objectName: "txtStrikePrice"; value: root.sStrikePrice; onEdited: (t) => root.sStrikePrice = t
                    }
                    Caption { text: "Volatility (%)" }
                    NumberField {
                        objectName: "txtVolatility"; value: root.sVolatility; onEdited: (t) => root.sVolatility = t
                    }
                    Caption { text: "Interest Rate (%)" }
                    NumberField {
                        objectName: "txtInterestRate"; value: root.sInterestRate; onEdited: (t) => root.sInterestRate = t
                    }
                    Caption { text: "Dividend Yield (%)" }
                    NumberField {
                        objectName: "txtDividendYield"; value: root.sDividendYield
                        onEdited: (t) => root.sDividendYield = t
                    }
                    Caption { text: "Days Until Expiration" }
                    NumberField {
                        objectName: "txtDaysUntilExpiration"; value: root.sDaysUntilExpiration
                        onEdited: (t) => root.sDaysUntilExpiration = t
                    }
                    Caption { text: "Market Value" }
                    NumberField {
                        objectName: "txtMarketValue"; value: root.sMarketValue; onEdited: (t) => root.sMarketValue = t
                        placeholderText: "Optional"
                    }
                    Caption { text: "Option Type" }
                    RowLayout {
                        ButtonGroup { id: optionType }
                        Choice {
                            objectName: "rBtnCall"; text: "Call"; ButtonGroup.group: optionType
                            checked: root.bCallSelected; onCheckedChanged: root.bCallSelected = checked
                        }
                        Choice {
                            objectName: "rBtnPut"; text: "Put"; ButtonGroup.group: optionType
                            checked: root.bPutSelected; onCheckedChanged: root.bPutSelected = checked
                        }
                    }
                    Caption { text: "Method" }
                    ColumnLayout {
                        spacing: 0
                        ButtonGroup { id: method }
                        Choice {
                            objectName: "rBtnCoxRoss"; text: "Cox-Ross-Rubinstein"; ButtonGroup.group: method
                            checked: root.bCoxRossSelected; onCheckedChanged: root.bCoxRossSelected = checked
                        }
                        Choice {
                            objectName: "rBtnBlackAndScholes"; text: "Black-Scholes"; ButtonGroup.group: method
                            checked: root.bBlackAndScholesSelected
                            onCheckedChanged: root.bBlackAndScholesSelected = checked
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: root.gap
                    spacing: root.gap
                    FaceButton { objectName: "btnSubmit"; text: "Submit"; onClicked: root.submit_clickHandler() }
                    FaceButton { objectName: "btnClear"; text: "Clear"; onClicked: root.clear_clickHandler() }
                }
            }
            ColumnLayout {
                id: resultFace
                width: parent.width
                visible: !root.showingInput || root.ResultFaderOUT.playing
                opacity: root.showingInput ? root.ResultFaderOUT.alpha : root.ResultFaderIN.alpha
                spacing: root.gap
                Column {
                    Layout.fillWidth: true
                    ResultRow { header: true; row: ["", "", "Call", "", "Put"] }
                    ResultRow { row: ["Theoretical", "lblTheroticalCall", root.sTheroticalCall, "lblTheroticalPut", root.sTheroticalPut] }
                    ResultRow { row: ["Delta", "lblDeltaCall", root.sDeltaCall, "lblDeltaPut", root.sDeltaPut]; shaded: true }
                    ResultRow { row: ["Gamma", "lblGammaCall", root.sGammaCall, "lblGammaPut", root.sGammaPut] }
                    ResultRow { row: ["Theta", "lblThetaCall", root.sThetaCall, "lblThetaPut", root.sThetaPut]; shaded: true }
                    ResultRow { row: ["Vega", "lblVegaCall", root.sVegaCall, "lblVegaPut", root.sVegaPut] }
                    ResultRow { row: ["Rho", "lblRhoCall", root.sRhoCall, "lblRhoPut", root.sRhoPut]; shaded: true }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Caption { text: (root.bPutSelected && !root.bCallSelected ? "Put" : "Call") + " Value (closed form)" }
                    StyledLabel {
                        objectName: "lblMarketValueResult"
                        styleName: "txtbd fs16"
                        color: root.textColor
                        text: root.sMarketValueResult
                        horizontalAlignment: Text.AlignRight
                    }
                }
                FaceButton {
                    objectName: "btnDone"
                    Layout.topMargin: root.gap
                    text: "Done"
                    onClicked: root.Done_clickHandler()
                }
            }
        }
    }

    component Caption: StyledLabel {
        styleName: "fs14"
        color: root.textColor
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }

    // A numeric input bound to one of the screen's texts.
    component NumberField: InputField {
        property string value
        signal edited(string text)
        text: value
        onTextEdited: edited(text)
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.dp(120)
        implicitHeight: Theme.dp(36)
        font.pixelSize: Theme.dp(15)
        maximumLength: 10
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
        selectByMouse: true
        placeholderTextColor: Theme.inputPlaceholder
    }

    component Choice: RadioButton {
        id: choice
        font.pixelSize: Theme.dp(14)
        padding: Theme.dp(6)
        implicitHeight: Math.max(Theme.dp(40), implicitContentHeight + topPadding + bottomPadding)
        indicator: Rectangle {
            x: choice.leftPadding
            y: (choice.height - height) / 2
            implicitWidth: Theme.dp(20)
            implicitHeight: implicitWidth
            radius: width / 2
            color: Theme.surface
            border.color: Skins.color("SolidColor_SelBorder")
            border.width: Math.max(1, Theme.dp(1))
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.5
                height: width
                radius: width / 2
                color: Skins.color("SolidColor_CDLRBlue")
                visible: choice.checked
            }
        }
        contentItem: Text {
            text: choice.text
            font: choice.font
            color: root.textColor
            leftPadding: choice.indicator.width + choice.spacing
            verticalAlignment: Text.AlignVCenter
        }
    }

    component FaceButton: PopUpsButtonSkin {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.dp(42)
        chromeColor: Skins.color("SolidColor_CDLRBlue")
    }



    // One line of the result table: the name, then the call and the put value.
    component ResultRow: Item {
        id: line
        property var row
        property bool shaded
        property bool header
        readonly property color ink: header ? Skins.color("SolidColor_FVHeaderTitle") : root.textColor
        readonly property string look: header ? "txtbd fs14" : "fs14"
        width: parent ? parent.width : 0
        height: Theme.dp(34)
        Rectangle {
            anchors.fill: parent
            color: line.header ? Skins.color("SolidColor_FVHeader")
                 : line.shaded ? Skins.color("SolidColor_FVHeader1") : "transparent"
            opacity: line.header ? 1 : 0.35
        }
        StyledLabel {
            x: Theme.dp(6); width: line.width * 0.4; height: line.height
            verticalAlignment: Text.AlignVCenter
            styleName: line.look; color: line.ink; text: line.row[0]
        }
        StyledLabel {
            objectName: line.row[1]
            x: line.width * 0.4; width: line.width * 0.3 - Theme.dp(6); height: line.height
            verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight
            styleName: line.look; color: line.ink; text: line.row[2]
        }
        StyledLabel {
            objectName: line.row[3]
            x: line.width * 0.7; width: line.width * 0.3 - Theme.dp(6); height: line.height
            verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight
            styleName: line.look; color: line.ink; text: line.row[4]
        }
    }
}
