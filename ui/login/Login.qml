pragma ComponentBehavior: Bound
import QtQuick
import Tavix

// The login screen: member id (where the broker uses them), user id and password, the streaming
// or lite choice, remember-my-id, the terms box, and the links to the pre-login screens.
LoginCB {
    id: root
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
        contentHeight: page.height + 2 * Theme.spacingLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // Positioners rather than layouts: the first view then loads no layout engine. Items sit
        // on whole pixels as a layout would place them: a fractional measure is rounded up, and
        // a centred item's offset too.
        Column {
            id: page
            x: (scroller.width - width) / 2
            y: Theme.spacingLarge
            width: Math.min(scroller.width - 2 * Theme.spacingLarge, Theme.dp(420))
            spacing: Theme.spacingMedium

            Text {
                x: Math.ceil((parent.width - width) / 2)
                width: Math.ceil(implicitWidth)
                text: ConstantsNotifier.C_S_PRODUCT_NAME
                color: Theme.textOnDark
                font.pixelSize: Theme.dp(28)
                font.bold: true
            }

            Rectangle {
                width: parent.width
                height: form.height + 2 * Theme.spacingLarge
                radius: Theme.dp(12)
                color: Theme.surface
                border.color: Theme.cardBorder

                Column {
                    id: form
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge }
                    spacing: Theme.spacingSmall

                    // The parts an edition or the broker's settings may leave out are made only
                    // while shown (a repeater of none or one): hidden, they would still cost the
                    // first view their creation.
                    Repeater {
                        model: root.memberIdVisible ? 1 : 0
                        delegate: Column {
                            width: parent.width
                            spacing: Theme.spacingSmall
                            Text {
                                text: qsTr("Member ID")
                                color: Theme.textLabel
                                font.pixelSize: Theme.dp(13)
                            }
                            InputField {
                                id: memberField
                                objectName: "txtMemberId"
                                width: parent.width
                                maximumLength: root.idMaxLength
                                validator: RegularExpressionValidator { regularExpression: /[a-zA-Z0-9]*/ }
                                inputMethodHints: Qt.ImhNoPredictiveText
                                placeholderText: qsTr("Enter member ID")
                                font.pixelSize: Theme.dp(16)
                                text: root.memberIdText
                                onTextEdited: root.memberIdText = text
                                Component.onCompleted: root.txtMemberId = memberField
                            }
                        }
                    }
                    Text {
                        text: qsTr("User ID")
                        color: Theme.textLabel
                        font.pixelSize: Theme.dp(13)
                    }
                    InputField {
                        id: loginField
                        objectName: "txtLogin"
                        width: parent.width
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
                        width: parent.width
                        maximumLength: root.passwordMaxLength
                        echoMode: root.showPassword ? TextInput.Normal : TextInput.Password
                        placeholderText: qsTr("Enter password")
                        font.pixelSize: Theme.dp(16)
                        text: root.passwordText
                        onTextEdited: root.passwordText = text
                    }
                    Item {
                        width: parent.width
                        height: Math.max(streamingSwitch.height, showPasswordBox.height)
                        StreamingToggleSwitchSkin {
                            id: streamingSwitch
                            objectName: "tglBtnStreaming"
                            y: Math.ceil((parent.height - height) / 2)
                            width: Math.ceil(implicitWidth)
                            checked: root.streaming
                            onToggled: root.streaming = checked
                        }
                        Row {
                            id: showPasswordBox
                            anchors.right: parent.right
                            y: Math.ceil((parent.height - height) / 2)
                            Repeater {
                                model: ConstantsNotifier.SHOWPASSWORD ? 1 : 0
                                delegate: TickBox {
                                    objectName: "chkPwdPolicy"
                                    width: Math.ceil(implicitWidth)
                                    palette.windowText: Theme.textPrimary
                                    text: qsTr("Show")
                                    font.pixelSize: Theme.dp(13)
                                    checked: root.showPassword
                                    onToggled: root.chkPwdPolicy_clickHandler(checked)
                                }
                            }
                        }
                    }
                    TickBox {
                        objectName: "chkRememberMyId"
                        width: Math.ceil(implicitWidth)
                        palette.windowText: Theme.textPrimary
                        text: qsTr("Remember my ID")
                        font.pixelSize: Theme.dp(13)
                        checked: root.rememberMyId
                        onToggled: root.rememberMyId = checked
                    }
                    Repeater { // hGrpTCLinks
                        model: ConstantsNotifier.TERMS_AND_CONDITION_CHECK ? 1 : 0
                        delegate: Item {
                            width: parent.width
                            height: Math.max(termsBox.height, termsText.height)
                            TickBox {
                                id: termsBox
                                objectName: "chkTC"
                                y: Math.ceil((parent.height - height) / 2)
                                width: Math.ceil(implicitWidth)
                                palette.windowText: Theme.textPrimary
                                checked: root.termsAccepted
                                onToggled: root.chkTC_clickHandler(checked)
                            }
                            Text {
                                id: termsText
                                objectName: "lblTC"
                                anchors { left: termsBox.right; leftMargin: Theme.dp(5); right: parent.right }
                                y: Math.ceil((parent.height - height) / 2)
                                text: ConstantsNotifier.TERMS_AND_CONDITION_TEXT !== "" ? ConstantsNotifier.TERMS_AND_CONDITION_TEXT
                                                                                          : qsTr("I accept the terms and conditions")
                                wrapMode: Text.Wrap
                                color: Theme.popupButtonText
                                font.pixelSize: Theme.dp(13)
                                font.underline: true
                                LinkTapHandler { onTapped: root.btnTermsAndCondition_clickHandler() }
                            }
                        }
                    }
                    Item {
                        width: parent.width
                        height: loginButton.height + Theme.spacingSmall
                        PrimaryButton {
                            id: loginButton
                            objectName: "imgLogin"
                            y: Theme.spacingSmall
                            width: parent.width
                            enabled: root.loginEnabled
                            opacity: enabled ? 1 : 0.5
                            text: qsTr("Login")
                            onClicked: root.btnLogin_clickHandler()
                        }
                    }
                    Repeater {
                        model: root.bForgotPwdVisible ? 1 : 0
                        delegate: Text {
                            objectName: "btnForgotPwd"
                            x: Math.ceil((parent.width - width) / 2)
                            width: Math.ceil(implicitWidth)
                            text: qsTr("Forgot password?")
                            color: Theme.popupButtonText
                            font.pixelSize: Theme.dp(13)
                            font.underline: true
                            LinkTapHandler { onTapped: root.btnForgotPwd_clickHandler() }
                        }
                    }
                    Text {
                        objectName: "lblInitMsg"
                        width: parent.width
                        visible: root.initMessage !== ""
                        text: root.initMessage
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textMuted
                        font.pixelSize: Theme.dp(12)
                    }
                }
            }

            // The two buttons share the row in the measure of their captions, each measure rounded
            // up and the split to the nearest pixel, as the layouts split it.
            Row {
                id: pageButtons
                readonly property real share: Math.ceil(changePassword.implicitWidth)
                                              / (Math.ceil(changePassword.implicitWidth) + Math.ceil(registerBroker.implicitWidth))
                width: parent.width
                spacing: Theme.spacingSmall
                KitButton {
                    id: changePassword
                    objectName: "btnChangePwd"
                    width: Math.round((pageButtons.width - pageButtons.spacing) * pageButtons.share)
                    height: Theme.dp(40)
                    text: qsTr("Change Password")
                    font.pixelSize: Theme.dp(13)
                    onClicked: root.btnChangePwd_clickHandler()
                }
                KitButton {
                    id: registerBroker
                    objectName: "btnRegister"
                    width: pageButtons.width - pageButtons.spacing - changePassword.width
                    height: Theme.dp(40)
                    text: qsTr("Register Broker")
                    font.pixelSize: Theme.dp(13)
                    onClicked: root.btnRegister_clickHandler()
                }
            }

            Row { // hGrpLoginPageLinks
                x: Math.ceil((parent.width - width) / 2)
                spacing: Theme.spacingLarge
                Text {
                    id: aboutLink
                    objectName: "lblAbout"
                    width: Math.ceil(implicitWidth)
                    text: qsTr("About")
                    color: Theme.popupButtonText
                    font.pixelSize: Theme.dp(13)
                    activeFocusOnTab: true
                    LinkTapHandler { onTapped: root.btnAbout_clickHandler() }
                }
                Text {
                    objectName: "lblExTimings"
                    width: Math.ceil(implicitWidth)
                    text: qsTr("Exchange Timings")
                    color: Theme.popupButtonText
                    font.pixelSize: Theme.dp(13)
                    LinkTapHandler { onTapped: root.btnTimings_clickHandler() }
                }
                Text {
                    objectName: "lblMembership"
                    width: Math.ceil(implicitWidth)
                    text: qsTr("Membership")
                    color: Theme.popupButtonText
                    font.pixelSize: Theme.dp(13)
                    LinkTapHandler { onTapped: root.btnMembership_clickHandler() }
                }
            }

            Text {
                x: Math.ceil((parent.width - width) / 2)
                width: Math.ceil(implicitWidth)
                text: qsTr("Version %1").arg(ConstantsNotifier.C_S_TAVIX_APP_VERSION)
                color: Theme.textMuted
                font.pixelSize: Theme.dp(11)
            }
        }
    }
}
