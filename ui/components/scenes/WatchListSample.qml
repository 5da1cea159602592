import QtQuick
import Tavix

// A few watch-list rows drawn with the theme's styles, to show the kit in context.
Column {
    readonly property int rowHeight: Math.round(StyleSheet.fontSize("fs20") * 2.6)
    Rectangle {
        width: parent.width
        height: Math.round(rowHeight * 0.5)
        color: Skins.color("SolidColor_MWListHeader")
        StyledLabel { anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                      styleName: Skins.style("StyleHeaderLable"); color: Theme.textOnDark; text: "Symbol" }
        StyledLabel { anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                      styleName: Skins.style("StyleHeaderLable"); color: Theme.textOnDark; text: "LTP / Change" }
    }
    Repeater {
        model: [
            { sym: "RELIANCE", desc: "NSE  EQ", ltp: "2,914.35", chg: "+18.40 (0.63%)", up: 1 },
            { sym: "INFY", desc: "NSE  EQ", ltp: "1,502.10", chg: "-7.25 (-0.48%)", up: -1 },
            { sym: "NIFTY 27MAR FUT", desc: "NFO  FUTIDX", ltp: "22,418.00", chg: "+96.15 (0.43%)", up: 1 },
            { sym: "GOLD 05APR", desc: "MCX  FUTCOM", ltp: "66,120", chg: "0.00 (0.00%)", up: 0 },
            { sym: "TATASTEEL", desc: "BSE  A", ltp: "151.60", chg: "+2.05 (1.37%)", up: 1 },
            { sym: "HDFCBANK", desc: "NSE  EQ", ltp: "1,447.90", chg: "-12.60 (-0.86%)", up: -1 },
            { sym: "USDINR 26MAR", desc: "CDS  FUTCUR", ltp: "83.1425", chg: "+0.0350 (0.04%)", up: 1 },
            { sym: "SBIN", desc: "NSE  EQ", ltp: "752.45", chg: "+4.10 (0.55%)", up: 1 }
        ]
        delegate: Rectangle {
            required property var modelData
            required property int index
            width: parent.width
            height: rowHeight
            gradient: Gradient {
                GradientStop { position: 0; color: Skins.pairColor("SolidColor_ARR_MWRGradStart", index % 2) }
                GradientStop { position: 1; color: Skins.pairColor("SolidColor_ARR_MWRGradEnd", index % 2) }
            }
            readonly property bool blueRow: Skins.blueTheme && Qt.colorEqual(Skins.pairColor("SolidColor_ARR_MWRGradStart", index % 2), Theme.blueInk)
            Column {
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                StyledLabel { styleName: Skins.style("StyleSymbolMWR") + " fs16 txtbd"; color: blueRow ? Theme.textOnDark : sheetColor; text: modelData.sym }
                StyledLabel { styleName: Skins.style("StyleScripDescMWR") + " fs11"; color: blueRow ? Theme.blueInkLight : sheetColor; text: modelData.desc }
            }
            Column {
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                StyledLabel { anchors.right: parent.right; styleName: Skins.style("StyleMWRLTP")
                              color: modelData.up > 0 ? (blueRow ? Theme.textRiseOnDark : Skins.blueTheme ? Theme.textRise : Skins.color("SolidColor_ITOGreen"))
                                   : modelData.up < 0 ? (blueRow ? Theme.textFallOnDark : Theme.textFall)
                                   : blueRow ? Theme.textOnDark : Skins.color("SolidColor_LTPNoChange")
                              text: modelData.ltp }
                Row {
                    anchors.right: parent.right
                    spacing: 4
                    Image { source: modelData.up > 0 ? Skins.icon("ArrowUp") : modelData.up < 0 ? Skins.icon("ArrowDown") : ""
                            height: chg.height * 0.8; width: height; anchors.verticalCenter: parent.verticalCenter; visible: modelData.up !== 0 }
                    StyledLabel { id: chg; styleName: Skins.style("StyleMWRNetChng") + " fs12"; color: blueRow ? Theme.textOnDark : Skins.blueTheme ? Theme.textDark : sheetColor; text: modelData.chg }
                }
            }
            BlackLine1 { anchors.bottom: parent.bottom; opacity: 0.4 }
        }
    }
}
