import QtQuick
import Tavix

// The membership details as the detail pane shows them after login, under its heading.
BaseView {
    id: view
    screenSize: sceneSize
    editionCode: sceneEdition
    title: "Membership Details"

    MembershipDetailsG { anchors.fill: parent }
}
