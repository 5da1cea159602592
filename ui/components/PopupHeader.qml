import QtQuick
import Tavix

// The heading of a popup, one style across the kit: the sheet's "txtbd fs16", centred on a line
// of its own above the popup's content. On the dark popup chrome it takes the chrome's title
// colour; a popup on a light surface gives it its own text colour.
StyledLabel {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    styleName: "txtbd fs16"
    color: Theme.chromeTitle
}
