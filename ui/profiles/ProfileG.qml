pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The profile-management form: the own profiles as rows (or the no-data label), the name of a new
// profile with its default tick, the message line, and Add and Close.
ProfileGCB {
    id: root
    lstProfile: lstProfile
    implicitWidth: Theme.dp(320)
    implicitHeight: form.implicitHeight + 2 * Theme.popupPadding

    // A tap anywhere in the form clears the message line, except one on the add button.
    TapHandler {
        onTapped: (eventPoint) => {
            const point = btnAddProfile.mapFromItem(root, eventPoint.position)
            root.lstProfile_clickHandler(btnAddProfile.contains(point))
        }
    }

    ColumnLayout {
        id: form
        x: Theme.popupPadding
        y: Theme.popupPadding
        width: root.width - 2 * Theme.popupPadding
        spacing: Theme.spacingSmall

        Text {
            objectName: "lblHeading"
            Layout.fillWidth: true
            text: qsTr("Manage Profiles")
            font.pixelSize: Theme.dp(18)
            font.bold: true
            color: Theme.textPrimary
        }
        ListView {
            id: lstProfile
            objectName: "lstProfile"
            Layout.fillWidth: true
            // Up to five rows show; the rest scroll. The rows' height is known only once they exist.
            Layout.preferredHeight: Math.min(Math.max(contentHeight, count * Theme.dp(52)), Theme.dp(52) * 5)
            visible: root.bProfileList
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.alProfiles
            ScrollBar.vertical: ScrollBar {}
            delegate: PrListRenderer {}
        }
        Text {
            objectName: "lblNoData"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.dp(52)
            visible: !root.bProfileList
            text: qsTr("No profiles created yet.")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.dp(14)
            color: Theme.textSecondary
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            text: qsTr("New profile")
            color: Theme.textLabel
            font.pixelSize: Theme.dp(13)
        }
        InputField {
            objectName: "txtProfileName"
            Layout.fillWidth: true
            implicitHeight: Theme.dp(40)
            font.pixelSize: Theme.dp(15)
            maximumLength: 20
            placeholderText: qsTr("Profile name")
            placeholderTextColor: Theme.inputPlaceholder
            text: root.txtProfileName
            onTextEdited: root.txtProfileName = text
        }
        TickBox {
            objectName: "chkBoxDefaultProfile"
            Layout.fillWidth: true
            text: qsTr("Make it my default profile")
            checked: root.chkBoxDefaultProfile
            onToggled: root.chkBoxDefaultProfile = checked
        }
        Text {
            objectName: "lblMessage"
            Layout.fillWidth: true
            text: root.lblMessage
            visible: text !== ""
            wrapMode: Text.Wrap
            color: Theme.textFall
            font.pixelSize: Theme.dp(13)
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            spacing: Theme.spacingMedium
            KitButton {
                objectName: "btnClose"
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                font.pixelSize: Theme.dp(16)
                text: qsTr("Close")
                onClicked: root.btnClose_clickHandler()
            }
            PrimaryButton {
                id: btnAddProfile
                objectName: "btnAddProfile"
                Layout.fillWidth: true
                enabled: !root.isBusy
                opacity: enabled ? 1 : 0.5
                text: qsTr("Add")
                onClicked: root.btnAddNewProfile()
            }
        }
    }

    BusyIndicator {
        objectName: "busyProfile"
        anchors.centerIn: parent
        running: root.isBusy
        visible: root.isBusy
    }
}
