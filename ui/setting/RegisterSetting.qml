import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavix

// The broker registration screen.
RegisterSettingCB {
    id: root
    readonly property real dp: StyleSheet.densityClass / 160

    Rectangle { anchors.fill: parent; color: "#F3F5F8" }

    Rectangle {
        id: header
        width: parent.width
        height: Math.round(64 * root.dp)
        color: "#1F4E8C"
        Text {
            anchors.centerIn: parent
            text: qsTr("Broker Registration")
            color: "#FFFFFF"
            font.pixelSize: Math.round(20 * root.dp)
            font.bold: true
        }
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.topMargin: Math.round(28 * root.dp)
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, 420 * root.dp)
        spacing: Math.round(12 * root.dp)

        Text {
            Layout.fillWidth: true
            text: qsTr("Enter the broker code that your broker gave you to set up %1.").arg(ConstantsNotifier.C_S_PRODUCT_NAME)
            wrapMode: Text.Wrap
            color: "#3A4757"
            font.pixelSize: Math.round(15 * root.dp)
        }
        Text { text: qsTr("Broker code"); color: "#5A6778"; font.pixelSize: Math.round(13 * root.dp); Layout.topMargin: Math.round(8 * root.dp) }
        TextField {
            objectName: "txtBrokerCode"
            Layout.fillWidth: true
            placeholderText: qsTr("Broker code")
            inputMethodHints: Qt.ImhDigitsOnly
            font.pixelSize: Math.round(16 * root.dp)
        }
        Button {
            objectName: "btnRegister"
            Layout.fillWidth: true
            Layout.topMargin: Math.round(10 * root.dp)
            implicitHeight: Math.round(50 * root.dp)
            text: qsTr("Register")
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
