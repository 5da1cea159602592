pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// A row of the profile panel: name, default mark and the edit and delete images; opened, the
// instruments with add, save, set-default and cancel. Opening and closing resize and fade the
// instrument part and report their end.
ProfileListRendererCB {
    id: root
    required property int index

    list: ListView.view
    rows: ListView.view ? ListView.view.model as ProfileRows : null
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: Theme.dp(320)
    implicitHeight: header.height + body.height
    clip: true

    readonly property real openBodyHeight: actions.implicitHeight + Math.min(lstScrips.count, 5) * Theme.dp(40)
                                           + Theme.spacingSmall

    states: [
        State { name: "selected"; when: root.scripListVisible },
        State { name: "normal"; when: !root.scripListVisible }
    ]

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        border.width: root.state === "selected" ? 2 : 1
        border.color: root.state === "selected" ? Theme.brand : Theme.divider
    }

    component RowButton: ToolButton {
        id: control
        property string role
        icon.source: "qrc:/Tavix/assets/icons/" + (Skins.blueTheme ? "blue" : "default") + "/"
                     + Skins.iconBucket + "/" + control.role + ".png"
        icon.color: Skins.blueTheme ? "transparent" : Theme.textSecondary
        icon.width: Theme.dp(24)
        icon.height: Theme.dp(24)
        Layout.preferredWidth: Theme.dp(40)
        Layout.preferredHeight: Theme.dp(40)
    }
    component TextButton: KitButton {
        font.pixelSize: Theme.dp(12)
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.dp(36)
    }

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.spacingMedium }
        height: Theme.dp(48)
        spacing: Theme.spacingSmall
        Text {
            objectName: "lblProfileName"
            Layout.fillWidth: true
            text: root.sProfileName
            font.pixelSize: Theme.dp(15)
            font.bold: true
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
        Text {
            objectName: "lblDeafult"
            visible: root.bDefault
            text: "Default"
            font.pixelSize: Theme.dp(12)
            color: Theme.blueInk
        }
        RowButton {
            objectName: "btnEdit"
            role: "edit_up"
            onClicked: root.btnEdit_clickHandler()
        }
        RowButton {
            objectName: "btnDelete"
            role: "delete_up"
            onClicked: root.btnDelete_clickHandler()
        }
    }

    Item {
        id: body
        objectName: "body"
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 0
        opacity: 0
        visible: root.scripListVisible

        ListView {
            id: lstScrips
            objectName: "lstScrips"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: actions.top }
            clip: true
            model: root.scrips
            delegate: ProfileScriptListRenderer {}
        }
        RowLayout {
            id: actions
            anchors {
                left: parent.left; right: parent.right; bottom: parent.bottom
                margins: Theme.spacingSmall
            }
            spacing: Theme.spacingSmall
            TextButton { objectName: "btnAddScrip"; text: "Add"; onClicked: root.btnAddScrip_clickHandler() }
            TextButton { objectName: "btnSave"; text: "Save"; onClicked: root.btnSave_clickHandler() }
            TextButton { objectName: "btnSetDefault"; text: "Default"; onClicked: root.btnSetDefault_clickHandler() }
            TextButton { objectName: "btnCancel"; text: "Cancel"; onClicked: root.btnCancel_clickHandler() }
        }
    }

    ParallelAnimation {
        id: openEffect
        NumberAnimation { id: ob5Resize; target: body; property: "height"; to: root.openBodyHeight; duration: 200 }
        NumberAnimation { id: b5OFade; target: body; property: "opacity"; to: 1; duration: 200 }
        onFinished: root.openEffectEnded()
    }
    ParallelAnimation {
        id: closeEffect
        NumberAnimation { id: cb5Resize; target: body; property: "height"; to: 0; duration: 200 }
        NumberAnimation { id: b5CFade; target: body; property: "opacity"; to: 0; duration: 200 }
        onFinished: root.closeEffectEnded()
    }
    Connections {
        target: root
        function onOpenEffectRequested() {
            closeEffect.stop()
            openEffect.restart()
        }
        function onCloseEffectRequested() {
            openEffect.stop()
            closeEffect.restart()
        }
        function onScrollIntoViewRequested() {
            if (root.ListView.view)
                root.ListView.view.positionViewAtIndex(root.index, ListView.Contain)
        }
    }
}
