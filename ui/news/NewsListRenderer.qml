pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// A row of the mini news list: the headline in bold over the date-time; "More.." opens the
// instrument's news pop-up.
NewsListRendererCB {
    id: root
    implicitHeight: Math.max(Theme.dp(40), column.implicitHeight + 2 * Theme.spacingSmall)

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
        visible: !root.bMore
    }

    // The whole row is the headline's tap area: a one-line link alone is too thin for a finger.
    TapHandler {
        enabled: root.bLinked || root.bMore
        onTapped: root.lnkHeadline_clickHandler()
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: Theme.spacingMedium; rightMargin: Theme.spacingMedium }
        spacing: Theme.spacingSmall / 2

        Text {
            objectName: "lnkHeadline"
            Layout.fillWidth: true
            text: root.sHeadline
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            horizontalAlignment: root.bMore ? Text.AlignRight : Text.AlignLeft
            font.bold: true
            font.underline: root.bLinked || root.bMore
            font.pixelSize: Theme.dp(13)
            color: root.bLinked || root.bMore ? Theme.blueInk : Theme.textPrimary
        }
        Text {
            objectName: "lblDateTime"
            Layout.fillWidth: true
            visible: !root.bMore
            text: root.news ? root.news.DateTime : ""
            textFormat: Text.PlainText
            font.pixelSize: Theme.dp(11)
            color: Theme.textSecondary
        }
    }
}
