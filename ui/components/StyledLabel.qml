import QtQuick
import Tavix

// A text label that takes its look from the style sheet through its style name,
// e.g. styleName: "fcW txtbd fs14". Values set directly on the label win over the sheet.
Text {
    id: label
    property string styleName: ""
    readonly property var sheet: StyleSheet.resolve(styleName, "Label")
    // The sheet's text colour, for layouts that colour some labels themselves.
    readonly property color sheetColor: sheet.color !== undefined ? sheet.color : Theme.textOnDark

    font.family: sheet.fontFamily !== undefined ? sheet.fontFamily : StyleSheet.fontFamily
    font.pixelSize: sheet.fontSize !== undefined ? sheet.fontSize : StyleSheet.defaultFontSize
    font.bold: sheet.fontWeight === "bold"
    color: sheetColor
    horizontalAlignment: sheet.textAlign === "center" ? Text.AlignHCenter
                       : sheet.textAlign === "right" ? Text.AlignRight : Text.AlignLeft
    verticalAlignment: sheet.verticalAlign === "middle" ? Text.AlignVCenter : Text.AlignTop
    topPadding: sheet.paddingTop !== undefined ? sheet.paddingTop : 0
    bottomPadding: sheet.paddingBottom !== undefined ? sheet.paddingBottom : 0
    leftPadding: sheet.paddingLeft !== undefined ? sheet.paddingLeft : 0
    rightPadding: sheet.paddingRight !== undefined ? sheet.paddingRight : 0
    elide: Text.ElideRight

    Rectangle {
        z: -1
        anchors.fill: parent
        visible: label.sheet.backgroundColor !== undefined
        color: visible ? label.sheet.backgroundColor : "transparent"
    }
}
