pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavix

// The market-depth panel under a watch-list row: the five best bid and ask levels and the depth
// statistics of one depth record. It holds no logic; every value follows its field of b5Data.
Item {
    id: root
    property B5Object b5Data: null
    // The two lines a host collapses for the segments where they do not apply.
    readonly property alias grpOpenInterest: openInterestLine
    readonly property alias grpTER: terLine

    implicitWidth: Theme.dp(320)
    implicitHeight: content.implicitHeight + 2 * Theme.spacingMedium

    // A field of the record as display text; empty while there is no record.
    function valueOf(field: string): string {
        return root.b5Data ? String(root.b5Data[field]) : ""
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        border.color: Theme.cardBorder
    }

    // The depth columns are figures: right-aligned, their captions with them.
    component Cell: Text {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.dp(13)
        color: Theme.textPrimary
        elide: Text.ElideRight
    }

    component Caption: Cell {
        font.bold: true
        color: Theme.textLabel
    }

    component StatLine: RowLayout {
        id: line
        property string caption
        property string value
        property alias captionLabel: captionText
        property alias valueLabel: valueText
        Layout.fillWidth: true
        spacing: Theme.spacingSmall
        Text {
            id: captionText
            text: line.caption
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            font.pixelSize: Theme.dp(13)
            color: Theme.textLabel
            elide: Text.ElideRight
        }
        Text {
            id: valueText
            text: line.value
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.dp(13)
            color: Theme.textPrimary
            elide: Text.ElideLeft
        }
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.spacingMedium
        spacing: Theme.spacingSmall

        GridLayout {
            id: depthTable
            Layout.fillWidth: true
            columns: 4
            rowSpacing: Theme.dp(2)
            columnSpacing: Theme.spacingSmall

            Caption { objectName: "lblBuyQty"; text: "Bid Qty" }
            Caption { objectName: "lblBuyPrice"; text: "Bid" }
            Caption { objectName: "lblSellPrice"; text: "Ask" }
            Caption { objectName: "lblSellQty"; text: "Ask Qty" }

            Repeater {
                // Level n takes four cells in the order of the captions, best level first.
                model: 20
                delegate: Cell {
                    required property int index
                    readonly property int level: Math.floor(index / 4) + 1
                    readonly property var column: [["lblBuyQty", "iBQ", Theme.textRise],
                                                   ["lblBuyPrice", "sBP", Theme.textRise],
                                                   ["lblSellPrice", "sSP", Theme.textFall],
                                                   ["lblSellQty", "iSQ", Theme.textFall]][index % 4]
                    objectName: column[0] + level
                    text: root.valueOf(column[1] + level)
                    color: column[2]
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.divider
        }

        StatLine { objectName: "lblLTQ"; caption: "Last Traded Qty"; value: root.valueOf("iLTQ") }
        StatLine { objectName: "lblTBQ"; caption: "Total Buy Qty"; value: root.valueOf("iTBQ") }
        StatLine { objectName: "lblTSQ"; caption: "Total Sell Qty"; value: root.valueOf("iTSQ") }
        StatLine { objectName: "lblDPR"; caption: "Daily Price Range"; value: root.valueOf("sDPR") }
        StatLine { objectName: "lblLTT"; caption: "Last Trade Time"; value: root.valueOf("sLTT") }
        StatLine { objectName: "lblLUT"; caption: "Last Update Time"; value: root.valueOf("sLUT") }
        StatLine { objectName: "lblLifeTimeHigh"; caption: "Lifetime High"; value: root.valueOf("sLifeTimeHigh") }
        StatLine { objectName: "lblLifeTimeLow"; caption: "Lifetime Low"; value: root.valueOf("sLifeTimeLow") }
        StatLine { objectName: "lblPreChange"; caption: "% Change"; value: root.valueOf("sPerChange") }
        StatLine {
            id: terLine
            objectName: "grpTER"
            caption: "Trade Exec. Range"
            value: root.valueOf("sTradeExecRange")
        }
        StatLine {
            id: openInterestLine
            objectName: "grpOpenInterest"
            caption: "Open Interest"
            value: root.valueOf("sOpenInterest")
        }
        Item { Layout.fillHeight: true }
    }
}
