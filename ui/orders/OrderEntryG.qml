pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The order entry pane: the instrument with its quote, the selectors, the entry fields that the
// field rules show, the Margin Plus second leg and the Submit, Clear and Cancel buttons.
OrderEntryGCB {
    id: root
    readonly property int gap: Theme.dp(8)
    readonly property int rowHeight: Theme.dp(ddHeight > 35 ? 40 : 36)
    readonly property string iconBase: "qrc:/Tavix/assets/icons/" + (Skins.blueTheme ? "blue" : "default") + "/"
                                       + Skins.iconBucket + "/"
    readonly property color sideColor: root.bSellColour ? Theme.negative : Theme.positive

    ddlBuySell: buySellBox
    ddlOrderType: orderTypeBox
    ddlProductType: productBox
    ddlValidity: validityBox
    ddlFill: fillBox
    ddlSecondLegOrderType: secondLegBox

    state: root.viewState
    states: [
        State { name: "ChangeScriptOff"; PropertyChanges { changeScrip.implicitWidth: 0; changeScrip.implicitHeight: 0; changeScrip.visible: false } },
        State { name: "Normal" }
    ]

    Component.onCompleted: root.createCompleteHandler()

    Rectangle { anchors.fill: parent; color: Skins.color("SolidColor_BGRECT") }

    component Caption: StyledLabel {
        styleName: "fs14"
        color: Skins.color("SolidColor_FV")
        Layout.preferredWidth: Theme.dp(110)
        elide: Text.ElideRight
    }

    // A caption and its text field, both following one control of the logic class.
    component EntryRow: RowLayout {
        id: entry
        required property OrderEntryControl control
        property string caption
        property string fieldName
        visible: entry.control.visible
        Layout.fillWidth: true
        spacing: root.gap
        Caption { text: entry.caption }
        InputField {
            objectName: entry.fieldName
            Layout.fillWidth: true
            implicitHeight: root.rowHeight
            font.pixelSize: Theme.dp(15)
            text: entry.control.text
            enabled: entry.control.enabled
            maximumLength: entry.control.maxChars > 0 ? entry.control.maxChars : 32767
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator {
                regularExpression: entry.control.restrict === "0-9" ? /[0-9]*/ : /[0-9.]*/
            }
            selectByMouse: true
            color: enabled ? Theme.textPrimary : Theme.textMuted
            background: Rectangle {
                radius: 4
                color: entry.control.plainSkin ? Theme.surface : Skins.color("SolidColor_SelectionGrey")
                border.color: Theme.cardBorder
                opacity: parent.enabled ? 1 : 0.75
            }
            onTextEdited: entry.control.text = text
        }
    }

    component SelectorRow: RowLayout {
        id: selectorRow
        property string caption
        default property alias content: slot.data
        Layout.fillWidth: true
        spacing: root.gap
        Caption { text: selectorRow.caption }
        Item {
            id: slot
            Layout.fillWidth: true
            implicitHeight: root.rowHeight
        }
    }

    component Selector: Dropdown {
        anchors.fill: parent
        opacity: enabled ? 1 : 0.6
    }

    // A check box with its caption, following one control of the logic class.
    component FlagBox: RowLayout {
        id: flag
        required property OrderEntryControl control
        property string caption
        visible: flag.control.visible
        spacing: 2
        TickBox {
            checked: flag.control.checked
            enabled: flag.control.enabled
            onToggled: flag.control.checked = checked
        }
        StyledLabel {
            styleName: "fs14"
            color: Skins.color("SolidColor_FV")
            opacity: flag.control.enabled ? 1 : 0.6
            text: flag.caption
        }
    }

    component FaceButton: PopUpsButtonSkin {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.dp(42)
    }

    // The fields scroll; the Submit, Clear and Cancel buttons stay pinned under them, so a ticket
    // taller than the pane (Margin Plus at high density) keeps its buttons in reach.
    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top }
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

            // The instrument, its quote and the change-instrument icon.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: header.implicitHeight + 2 * root.gap
                radius: 4
                color: Theme.surface
                border.color: root.sideColor
                border.width: 2
                RowLayout {
                    id: header
                    x: root.gap
                    y: root.gap
                    width: parent.width - 2 * root.gap
                    spacing: root.gap
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        StyledLabel {
                            objectName: "lblScripName"
                            Layout.fillWidth: true
                            styleName: "txtbd fs15"
                            color: Theme.textPrimary
                            text: root.scripName
                            wrapMode: Text.Wrap
                        }
                        StyledLabel {
                            objectName: "lblQuote"
                            Layout.fillWidth: true
                            styleName: "fs13"
                            color: Theme.textSecondary
                            text: root.oMWR ? "LTP " + (root.oMWR.sLTP || "-") + "   Bid " + (root.oMWR.sBuyPrice || "-")
                                              + "   Ask " + (root.oMWR.sSellPrice || "-") : ""
                            wrapMode: Text.Wrap
                        }
                    }
                    ToolButton {
                        id: changeScrip
                        objectName: "btnChangeScrip"
                        implicitWidth: Theme.dp(40)
                        implicitHeight: Theme.dp(40)
                        icon.source: root.iconBase + "lookup.png"
                        icon.color: "transparent"
                        icon.width: Theme.dp(26)
                        icon.height: Theme.dp(26)
                        onClicked: root.btnChangeScrip_clickHandler()
                    }
                }
            }

            ColumnLayout {
                objectName: "hGrpMainOrderEntryFields"
                Layout.fillWidth: true
                enabled: root.hGrpMainOrderEntryFields.enabled
                spacing: root.gap

                SelectorRow { caption: "Side :"; Selector { id: buySellBox; objectName: "ddlBuySell" } }
                SelectorRow { caption: "Order Type :"; Selector { id: orderTypeBox; objectName: "ddlOrderType" } }
                SelectorRow {
                    objectName: "lblProductType"
                    caption: "Product :"
                    Selector { id: productBox; objectName: "ddlProductType" }
                }
                SelectorRow {
                    caption: "Validity :"
                    visible: root.lblValidity.visible
                    Selector { id: validityBox; objectName: "ddlValidity" }
                }
                SelectorRow {
                    caption: "Fill :"
                    visible: root.lblFill.includeInLayout
                    opacity: root.lblFill.visible ? 1 : 0
                    Selector { id: fillBox; objectName: "ddlFill" }
                }

                EntryRow { control: root.txtQty; caption: root.lblQty.text; fieldName: "txtQty" }
                EntryRow { control: root.txtDiscQty; caption: root.lblDiscQty.text; fieldName: "txtDiscQty" }
                EntryRow {
                    control: root.txtPrice
                    caption: "Price :"
                    fieldName: "txtPrice"
                    TapHandler { onTapped: root.txtPriceClickHandler() }
                }
                EntryRow { control: root.txtTriggerPrice; caption: "Trigger Price :"; fieldName: "txtTriggerPrice" }
                EntryRow { control: root.txtDay; caption: "Days :"; fieldName: "txtDay" }
                RowLayout {
                    visible: root.txtProtPer.visible
                    Layout.fillWidth: true
                    EntryRow { control: root.txtProtPer; caption: "Mkt Prot % :"; fieldName: "txtProtPer" }
                    ToolButton {
                        objectName: "imgMktProtToolTip"
                        opacity: root.imgMktProtToolTip.visible ? 1 : 0
                        icon.source: root.iconBase + "info.png"
                        icon.color: "transparent"
                        onClicked: root.toolTipMktProt()
                    }
                }
                RowLayout {
                    objectName: "hGrpValidityTime"
                    visible: root.hGrpValidityTime.visible
                    Layout.fillWidth: true
                    spacing: root.gap
                    Caption { text: "Time :" }
                    PopUpsButtonSkin {
                        objectName: "toggleButtonTime"
                        Layout.fillWidth: true
                        Layout.preferredHeight: root.rowHeight
                        text: root.toggleButtonTime.text
                        onClicked: root.toggleButton_clickHandler()
                    }
                }

                // The Margin Plus second leg.
                ColumnLayout {
                    objectName: "grpSecondLegOrder"
                    visible: root.grpSecondLegOrder.visible
                    Layout.fillWidth: true
                    spacing: root.gap
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
                    SelectorRow { caption: "Leg 2 Type :"; Selector { id: secondLegBox; objectName: "ddlSecondLegOrderType" } }
                    EntryRow { control: root.txtSecondLegPrice; caption: "Leg 2 Price :"; fieldName: "txtSecondLegPrice" }
                    EntryRow {
                        control: root.txtSecondLegTriggerPrice
                        caption: "Leg 2 Trigger :"
                        fieldName: "txtSecondLegTriggerPrice"
                    }
                    StyledLabel { objectName: "lblLPR"; styleName: "fs13"; color: Skins.color("SolidColor_FV"); text: root.lblLPR.text; Layout.fillWidth: true }
                    StyledLabel { objectName: "lblTPR"; styleName: "fs13"; color: Skins.color("SolidColor_FV"); text: root.lblTPR.text; Layout.fillWidth: true }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: root.gap
                    FlagBox { objectName: "chkPrivateOrder"; control: root.chkPrivateOrder; caption: "Private Order" }
                    FlagBox { objectName: "chkCOL"; control: root.chkCOL; caption: "COL" }
                    ToolButton {
                        objectName: "imgCOLToolTip"
                        visible: root.imgCOLToolTip.includeInLayout && root.chkCOL.visible
                        opacity: root.imgCOLToolTip.visible ? 1 : 0
                        icon.source: root.iconBase + "info.png"
                        icon.color: "transparent"
                        onClicked: root.toolTipCOL()
                    }
                }
            }
        }
    }

    RowLayout {
        id: buttons
        objectName: "grpOrderEntryButtons"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.gap }
        enabled: root.grpOrderEntryButtons.enabled
        spacing: root.gap
        FaceButton {
            objectName: "btnSubmit"
            text: "Submit"
            chromeColor: root.sideColor
            onClicked: root.btnSubmit_clickHandler()
        }
        FaceButton { objectName: "btnClear"; text: "Clear"; onClicked: root.btnClear_clickHandler() }
        FaceButton { objectName: "btnCancel"; text: "Cancel"; onClicked: root.btnCancel_clickHandler() }
    }
}
