import QtQuick
import Tavix

// The main action of an entry screen (Login, Register): the kit's primary button at full height.
KitButton {
    kind: "primary"
    implicitHeight: Theme.buttonHeight
    font.pixelSize: Theme.dp(17)
}
