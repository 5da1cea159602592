import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Tavix

// The kit's single-line text input: its font, paddings and height in dp, at least 40 dp high,
// so the field stays a finger tall at every density instead of following the style's pixels.
// The frame and the placeholder are drawn here, on the template control, as the Basic style
// draws them: the style's own field leaves some of its bindings to the interpreter, whose first
// look-up of a Qt enum builds the whole Qt namespace's tables while the first view is made.
T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.dp(40), contentHeight + topPadding + bottomPadding)
    leftPadding: Theme.spacingSmall
    rightPadding: Theme.spacingSmall
    topPadding: Theme.dp(6)
    bottomPadding: Theme.dp(6)
    font.pixelSize: Theme.dp(15)

    color: control.palette.text
    selectionColor: control.palette.highlight
    selectedTextColor: control.palette.highlightedText
    placeholderTextColor: control.palette.placeholderText
    verticalAlignment: TextInput.AlignVCenter

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        border.width: control.activeFocus ? 2 : 1
        color: control.palette.base
        border.color: control.activeFocus ? control.palette.highlight : control.palette.mid
    }
}
