import QtQuick
import Tavix

// The index selector above the watch list, as the index strip places it.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Market Watch"

    IndexDropDownG {
        objectName: "ddlIndex"
        x: Theme.spacingSmall
        y: Theme.spacingSmall
        width: Theme.dp(160)
        height: Theme.dp(36)
    }
}
