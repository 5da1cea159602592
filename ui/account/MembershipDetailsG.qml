pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The broker's membership details: a heading row and one row per membership.
MembershipDetailsGCB {
    id: root

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.dp(36)
            color: Theme.divider
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
                spacing: Theme.spacingMedium
                Text { objectName: "lblExchangeHeading"; text: qsTr("Exchange"); font.bold: true; font.pixelSize: Theme.dp(13); color: Theme.textLabel; Layout.preferredWidth: parent.width * 0.22 }
                Text { objectName: "lblSegmentHeading"; text: qsTr("Segment"); font.bold: true; font.pixelSize: Theme.dp(13); color: Theme.textLabel; Layout.preferredWidth: parent.width * 0.32 }
                Text { objectName: "lblNumberHeading"; text: qsTr("Registration No."); font.bold: true; font.pixelSize: Theme.dp(13); color: Theme.textLabel; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
            }
        }
        ListView {
            id: lst
            objectName: "lst"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.isData
            clip: true
            model: root.aMembershipData
            delegate: MemberDetailsRenderer {
                width: lst.width
            }
        }
        Item { Layout.fillHeight: true; visible: !root.isData }
    }

    Text {
        objectName: "lblNoData"
        anchors.centerIn: parent
        visible: root.isNoData
        text: qsTr("Membership details are not available.")
        color: Theme.textSecondary
        font.pixelSize: Theme.dp(15)
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: root.isBusy
        visible: root.isBusy
    }
}
