import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavix

// The login screen.
LoginCB {
    id: root

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.brandDark }
            GradientStop { position: 0.45; color: Theme.brand }
            GradientStop { position: 0.45001; color: Theme.pageBackground }
            GradientStop { position: 1.0; color: Theme.pageBackground }
        }
    }

    ViewActionBar {
        id: bar
        view: root
        width: parent.width
        z: 2
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + (parent.height - bar.height) * 0.08
        width: Math.min(parent.width - 48, Theme.dp(420))
        spacing: Theme.dp(14)

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: ConstantsNotifier.C_S_PRODUCT_NAME
            color: Theme.textOnDark
            font.pixelSize: Theme.dp(34)
            font.bold: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Trade on the go")
            color: Theme.textOnBrand
            font.pixelSize: Theme.dp(15)
            Layout.bottomMargin: Theme.dp(22)
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: form.implicitHeight + 40
            radius: Theme.dp(12)
            color: Theme.surface
            border.color: Theme.cardBorder

            ColumnLayout {
                id: form
                anchors.fill: parent
                anchors.margins: Theme.spacingLarge
                spacing: Theme.spacingMedium

                Text { text: qsTr("User ID"); color: Theme.textLabel; font.pixelSize: Theme.dp(13) }
                TextField {
                    objectName: "txtUserId"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Enter user ID")
                    font.pixelSize: Theme.dp(16)
                }
                Text { text: qsTr("Password"); color: Theme.textLabel; font.pixelSize: Theme.dp(13) }
                TextField {
                    objectName: "txtPassword"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Enter password")
                    echoMode: TextInput.Password
                    font.pixelSize: Theme.dp(16)
                }
                PrimaryButton {
                    objectName: "btnLogin"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacingSmall
                    text: qsTr("Login")
                }
            }
        }
    }

    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.dp(18)
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Version %1").arg(ConstantsNotifier.C_S_TAVIX_APP_VERSION)
        color: Theme.textMuted
        font.pixelSize: Theme.dp(12)
    }
}
