pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavix

// The login screen: member id (where the broker uses them), user id and password, the streaming
// or lite choice, remember-my-id, the terms box, and the links to the pre-login screens.
LoginCB {
    id: root
    txtMemberId: memberField
    txtLogin: loginField
    txtPassword: passwordField
    lblAbout: aboutLink

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.brandDark }
            GradientStop { position: 0.32; color: Theme.brand }
            GradientStop { position: 0.32001; color: Theme.pageBackground }
            GradientStop { position: 1.0; color: Theme.pageBackground }
        }
    }
    // The two editions with a background of their own.
    Rectangle {
        anchors.fill: parent
        visible: root.bFirstBackgroundVisible
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.brand }
            GradientStop { position: 1.0; color: Theme.brandDark }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: root.bSecondBackgroundVisible
        color: Theme.brandDark
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height * 0.5
            color: Theme.pageBackground
        }
    }

    ViewActionBar {
        id: bar
        view: root
        width: parent.width
        z: 2
        ActionBarButton {
            objectName: "btnClose"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: root.closeButtonVisible
            text: qsTr("Close")
            font.pixelSize: Theme.dp(14)
            onClicked: root.btnClose_clickHandler()
        }
    }

    Flickable {
        id: scroller
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentHeight: page.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: page
            x: (scroller.width - width) / 2
            y: Theme.spacingLarge
            width: Math.min(scroller.width - 2 * Theme.spacingLarge, Theme.dp(420))
            spacing: Theme.spacingMedium

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: ConstantsNotifier.C_S_PRODUCT_NAME
                color: Theme.textOnDark
                font.pixelSize: Theme.dp(28)
                font.bold: true
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: form.implicitHeight + 2 * Theme.spacingLarge
                radius: Theme.dp(12)
                color: Theme.surface
                border.color: Theme.cardBorder

                ColumnLayout {
                    id: form
                    anchors { fill: parent; margins: Theme.spacingLarge }
                    spacing: Theme.spacingSmall

                    Text {
                        visible: root.memberIdVisible
                        text: qsTr("Member ID")
                        color: Theme.textLabel
                        font.pixelSize: Theme.dp(13)
                    }
                    InputField {
                        id: memberField
                        objectName: "txtMemberId"
                        Layout.fillWidth: true
                        visible: root.memberIdVisible
                        maximumLength: root.idMaxLength
                        validator: RegularExpressionValidator { regularExpression: /[a-zA-Z0-9]*/ }
                        inputMethodHints: Qt.ImhNoPredictiveText
                        placeholderText: qsTr("Enter member ID")
                        font.pixelSize: Theme.dp(16)
                        text: root.memberIdText
                        onTextEdited: root.memberIdText = text
                    }
                    Text {
                        text: qsTr("User ID")
                        color: Theme.textLabel
                        font.pixelSize: Theme.dp(13)
                    }
                    InputField {
                        id: loginField
                        objectName: "txtLogin"
                        Layout.fillWidth: true
                        maximumLength: root.idMaxLength
                        validator: RegularExpressionValidator { regularExpression: /[a-zA-Z0-9]*/ }
                        inputMethodHints: Qt.ImhNoPredictiveText
                        placeholderText: qsTr("Enter user ID")
                        font.pixelSize: Theme.dp(16)
                        text: root.loginText
                        onTextEdited: root.loginText = text
                    }
                    Text {
                        text: qsTr("Password")
                        color: Theme.textLabel
                        font.pixelSize: Theme.dp(13)
                    }
                    InputField {
                        id: passwordField
                        objectName: "txtPassword"
                        Layout.fillWidth: true
                        maximumLength: root.passwordMaxLength
                        echoMode: root.showPassword ? TextInput.Normal : TextInput.Password
                        placeholderText: qsTr("Enter password")
                        font.pixelSize: Theme.dp(16)
                        text: root.passwordText
                        onTextEdited: root.passwordText = text
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingSmall
                        StreamingToggleSwitchSkin {
                            objectName: "tglBtnStreaming"
                            checked: root.streaming
                            onToggled: root.streaming = checked
                        }
                        Item { Layout.fillWidth: true }
                        TickBox {
                            objectName: "chkPwdPolicy"
                            palette.windowText: Theme.textPrimary
                            visible: ConstantsNotifier.SHOWPASSWORD
                            text: qsTr("Show")
                            font.pixelSize: Theme.dp(13)
                            checked: root.showPassword
                            onToggled: root.chkPwdPolicy_clickHandler(checked)
                        }
                    }
                    TickBox {
                        objectName: "chkRememberMyId"
                        palette.windowText: Theme.textPrimary
                        text: qsTr("Remember my ID")
                        font.pixelSize: Theme.dp(13)
                        checked: root.rememberMyId
                        onToggled: root.rememberMyId = checked
                    }
                    RowLayout { // hGrpTCLinks
                        Layout.fillWidth: true
                        visible: ConstantsNotifier.TERMS_AND_CONDITION_CHECK
                        TickBox {
                            objectName: "chkTC"
                            palette.windowText: Theme.textPrimary
                            checked: root.termsAccepted
                            onToggled: root.chkTC_clickHandler(checked)
                        }
                        Text {
                            objectName: "lblTC"
                            Layout.fillWidth: true
                            text: ConstantsNotifier.TERMS_AND_CONDITION_TEXT !== "" ? ConstantsNotifier.TERMS_AND_CONDITION_TEXT
                                                                                      : qsTr("I accept the terms and conditions")
                            wrapMode: Text.Wrap
                            color: Theme.popupButtonText
                            font.pixelSize: Theme.dp(13)
                            font.underline: true
                            LinkTapHandler { onTapped: root.btnTermsAndCondition_clickHandler() }
                        }
                    }
                    PrimaryButton {
                        objectName: "imgLogin"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.spacingSmall
                        enabled: root.loginEnabled
                        opacity: enabled ? 1 : 0.5
                        text: qsTr("Login")
                        onClicked: root.btnLogin_clickHandler()
                    }
                    Text {
                        objectName: "btnForgotPwd"
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.bForgotPwdVisible
                        text: qsTr("Forgot password?")
                        color: Theme.popupButtonText
                        font.pixelSize: Theme.dp(13)
                        font.underline: true
                        LinkTapHandler { onTapped: root.btnForgotPwd_clickHandler() }
                    }
                    Text {
                        objectName: "lblInitMsg"
                        Layout.fillWidth: true
                        visible: root.initMessage !== ""
                        text: root.initMessage
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textMuted
                        font.pixelSize: Theme.dp(12)
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingSmall
                KitButton {
                    objectName: "btnChangePwd"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.dp(40)
                    text: qsTr("Change Password")
                    font.pixelSize: Theme.dp(13)
                    onClicked: root.btnChangePwd_clickHandler()
                }
                KitButton {
                    objectName: "btnRegister"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.dp(40)
                    text: qsTr("Register Broker")
                    font.pixelSize: Theme.dp(13)
                    onClicked: root.btnRegister_clickHandler()
                }
            }

            RowLayout { // hGrpLoginPageLinks
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacingLarge
                Text {
                    id: aboutLink
                    objectName: "lblAbout"
                    text: qsTr("About")
                    color: Theme.popupButtonText
                    font.pixelSize: Theme.dp(13)
                    activeFocusOnTab: true
                    LinkTapHandler { onTapped: root.btnAbout_clickHandler() }
                }
                Text {
                    objectName: "lblExTimings"
                    text: qsTr("Exchange Timings")
                    color: Theme.popupButtonText
                    font.pixelSize: Theme.dp(13)
                    LinkTapHandler { onTapped: root.btnTimings_clickHandler() }
                }
                Text {
                    objectName: "lblMembership"
                    text: qsTr("Membership")
                    color: Theme.popupButtonText
                    font.pixelSize: Theme.dp(13)
                    LinkTapHandler { onTapped: root.btnMembership_clickHandler() }
                }
            }

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Version %1").arg(ConstantsNotifier.C_S_TAVIX_APP_VERSION)
                color: Theme.textMuted
                font.pixelSize: Theme.dp(11)
            }
        }
    }
}
