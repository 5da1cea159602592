import QtQuick
import Tavix

// The broker's membership details before login.
MembershipDetailsLoginGCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ViewActionBar {
        id: bar
        view: root
        width: parent.width
        z: 2
        ActionBarBackButton {
            objectName: "btnBack"
            onClicked: root.btnBack_clickHandler()
        }
    }

    ViewHeading {
        id: heading
        anchors.top: bar.bottom
        width: parent.width
        z: 1
        text: qsTr("Membership Details")
    }

    Text {
        id: lblHeading
        objectName: "lblHeading"
        anchors { top: heading.bottom; left: parent.left; right: parent.right; margins: Theme.spacingLarge }
        text: qsTr("%1 is a member of these exchanges").arg(ConstantsNotifier.C_S_VENDOR_NAME)
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font.pixelSize: Theme.dp(16)
        font.bold: true
    }
    Text {
        id: subHeading
        objectName: "lblSubHeading"
        anchors { top: lblHeading.bottom; left: lblHeading.left; right: lblHeading.right; topMargin: Theme.spacingSmall }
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
