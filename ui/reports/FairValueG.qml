pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The fair-value pane: four inputs, the fair value beneath them, Calculate and Clear.
FairValueGCB {
    id: root
    readonly property color textColor: Skins.color("SolidColor_FV")
    readonly property int gap: Theme.dp(10)

    Rectangle { anchors.fill: parent; color: Skins.color("SolidColor_BGRECT") }

    component Caption: StyledLabel {
        styleName: "fs14"
        color: root.textColor
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }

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
    }

    component FaceButton: PopUpsButtonSkin {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.dp(42)
        chromeColor: Skins.color("SolidColor_CDLRBlue")
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: form.implicitHeight + 2 * root.gap
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: form
            x: root.gap
            y: root.gap
            width: scroller.width - 2 * root.gap
            spacing: root.gap

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                rowSpacing: Theme.dp(8)
                columnSpacing: root.gap
                Caption { text: "Index Price" }
                NumberField {
                    objectName: "txtIndexPrice"; value: root.sIndexPrice; onEdited: (t) => root.sIndexPrice = t
                }
                Caption { text: "Interest Rate (%)" }
                NumberField {
                    objectName: "txtInterestRate"; value: root.sInterestRate; onEdited: (t) => root.sInterestRate = t
                }
                Caption { text: "Dividend" }
                NumberField {
                    objectName: "txtDividend"; value: root.sDividend; onEdited: (t) => root.sDividend = t
                }
                Caption { text: "Contract Days" }
                NumberField {
                    objectName: "txtContractDays"; value: root.sContractDays; onEdited: (t) => root.sContractDays = t
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: root.gap
                implicitHeight: Theme.dp(48)
                color: Skins.color("SolidColor_FVHeader")
                radius: Theme.dp(4)
                StyledLabel {
                    anchors.left: parent.left
                    anchors.leftMargin: root.gap
                    anchors.verticalCenter: parent.verticalCenter
                    styleName: "txtbd fs14"
                    color: Skins.color("SolidColor_FVHeaderTitle")
                    text: "Fair Value"
                }
                StyledLabel {
                    objectName: "lblFairValue"
                    anchors.right: parent.right
                    anchors.rightMargin: root.gap
                    anchors.verticalCenter: parent.verticalCenter
                    styleName: "txtbd fs16"
                    color: Skins.color("SolidColor_FVHeaderTitle")
                    text: root.sFairValue
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: root.gap
                spacing: root.gap
                FaceButton { objectName: "btnCalculate"; text: "Calculate"; onClicked: root.calculate_clickHandler() }
                FaceButton { objectName: "btnClear"; text: "Clear"; onClicked: root.clear_clickHandler() }
            }
        }
    }
}
