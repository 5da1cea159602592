pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The news screen: a heading with the title, the instrument line, "View All", the lookup and
// refresh buttons, over the stories, a busy indicator or "No data found".
NewsMainASCB {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: heading.implicitHeight + 2 * Theme.spacingSmall
            color: Theme.viewBackground
            RowLayout {
                id: heading
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                          leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingSmall }
                spacing: Theme.spacingSmall
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        objectName: "lblTitle"
                        Layout.fillWidth: true
                        text: root.sTitle
                        elide: Text.ElideRight
                        font.bold: true
                        font.pixelSize: Theme.dp(16)
                        color: Theme.listText
                    }
                    Text {
                        objectName: "lblDescription"
                        Layout.fillWidth: true
                        visible: root.bDescriptionVisible
                        text: root.sDescription
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.dp(12)
                        color: Theme.listText
                        opacity: 0.75
                    }
                }
                PrimaryButton {
                    objectName: "btnViewAll"
                    visible: root.bViewAllVisible
                    implicitHeight: Theme.dp(32)
                    leftPadding: Theme.spacingMedium
                    rightPadding: Theme.spacingMedium
                    text: qsTr("View All")
                    font.pixelSize: Theme.dp(13)
                    onClicked: root.btnViewAll_clickHandler()
                }
                ToolButton {
                    objectName: "btnLookup"
                    visible: root.bLookupVisible
                    icon.source: Skins.icon("lookup")
                    icon.color: "transparent"
                    icon.width: Theme.dp(28)
                    icon.height: Theme.dp(28)
                    onClicked: root.btnLookup_clickHandler()
                }
                ToolButton {
                    objectName: "btnRefresh"
                    icon.source: Skins.icon("refresh")
                    icon.color: "transparent"
                    icon.width: Theme.dp(28)
                    icon.height: Theme.dp(28)
                    onClicked: root.btnRefresh_clickHandler()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: lstNews
                objectName: "lstNews"
                anchors.fill: parent
                visible: root.isData
                clip: true
                model: root.aNews
                delegate: NewsListMainRenderer {
                    required news
                    width: lstNews.width
                }
            }
            Text {
                objectName: "lblNoData"
                anchors.centerIn: parent
                visible: root.isNoData
                text: qsTr("No data found")
                font.pixelSize: Theme.dp(15)
                color: Theme.textSecondary
            }
            BusyIndicator {
                anchors.centerIn: parent
                running: root.isBusy
                visible: root.isBusy
            }
        }
    }
}
