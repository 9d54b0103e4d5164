import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A centred heading across the whole width, as tall as its lines. Passive.
OrvaneComponents.OrvaneComponent {
    id: headingCenterSmall

    property string text: ""

    __version__: 4.8
    color: ui.ds4.figure.transparent
    interactive: false
    width: parent ? parent.width : 0
    height: textItem.height

    Orvane.Text {
        id: textItem

        width: headingCenterSmall.width
        aStyle: ui.ds4.text.title.SBold
        accessiblePrefix: headingCenterSmall.accessiblePrefix
        color: ui.ds4.figure.base
        horizontalAlignment: Text.AlignHCenter
        text: headingCenterSmall.text
    }
}
