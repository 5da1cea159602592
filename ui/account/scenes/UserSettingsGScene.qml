import QtQuick
import Tavix

// The user settings screen as its pane shows it, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "User Settings"

    UserSettingsG { anchors.fill: parent }
}
