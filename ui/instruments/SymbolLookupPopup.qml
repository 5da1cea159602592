import QtQuick
import Tavix

// The instrument search over the whole application: a grey backdrop and a panel with the form,
// made with the five opening values in place so that it builds itself for them.
SymbolLookupPopupCB {
    id: root
    required iActivity
    required iMode
    required iSide
    required iProfileId
    required bOrderEntryVisible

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
        width: Math.min(root.width * 0.94, Theme.dp(460))
        height: root.height * 0.92
        radius: Theme.popupRadius
        color: Theme.surface
        border.color: Theme.popupBorder
        clip: true

        Loader {
            id: form
            objectName: "form"
            anchors.fill: parent
            // The form's property names begin with a capital, which a QML binding cannot name;
            // they are handed over as initial properties, before the form completes and reads them.
            Component.onCompleted: form.setSource("SymbolLookupG.qml", {
                Activity: root.iActivity, Mode: root.iMode, Side: root.iSide, ProfileId: root.iProfileId,
                OrderEntryActive: root.bOrderEntryVisible, closeCallback: function() { root.closePopUp() }
            })
        }
    }
}
