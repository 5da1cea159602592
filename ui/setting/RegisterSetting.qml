import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavix

// The broker registration screen.
RegisterSettingCB {
    id: root

    Rectangle { anchors.fill: parent; color: "#F3F5F8" }

    Rectangle {
        id: header
        width: parent.width
        height: 64
        color: "#1F4E8C"
        Text {
            anchors.centerIn: parent
            text: qsTr("Broker Registration")
            color: "#FFFFFF"
            font.pixelSize: 20
            font.bold: true
        }
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.topMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, 420)
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: qsTr("Enter the broker code that your broker gave you to set up %1.").arg(ConstantsNotifier.C_S_PRODUCT_NAME)
            wrapMode: Text.Wrap
            color: "#3A4757"
            font.pixelSize: 15
        }
        Text { text: qsTr("Broker code"); color: "#5A6778"; font.pixelSize: 13; Layout.topMargin: 8 }
        TextField {
            objectName: "txtBrokerCode"
            Layout.fillWidth: true
            placeholderText: qsTr("Broker code")
            inputMethodHints: Qt.ImhDigitsOnly
            font.pixelSize: 16
        }
        Button {
            objectName: "btnRegister"
            Layout.fillWidth: true
            Layout.topMargin: 10
            implicitHeight: 50
            text: qsTr("Register")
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
