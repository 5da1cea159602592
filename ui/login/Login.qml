import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavix

// The login screen.
LoginCB {
    id: root
    readonly property real dp: StyleSheet.densityClass / 160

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
        width: Math.min(parent.width - 48, 420 * root.dp)
        spacing: Math.round(14 * root.dp)

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: ConstantsNotifier.C_S_PRODUCT_NAME
            color: "#FFFFFF"
            font.pixelSize: Math.round(34 * root.dp)
            font.bold: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Trade on the go")
            color: "#C9D7EE"
            font.pixelSize: Math.round(15 * root.dp)
            Layout.bottomMargin: Math.round(22 * root.dp)
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: form.implicitHeight + 40
            radius: Math.round(12 * root.dp)
            color: "#FFFFFF"
            border.color: "#DCE2EA"

            ColumnLayout {
                id: form
                anchors.fill: parent
                anchors.margins: Math.round(20 * root.dp)
                spacing: Math.round(12 * root.dp)

                Text { text: qsTr("User ID"); color: "#5A6778"; font.pixelSize: Math.round(13 * root.dp) }
                TextField {
                    objectName: "txtUserId"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Enter user ID")
                    font.pixelSize: Math.round(16 * root.dp)
                }
                Text { text: qsTr("Password"); color: "#5A6778"; font.pixelSize: Math.round(13 * root.dp) }
                TextField {
                    objectName: "txtPassword"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Enter password")
                    echoMode: TextInput.Password
                    font.pixelSize: Math.round(16 * root.dp)
                }
                Button {
                    objectName: "btnLogin"
                    Layout.fillWidth: true
                    Layout.topMargin: Math.round(8 * root.dp)
                    implicitHeight: Math.round(50 * root.dp)
                    text: qsTr("Login")
                    font.pixelSize: Math.round(17 * root.dp)
                    font.bold: true
                    contentItem: Text {
                        text: parent.text; font: parent.font; color: "#FFFFFF"
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle { radius: Math.round(8 * root.dp); color: parent.down ? "#174377" : "#1F5BA8" }
                }
            }
        }
    }

    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.round(18 * root.dp)
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Version %1").arg(ConstantsNotifier.C_S_TAVIX_APP_VERSION)
        color: "#8793A3"
        font.pixelSize: Math.round(12 * root.dp)
    }
}
