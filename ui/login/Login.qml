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
            GradientStop { position: 0.0; color: "#16325C" }
            GradientStop { position: 0.45; color: "#1F4E8C" }
            GradientStop { position: 0.45001; color: "#F3F5F8" }
            GradientStop { position: 1.0; color: "#F3F5F8" }
        }
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.08
        width: Math.min(parent.width - 48, 420)
        spacing: 14

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: ConstantsNotifier.C_S_PRODUCT_NAME
            color: "#FFFFFF"
            font.pixelSize: 34
            font.bold: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Trade on the go")
            color: "#C9D7EE"
            font.pixelSize: 15
            Layout.bottomMargin: 22
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: form.implicitHeight + 40
            radius: 12
            color: "#FFFFFF"
            border.color: "#DCE2EA"

            ColumnLayout {
                id: form
                anchors.fill: parent
                anchors.margins: 20
                spacing: 12

                Text { text: qsTr("User ID"); color: "#5A6778"; font.pixelSize: 13 }
                TextField {
                    objectName: "txtUserId"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Enter user ID")
                    font.pixelSize: 16
                }
                Text { text: qsTr("Password"); color: "#5A6778"; font.pixelSize: 13 }
                TextField {
                    objectName: "txtPassword"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Enter password")
                    echoMode: TextInput.Password
                    font.pixelSize: 16
                }
                Button {
                    objectName: "btnLogin"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    implicitHeight: 50
                    text: qsTr("Login")
                    font.pixelSize: 17
                    font.bold: true
                    contentItem: Text {
                        text: parent.text; font: parent.font; color: "#FFFFFF"
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle { radius: 8; color: parent.down ? "#174377" : "#1F5BA8" }
                }
            }
        }
    }

    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Version %1").arg(ConstantsNotifier.C_S_TAVIX_APP_VERSION)
        color: "#8793A3"
        font.pixelSize: 12
    }
}
