import QtQuick
import QtQuick.Layouts
import Tavix

// The second-factor popup over the whole application: a grey backdrop and a panel with the
// token form, or the cipher form when the vendor is the cipher vendor. The forms are made with
// the popup's values in place, and their success event bubbles up to this popup.
SecondLevelAuthPopupCB {
    id: root
    required sUserId
    required sGroupId
    required iMode
    required iVenderId
    required bSecondLevelAuthVisible
    required bCipherLnkEnabled
    required iCipherValidity
    required sCipherLoginMessage

    anchors.fill: parent
    visible: root.opened

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea { // modal: nothing below takes the taps
        anchors.fill: parent
    }

    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: Math.min(root.width * 0.9, Theme.dp(420))
        height: Math.min(content.implicitHeight, root.height * 0.92)
        radius: Theme.popupRadius
        color: Theme.surface
        border.color: Theme.popupBorder
        clip: true

        ColumnLayout {
            id: content
            width: parent.width
            spacing: 0

            Loader {
                id: form
                objectName: "form"
                Layout.fillWidth: true
                // The forms' property names begin with a capital, which a QML binding cannot
                // name; they are handed over as initial properties instead, before the form
                // completes and reads them.
                Component.onCompleted: {
                    const close = function() { root.closePopUp() }
                    if (root.bSecondLevelAuthVisible)
                        form.setSource("SecondLevelAuthG.qml", {
                            UserId: root.sUserId, GroupId: root.sGroupId, Mode: root.iMode,
                            VendorId: root.iVenderId, closeCallback: close
                        })
                    else
                        form.setSource("VarnisG.qml", {
                            UserId: root.sUserId, GroupId: root.sGroupId, Mode: root.iMode,
                            IsCipherLnkEnabled: root.bCipherLnkEnabled, ClipherValidity: root.iCipherValidity,
                            CipherLoginMessage: root.sCipherLoginMessage, closeCallback: close
                        })
                }
            }
        }
    }
}
