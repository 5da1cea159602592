import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavix

// The broker registration screen.
RegisterSettingCB {
    id: root

    Rectangle { anchors.fill: parent; color: Theme.pageBackground }

    ViewActionBar {
        id: bar
        view: root
        width: parent.width
        z: 2
    }

    Rectangle {
        id: header
        anchors.top: bar.bottom
        width: parent.width
        height: Theme.dp(64)
        color: Theme.brand
        Text {
            anchors.centerIn: parent
            text: qsTr("Broker Registration")
            color: Theme.textOnDark
            font.pixelSize: Theme.dp(20)
            font.bold: true
        }
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.topMargin: Theme.dp(28)
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, Theme.dp(420))
        spacing: Theme.spacingMedium

        Text {
            Layout.fillWidth: true
            text: qsTr("Enter the broker code that your broker gave you to set up %1.").arg(ConstantsNotifier.C_S_PRODUCT_NAME)
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font.pixelSize: Theme.dp(15)
        }
        Text { text: qsTr("Broker code"); color: Theme.textLabel; font.pixelSize: Theme.dp(13); Layout.topMargin: Theme.spacingSmall }
        TextField {
            objectName: "txtBrokerCode"
            Layout.fillWidth: true
            placeholderText: qsTr("Broker code")
            inputMethodHints: Qt.ImhDigitsOnly
            font.pixelSize: Theme.dp(16)
        }
        PrimaryButton {
            objectName: "btnRegister"
            Layout.fillWidth: true
            Layout.topMargin: Theme.dp(10)
            text: qsTr("Register")
        }
    }
}
