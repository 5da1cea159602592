import QtQuick
import QtQuick.Controls
import Tavix

// The broker's membership details before login.
MembershipDetailsLoginGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ViewActionBar {
        id: bar
        view: root
        title: qsTr("Membership Details")
        width: parent.width
        z: 2
        ToolButton {
            objectName: "btnBack"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: qsTr("Back")
            font.pixelSize: Theme.dp(14)
            palette.buttonText: Theme.actionBarText
            onClicked: root.btnBack_clickHandler()
        }
    }

    Text {
        id: heading
        objectName: "lblHeading"
        anchors { top: bar.bottom; left: parent.left; right: parent.right; margins: Theme.spacingLarge }
        text: qsTr("%1 is a member of these exchanges").arg(ConstantsNotifier.C_S_VENDOR_NAME)
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font.pixelSize: Theme.dp(16)
        font.bold: true
    }
    Text {
        id: subHeading
        objectName: "lblSubHeading"
        anchors { top: heading.bottom; left: heading.left; right: heading.right; topMargin: Theme.spacingSmall }
        text: qsTr("Segments and registration numbers")
        color: Theme.textSecondary
        font.pixelSize: Theme.dp(13)
    }

    MembershipDetailsG {
        id: grpMembershipDetails
        objectName: "grpMembershipDetails"
        anchors { top: subHeading.bottom; topMargin: Theme.spacingMedium; left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
