pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// A story of the news screen: the headline in bold, then the source and the date-time.
NewsListMainRendererCB {
    id: root
    implicitHeight: column.implicitHeight + 2 * Theme.spacingMedium

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }

    // The whole row is the headline's tap area: a one-line link alone is too thin for a finger.
    TapHandler {
        enabled: root.bLinked
        onTapped: root.lnkHeadline_clickHandler()
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.spacingSmall

        Text {
            objectName: "lnkHeadline"
            Layout.fillWidth: true
            text: root.sHeadline
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            font.bold: true
            font.underline: root.bLinked
            font.pixelSize: Theme.dp(14)
            color: root.bLinked ? Theme.blueInk : Theme.textPrimary
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            Text {
                objectName: "lblSource"
                Layout.fillWidth: true
                text: root.news ? root.news.Source : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.dp(12)
                color: Theme.textSecondary
            }
            Text {
                objectName: "lblDateTime"
                text: root.news ? root.news.DateTime : ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.dp(12)
                color: Theme.textSecondary
            }
        }
    }
}
