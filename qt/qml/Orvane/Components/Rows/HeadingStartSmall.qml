import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A left-aligned heading across the whole width, as tall as its lines. Passive.
OrvaneComponents.OrvaneComponent {
    id: headingStartSmall

    property string text: ""

    __version__: 4.8
    color: ui.ds4.figure.transparent
    interactive: false
    width: parent ? parent.width : 0
    height: textItem.height

    Orvane.Text {
        id: textItem

        width: headingStartSmall.width
        aStyle: ui.ds4.text.title.SBold
        accessiblePrefix: headingStartSmall.accessiblePrefix
        color: ui.ds4.figure.base
        text: headingStartSmall.text
    }
}
