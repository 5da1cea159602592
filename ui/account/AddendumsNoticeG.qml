pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavix

// The notice pager: one pending notice at a time with its answer buttons.
AddendumsNoticeGCB {
    id: root
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.popupPadding
            Layout.rightMargin: Theme.popupPadding
            ToolButton {
                objectName: "btnPrevious"
                Layout.minimumWidth: Theme.dp(40)
                Layout.minimumHeight: Theme.dp(40)
                palette.buttonText: Theme.textPrimary
                text: "‹"
                font.pixelSize: Theme.dp(22)
                opacity: root.bPreviousVisible ? 1 : 0
                enabled: root.bPreviousVisible && root.bPagingEnabled
                onClicked: root.btnPrevious_clickHandler()
            }
            Text {
                objectName: "lblTitle"
                Layout.fillWidth: true
                text: root.bHasNotice ? root.sNoticeTitle : qsTr("Loading notices…")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                font.pixelSize: Theme.dp(15)
                color: Theme.textPrimary
            }
            ToolButton {
                objectName: "btnNext"
                Layout.minimumWidth: Theme.dp(40)
                Layout.minimumHeight: Theme.dp(40)
                palette.buttonText: Theme.textPrimary
                text: "›"
                font.pixelSize: Theme.dp(22)
                opacity: root.bNextVisible ? 1 : 0
                enabled: root.bNextVisible && root.bPagingEnabled
                onClicked: root.btnNext_clickHandler()
            }
        }
        Text {
            objectName: "lblPage"
            Layout.alignment: Qt.AlignHCenter
            visible: root.iTotalPages > 1
            text: qsTr("%1 of %2").arg(root.iCurrentPage + 1).arg(root.iTotalPages)
            font.pixelSize: Theme.dp(12)
            color: Theme.textMuted
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(root.oNoticeTxtHeight, richNoticeText.implicitHeight + 2 * Theme.spacingMedium)
            Layout.leftMargin: Theme.popupPadding
            Layout.rightMargin: Theme.popupPadding
            clip: true
            Text {
                id: richNoticeText
                objectName: "richNoticeText"
                width: root.width - 2 * Theme.popupPadding
                topPadding: Theme.spacingSmall
                bottomPadding: Theme.spacingSmall
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                text: root.sNoticeText
                font.pixelSize: Theme.dp(14)
                color: Theme.textPrimary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.popupPadding - Theme.spacingSmall
            Layout.rightMargin: Theme.popupPadding
            visible: root.bChkVisible
            TickBox {
                objectName: "chkBox"
                Layout.alignment: Qt.AlignTop
                checked: root.bChkSelected
                onToggled: root.bChkSelected = checked
            }
            Text {
                objectName: "chkLabel"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: root.sChkCaption
                wrapMode: Text.Wrap
                font.pixelSize: Theme.dp(14)
                color: Theme.textPrimary
                LinkTapHandler { onTapped: root.bChkSelected = !root.bChkSelected }
            }
        }
        Text {
            objectName: "lblErrMsg"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.popupPadding
            Layout.rightMargin: Theme.popupPadding
            visible: text !== ""
            text: root.lblErrMsg
            wrapMode: Text.Wrap
            color: Theme.textFall
            font.pixelSize: Theme.dp(13)
        }
        Text {
            objectName: "lblLogOffMsg"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.popupPadding
            Layout.rightMargin: Theme.popupPadding
            visible: root.bConfMsg
            text: root.sLogOffMsg
            wrapMode: Text.Wrap
            font.bold: true
            font.pixelSize: Theme.dp(14)
            color: Theme.textPrimary
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            visible: !root.bConfMsg
            PopupButton {
                objectName: "btnAccept"
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                enabled: root.bAnswerEnabled
                text: root.sAcceptCaption
                onClicked: root.btnAccept_clickHandler()
            }
            Rectangle { implicitWidth: 1; Layout.fillHeight: true; color: Theme.divider }
            PopupButton {
                objectName: "btnReject"
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                enabled: root.bAnswerEnabled
                text: root.sRejectCaption
                onClicked: root.btnReject_clickHandler()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            visible: root.bConfMsg
            PopupButton {
                objectName: "btnYes"
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                text: qsTr("Yes")
                onClicked: root.btnYes_clickHandler()
            }
            Rectangle { implicitWidth: 1; Layout.fillHeight: true; color: Theme.divider }
            PopupButton {
                objectName: "btnNo"
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                text: qsTr("No")
                onClicked: root.btnNo_clickHandler()
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: root.isBusy
        visible: root.isBusy
    }
}
