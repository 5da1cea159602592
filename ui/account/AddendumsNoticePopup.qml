import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Tavix

// The notices popup: a heading and the notice pager.
AddendumsNoticePopupCB {
    id: root
    grpAddendumsNotice: pager

    Popup {
        id: popup
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.opened
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width * 0.94 : 340, Theme.dp(480))
        padding: 0
        Overlay.modal: Rectangle { color: Theme.scrim }
        background: Rectangle { radius: Theme.popupRadius; color: Theme.surface; border.color: Theme.popupBorder }

        Column {
            width: popup.width
            Rectangle {
                width: popup.width
                height: root.nHeadingHeight
                radius: Theme.popupRadius
                color: Theme.brand
                Rectangle { // square lower corners: the heading sits on the pager
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: parent.radius
                    color: parent.color
                }
                PopupHeader {
                    anchors.centerIn: parent
                    text: qsTr("Notices")
                    color: Theme.textOnDark
                }
            }
            AddendumsNoticeG {
                id: pager
                objectName: "grpAddendumsNotice"
                width: popup.width
            }
        }
    }
}
