pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// A watch-list row: the instrument and its quote, the item menu that a tap opens, and the depth
// holder under them with the depth panel or the mini news panel.
MarketWatchRendererCB {
    id: root
    required property int index
    // False while the trading link is down: the figures shown are no longer current.
    property bool live: true
    readonly property color tickColor: !root.live ? Theme.textDisabled
                                                  : root.bGreen ? Theme.textRise : root.bRed ? Theme.textFall : Theme.textPrimary
    readonly property bool holderShown: depthLoader.status === Loader.Ready || newsLoader.status === Loader.Ready

    list: ListView.view
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: Theme.dp(360)
    implicitHeight: column.implicitHeight

    onSelectRequested: {
        if (ListView.view)
            ListView.view.currentIndex = root.index
    }
    onScrollRequested: {
        if (ListView.view)
            ListView.view.positionViewAtIndex(root.index, ListView.Contain)
    }

    component Caption: Text {
        // A gap keeps a caption apart from the figure before it on its line.
        property bool lineStart: false
        Layout.leftMargin: lineStart ? 0 : Theme.spacingMedium
        font.pixelSize: Theme.dp(12)
        color: Theme.textLabel
    }
    // A figure beside its caption: the figures of a line share it equally whatever their texts,
    // so they stand at the same places in every row, at the right of their columns.
    component Value: Text {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.dp(12)
        color: root.live ? Theme.textPrimary : Theme.textDisabled
        elide: Text.ElideRight
    }
    component MenuButton: AbstractButton {
        id: menuButton
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.dp(40)
        leftPadding: Theme.dp(4)
        rightPadding: Theme.dp(4)
        font.pixelSize: Theme.dp(14)
        font.bold: true
        contentItem: Text {
            text: menuButton.text
            font: menuButton.font
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.dp(10)
            color: Theme.textOnDark
            opacity: menuButton.enabled ? 1 : 0.4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: Theme.buttonRadius
            color: menuButton.down ? Theme.actionButtonDown : Theme.actionButtonFill
        }
    }

    Column {
        id: column
        width: root.width

        Item {
            id: vGrpMainHolder
            objectName: "vGrpMainHolder"
            width: parent.width
            height: Math.max(root.mainMinimumHeight, quote.implicitHeight + 2 * Theme.spacingSmall)

            Rectangle {
                anchors.fill: parent
                color: root.itemMenuVisible ? Theme.pageBackground : Theme.surface
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.divider
            }
            Rectangle {
                objectName: "newsIndicator"
                visible: root.newsAllowed
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.spacingSmall }
                width: Theme.dp(5)
                radius: width / 2
                color: root.conditionColor
                // A white indicator on the white row.
                border.width: 1
                border.color: Theme.divider
            }
            TapHandler {
                onTapped: root.vGrpMainHolder_clickHandler()
            }

            ColumnLayout {
                id: quote
                anchors {
                    left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                    leftMargin: Theme.spacingMedium + Theme.dp(4); rightMargin: Theme.spacingMedium
                }
                spacing: Theme.dp(2)

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingSmall
                    Text {
                        objectName: "lblSymbol"
                        Layout.fillWidth: true
                        text: root.row && root.row.oScrip ? root.row.oScrip.sSymbol : ""
                        font.pixelSize: Theme.dp(16)
                        font.bold: true
                        color: Theme.textPrimary
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "lblLtp"
                        text: (root.bGreen ? "\u25B2 " : root.bRed ? "\u25BC " : "") + (root.row ? root.row.sLTP : "")
                        font.pixelSize: Theme.dp(16)
                        font.bold: true
                        color: root.tickColor
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingSmall
                    Text {
                        objectName: "lblScripDesc"
                        Layout.fillWidth: true
                        text: root.row && root.row.oScrip ? root.row.oScrip.sScripDesc : ""
                        font.pixelSize: Theme.dp(12)
                        color: Theme.textSecondary
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "lblNetChange"
                        readonly property string change: root.row ? root.row.sNetChg : ""
                        text: change
                        font.pixelSize: Theme.dp(13)
                        color: !root.live ? Theme.textDisabled
                                          : change.startsWith("-") ? Theme.textFall
                                                                   : Number(change) > 0 ? Theme.textRise : Theme.textPrimary
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingSmall
                    Caption { lineStart: true; text: qsTr("Vol") }
                    Value { objectName: "lblVolume"; text: root.row ? root.row.sVolume : "" }
                    Caption { text: qsTr("ATP") }
                    Value { objectName: "lblATP"; text: root.row ? root.row.sATP : "" }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingSmall
                    Caption { objectName: "lblOpen"; lineStart: true; text: qsTr("O") }
                    Value { objectName: "lblOpenVal"; text: root.row ? root.row.sOpen : "" }
                    Caption { objectName: "lblHigh"; text: qsTr("H") }
                    Value { objectName: "lblHighVal"; text: root.row ? root.row.sHigh : "" }
                    Caption { objectName: "lblLow"; text: qsTr("L") }
                    Value { objectName: "lblLowVal"; text: root.row ? root.row.sLow : "" }
                    Caption { objectName: "lblClose"; text: qsTr("C") }
                    Value { objectName: "lblCloseVal"; text: root.row ? root.row.sClose : "" }
                }
            }
        }

        Rectangle {
            id: itemMenu
            objectName: "itemMenu"
            width: parent.width
            height: root.itemMenuVisible ? buttons.implicitHeight + 2 * Theme.spacingSmall : 0
            visible: root.itemMenuVisible
            color: Theme.actionStrip

            // Two rows of three with News, else one row of five.
            GridLayout {
                id: buttons
                anchors { fill: parent; margins: Theme.spacingSmall }
                columns: root.newsAllowed ? 3 : 5
                rowSpacing: Theme.spacingSmall
                columnSpacing: Theme.spacingSmall

                MenuButton {
                    objectName: "btnBuy"
                    text: qsTr("Buy")
                    onClicked: root.btnBuy_clickHandler()
                }
                MenuButton {
                    objectName: "btnSell"
                    text: qsTr("Sell")
                    onClicked: root.btnSell_clickHandler()
                }
                MenuButton {
                    id: btnB5
                    objectName: "btnB5"
                    text: qsTr("Best Five")
                    enabled: root.b5Enabled
                    onClicked: root.btnB5_clickHandler(btnB5)
                }
                MenuButton {
                    objectName: "btnChart"
                    text: qsTr("Chart")
                    onClicked: root.btnChart_clickHandler()
                }
                MenuButton {
                    objectName: "btnNews"
                    text: qsTr("News")
                    visible: root.newsAllowed
                    onClicked: root.btnNews_clickHandler()
                }
                MenuButton {
                    objectName: "btnClose"
                    text: qsTr("Close")
                    onClicked: root.btnClose_clickHandler()
                }
            }
        }

        Item {
            id: vGrpB5
            objectName: "vGrpB5"
            width: parent.width
            height: root.holderShown ? closeBar.height + root.nB5Height : 0
            visible: root.holderShown
            clip: true

            // The holder's own bar: what it shows and the close icon.
            Rectangle {
                id: closeBar
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: Theme.dp(32)
                color: Theme.pageBackground
                Text {
                    anchors { left: parent.left; leftMargin: Theme.spacingMedium; verticalCenter: parent.verticalCenter }
                    text: root.b5Visible ? qsTr("Best Five") : qsTr("News")
                    font.pixelSize: Theme.dp(13)
                    font.bold: true
                    color: Theme.textLabel
                }
                ToolButton {
                    objectName: "closeIcon"
                    anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
                    width: Theme.dp(40)
                    text: "\u2715"
                    palette.buttonText: Theme.textPrimary
                    // Whatever face a pressed or focused button shows stays dark enough for its ink.
                    palette.button: Theme.controlFace
                    palette.mid: Theme.controlFaceDown
                    palette.dark: Theme.controlFaceDown
                    font.pixelSize: Theme.dp(16)
                    onClicked: root.closeIcon_clickHandler()
                }
            }

            Loader {
                id: depthLoader
                readonly property BestFive panel: depthLoader.item as BestFive
                anchors { left: parent.left; right: parent.right; top: closeBar.bottom; bottom: parent.bottom }
                active: root.b5Visible
                source: root.depthPanelSource
                onLoaded: root.ob5ResizeEndHandler()
            }
            Binding {
                target: depthLoader.panel
                property: "b5Data"
                value: root.b5Data
                when: depthLoader.panel !== null
            }
            Binding {
                target: depthLoader.panel ? depthLoader.panel.grpOpenInterest : null
                property: "visible"
                value: root.openInterestShown
                when: depthLoader.panel !== null
            }
            Binding {
                target: depthLoader.panel ? depthLoader.panel.grpTER : null
                property: "visible"
                value: root.terShown
                when: depthLoader.panel !== null
            }
            Loader {
                id: newsLoader
                anchors { left: parent.left; right: parent.right; top: closeBar.bottom; bottom: parent.bottom }
                active: root.newsVisible
                source: root.newsPanelSource
                onLoaded: root.oNewsResizeEndHandler()
            }
        }
    }
}
